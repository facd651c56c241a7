#pragma once

#include <memory>

#include "base/text/string_list.h"

namespace quorvel {

/// Lines that thousands of records may hold alike: a package's STEP model, the designators of a part number. It behaves
/// as a value, but copies share their lines until one of them changes.
class SharedLines {
public:
    SharedLines() = default;
    SharedLines(TStringList lines) : lines_(std::make_shared<TStringList>(std::move(lines))) {}

    const TStringList& Lines() const;
    bool empty() const { return Lines().empty(); }

    void Add(std::string line) { Unshared().Add(std::move(line)); }
    void Append(const SharedLines& other);
    void Clear() { lines_.reset(); }

private:
    TStringList& Unshared();

    std::shared_ptr<TStringList> lines_;
};

}  // namespace quorvel
