/*
 * Holds what the picture formats share: the size limit, the common palette and the choice of
 * decoder. LoadPicture checks the first bytes of a file before reading all of it, then decodes by
 * signature.
 */
#include "platform/picture/bitmap.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "base/paths.h"
#include "platform/picture/decoding.h"

namespace quorvel {

namespace picture {

void ThrowDamaged(std::string_view reason) {
    throw PictureError(fmt::format("The picture is damaged: {}", reason));
}

// Takes 64-bit values so that a decoder can pass sizes as stored, before narrowing them to int.
void CheckSize(std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0) {
        ThrowDamaged("it has no width or no height");
    }
    if (width > kMaxPictureSide || height > kMaxPictureSide) {
        throw PictureError(fmt::format("The picture is too large: it has {0} x {1} pixels, and the limit is {2} x {2}",
                                       width, height, kMaxPictureSide));
    }
}

TBitmap FilledBitmap(int width, int height, std::uint8_t pixel) {
    return {width, height, Bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), pixel)};
}

}  // namespace picture

namespace {

/// Refuses what the first bytes already condemn, since such a file may be too large to read. One that cannot be read
/// passes, to fail where it is read. A pipe or device is refused by name before it is opened.
void CheckStartOfFile(const std::string& path) {
    RequireRegularFile(path);
    std::error_code error;
    const std::uintmax_t fileSize = std::filesystem::file_size(path, error);
    std::array<std::uint8_t, picture::kFileStartSize> start{};
    // A file shorter than the start buffer also returns here and is judged by the full decoding.
    if (error || !std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(start.data()), start.size())) {
        return;
    }
    if (picture::IsPng(start)) {
        picture::CheckPngStart(start);
    } else if (picture::IsBmp(start)) {
        // Only the BMP check needs the file size, to compare it with the size of the uncompressed
        // rows.
        picture::CheckBmpStart(start, fileSize);
    }
}

}  // namespace

std::span<const TColor> BitmapPalette() {
    using namespace picture;
    static constexpr auto kPalette = [] {
        std::array<TColor, kPaletteLevels * kPaletteLevels * kPaletteLevels> palette{};
        for (unsigned blue = 0; blue <= kFullLevel; blue += kLevelStep) {
            for (unsigned green = 0; green <= kFullLevel; green += kLevelStep) {
                for (unsigned red = 0; red <= kFullLevel; red += kLevelStep) {
                    // NearestPixel chooses the place, so the palette agrees with the indexes that
                    // the decoders write. Red is in the lowest byte: full red alone gives
                    // 0x0000FF.
                    palette[NearestPixel(red, green, blue)] = static_cast<TColor>(blue << 16 | green << 8 | red);
                }
            }
        }
        return palette;
    }();
    return kPalette;
}

TBitmap DecodePicture(ByteView file) {
    if (picture::IsPng(file)) {
        return DecodePng(file);
    }
    if (picture::IsBmp(file)) {
        return DecodeBmp(file);
    }
    throw PictureError("The file is neither a BMP nor a PNG picture");
}

TBitmap LoadPicture(const std::string& path) {
    try {
        CheckStartOfFile(path);
        // Errors of other types than PictureError pass through without the name being added here.
        return DecodePicture(ReadFileBytes(path));
    } catch (const PictureError& error) {
        throw PictureError(fmt::format("{}: {}", ExtractFileName(path), error.what()));
    }
}

}  // namespace quorvel
