// JSON values that know where in their document they stand.
#pragma once

#include <rapidjson/fwd.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel::standin {

/// Its message starts with the place: "line 3, column 7: ..." or "objects[2].width: ...".
struct JsonError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Every accessor throws JsonError for a value of another type. A node must not outlive its parent.
class JsonNode {
public:
    /// Calls `read` with the root of the document.
    static void Parse(std::string_view text, const std::function<void(const JsonNode&)>& read);

    [[noreturn]] void Fail(std::string_view problem) const;

    bool IsNull() const;
    bool Bool() const;
    std::int32_t Integer() const;
    /// Up to 1e20 either way.
    double Real() const;
    std::string_view String() const;

    /// Of an array.
    std::size_t Size() const;
    JsonNode Element(std::size_t index) const;

    // Of an object.
    std::vector<std::pair<std::string_view, JsonNode>> Members() const;
    std::optional<JsonNode> Find(std::string_view key) const;
    /// Throws for a key that Find was never asked for, or that is there twice: saving would lose its value.
    void RefuseOtherKeys() const;

private:
    JsonNode(const rapidjson::Value& value, const JsonNode* parent, std::string_view key, std::size_t index)
        : value_(&value), parent_(parent), key_(key), index_(index) {}

    void Expect(bool holds, std::string_view what) const;
    std::string Path() const;

    const rapidjson::Value* value_;
    const JsonNode* parent_;
    std::string_view key_;
    std::size_t index_;
    /// Which of an object's members were found.
    mutable std::vector<bool> found_;
};

/// Text from the file as it may stand in a one-line message.
std::string Quoted(std::string_view text);

}  // namespace quorvel::standin
