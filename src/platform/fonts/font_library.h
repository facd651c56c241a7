// Finds installed fonts by name and keeps them open. Private to this folder.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/fonts/fonts.h"

namespace quorvel {

/// The scalable face that best matches the font's name and style; it stays open until the program ends.
/// The first call reads the system's font configuration. Throws FontError.
FT_Face FindFace(const Font& font);

}  // namespace quorvel
