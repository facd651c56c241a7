// Pictures of one byte a pixel, and reading them from PNG and BMP files.
#pragma once

#include <span>
#include <stdexcept>
#include <string>

#include "base/files.h"
#include "base/numbers.h"

namespace quorvel {

/// The most pixels that a picture may have in a row or a column.
inline constexpr int kMaxPictureSide = 16384;

/// A picture that is damaged, too large or of an unknown kind. The message is meant for the user.
struct PictureError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct TBitmap {
    int Width = 0;
    int Height = 0;
    Bytes Pixels;  ///< Indexes into BitmapPalette(): the top row first, rows not padded.
};

/// The palette of every bitmap: six even levels each of red, green and blue. A pixel gets the nearest of these
/// colours, so one whose three levels are all 230 or more is white.
std::span<const TColor> BitmapPalette();

// Transparent pixels are laid over white. These throw PictureError; a picture beyond the limit, or one whose data is
// too short for its size, is refused before memory is taken for it. Run-length data of any length can fill any size.
TBitmap DecodePng(ByteView file);
TBitmap DecodeBmp(ByteView file);
/// Either kind, told by its signature.
TBitmap DecodePicture(ByteView file);

/// Throws FileError, or PictureError with the file's name in its message.
TBitmap LoadPicture(const std::string& path);

}  // namespace quorvel
