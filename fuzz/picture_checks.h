// What the picture fuzzer does with its input; the tests replay cases through the same function.
// Input may be refused with PictureError. Any exception that leaves this function is a finding.
#pragma once

#include <algorithm>
#include <stdexcept>

#include "geometry/tracing/bitmap_tracing.h"
#include "geometry/vector_math.h"
#include "platform/picture/bitmap.h"

namespace quorvel::fuzz {

/// The traced regions, less their holes, must have the area of the ink.
inline void CheckTracing(const TBitmap& bitmap) {
    constexpr TColor kWhite = 0xFFFFFF;
    const auto isInk = [](std::uint8_t pixel) { return BitmapPalette()[pixel] != kWhite; };
    const TracedRegions regions({bitmap.Width, bitmap.Height, bitmap.Pixels, BitmapPalette()});
    double area = 0.0;
    for (int i = 0; i < regions.Count(); ++i) {
        for (const TBoardOutlineObjectList& ring : regions.Region(i)) {
            for (const TOutlineObject& line : ring) {
                area += CrossProduct(line.Start(), line.End()) / 2.0;
            }
        }
    }
    if (area != static_cast<double>(std::ranges::count_if(bitmap.Pixels, isInk))) {
        throw std::logic_error("The regions do not have the area of the ink");
    }
}

/// False when the file is refused.
inline bool CheckPicture(ByteView file) {
    constexpr std::size_t kMostPixelsToTrace = 1 << 16;
    try {
        const TBitmap bitmap = DecodePicture(file);
        if (bitmap.Pixels.size() <= kMostPixelsToTrace) {
            CheckTracing(bitmap);
        }
        return true;
    } catch (const PictureError&) {
        return false;
    }
}

}  // namespace quorvel::fuzz
