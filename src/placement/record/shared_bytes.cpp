/*
 * Holds shared bytes that are replaced and not edited, so an append leaves other copies as they
 * were.
 */
#include "placement/record/shared_bytes.h"

#include "base/text/text.h"

namespace quorvel {
namespace {

/// CR LF when the text's first line break is one, else LF.
std::string_view LineBreakOf(std::string_view text) {
    const std::size_t feed = text.find('\n');
    return feed != std::string_view::npos && feed > 0 && text[feed - 1] == '\r' ? "\r\n" : "\n";
}

}  // namespace

const std::string& SharedBytes::Content() const {
    static const std::string kNone;
    return bytes_ ? *bytes_ : kNone;
}

TStringList SharedBytes::Lines() const {
    return TextToLines(ValidUtf8(Content()));
}

void SharedBytes::Append(const SharedBytes& other) {
    // Taking over the pointer shares the other's bytes without copying them.
    if (empty()) {
        bytes_ = other.bytes_;
        return;
    }
    if (other.empty()) {
        return;
    }
    // Works on a copy, and bytes_ changes last, so appending an object to itself reads the old
    // bytes throughout.
    std::string joined = Content();
    if (!joined.ends_with('\n') && !joined.ends_with('\r')) {
        joined += LineBreakOf(joined);
    }
    joined += other.Content();
    bytes_ = std::make_shared<const std::string>(std::move(joined));
}

}  // namespace quorvel
