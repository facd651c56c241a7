#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/text/string_list.h"

namespace quorvel {

/// The bytes of a file that thousands of records may hold alike, such as a package's STEP model, exactly as the file
/// holds them: a model may be compressed, and its checksum is that of these bytes. It behaves as a value, but copies
/// share their bytes.
class SharedBytes {
public:
    SharedBytes() = default;
    explicit SharedBytes(std::string bytes) : bytes_(std::make_shared<const std::string>(std::move(bytes))) {}

    const std::string& Content() const;
    bool empty() const { return Content().empty(); }
    /// The content as lines of text, for showing it: a malformed UTF-8 sequence becomes U+FFFD, and lines end as
    /// TextToLines ends them.
    TStringList Lines() const;

    /// The other's bytes after these, on a line of their own: where these end without a line break, one of the kind
    /// that they use is put between.
    void Append(const SharedBytes& other);
    void Clear() { bytes_.reset(); }

    friend bool operator==(const SharedBytes& a, const SharedBytes& b) { return a.Content() == b.Content(); }

private:
    std::shared_ptr<const std::string> bytes_;
};

}  // namespace quorvel
