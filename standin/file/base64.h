// Bytes as text, for the model files that a board file holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"

namespace quorvel::standin {

std::string ToBase64(ByteView bytes);
/// Nothing for a text that is not Base64.
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace quorvel::standin
