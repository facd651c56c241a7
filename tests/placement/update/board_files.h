// Saved boards compared object by object, read with the JSON library alone.
#pragma once

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <map>
#include <string>
#include <vector>

#include "base/files.h"

namespace quorvel::test {

/// The objects of a saved board: components by designator, the rest as sorted texts. Identities are left out.
struct SavedObjects {
    std::map<std::string, std::string> components;
    std::vector<std::string> others;
};

inline void DropIds(rapidjson::Value& value) {
    if (value.IsObject()) {
        value.RemoveMember("id");
        for (auto& member : value.GetObject()) {
            DropIds(member.value);
        }
    } else if (value.IsArray()) {
        for (auto& item : value.GetArray()) {
            DropIds(item);
        }
    }
}

inline std::string JsonText(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

inline SavedObjects ReadSavedObjects(const std::string& path, rapidjson::Document& document) {
    document.Parse(ReadFileText(path).c_str());
    SavedObjects saved;
    for (auto& object : document["objects"].GetArray()) {
        DropIds(object);
        if (std::string(object["kind"].GetString()) == "component") {
            saved.components[object["designator"].GetString()] = JsonText(object);
        } else {
            saved.others.push_back(JsonText(object));
        }
    }
    std::ranges::sort(saved.others);
    return saved;
}

}  // namespace quorvel::test
