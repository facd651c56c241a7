// Characters that show nothing where they stand, and so make two texts that look alike differ.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

/// Unicode's general categories of the characters that FindInvisibleCharacter finds.
enum class InvisibleKind {
    kFormat,  ///< Cf: zero-width spaces and joiners, direction marks, the byte order mark, soft hyphens.
    kSpace,   ///< Zs other than the blank: the no-break space, the ideographic space, the em space.
};

struct InvisibleCharacter {
    char32_t code = 0;
    InvisibleKind kind = InvisibleKind::kFormat;
    std::size_t offset = 0;  ///< Of its first byte in the text.
};

/// The first format character (category Cf) or space other than U+0020 (category Zs) in UTF-8 text, or nothing.
/// Malformed sequences are passed over.
std::optional<InvisibleCharacter> FindInvisibleCharacter(std::string_view text);

/// "U+00A0, a space other than the blank" or "U+200B, an invisible format character".
std::string DescribeInvisibleCharacter(const InvisibleCharacter& character);

}  // namespace quorvel
