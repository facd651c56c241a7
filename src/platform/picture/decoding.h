// What the picture decoders share.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/picture/bitmap.h"

namespace quorvel::picture {

inline constexpr int kPaletteLevels = 6;
inline constexpr unsigned kFullLevel = 255;
inline constexpr unsigned kLevelStep = kFullLevel / (kPaletteLevels - 1);

/// The bitmap pixel for each value of a file's indexed pixel. An entry that is not set is black.
using PixelTable = std::array<std::uint8_t, 256>;

/// The bitmap pixel nearest to a colour laid over white. All levels are 0 to 255.
constexpr std::uint8_t NearestPixel(unsigned red, unsigned green, unsigned blue, unsigned alpha = kFullLevel) {
    const auto nearest = [alpha](unsigned level) {
        const unsigned overWhite = kFullLevel - ((kFullLevel - level) * alpha + kFullLevel / 2) / kFullLevel;
        return (overWhite + kLevelStep / 2) / kLevelStep;
    };
    return static_cast<std::uint8_t>((nearest(blue) * kPaletteLevels + nearest(green)) * kPaletteLevels + nearest(red));
}

bool IsPng(ByteView file);
bool IsBmp(ByteView file);

/// Enough of the start of a file of either kind to know its picture's size.
inline constexpr std::size_t kFileStartSize = 64;
// These throw what the decoder would for a picture beyond the limit, and for a BMP file too short for its rows.
void CheckPngStart(ByteView start);
void CheckBmpStart(ByteView start, std::uintmax_t fileSize);

[[noreturn]] void ThrowDamaged(std::string_view reason);

/// Throws PictureError for a picture without pixels or beyond the limit.
void CheckSize(std::int64_t width, std::int64_t height);

TBitmap FilledBitmap(int width, int height, std::uint8_t pixel);

}  // namespace quorvel::picture
