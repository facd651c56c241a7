/*
 * Decodes BMP pictures with plain, bit-field or run-length coding into indexes of the common
 * palette. ReadHeader brings the header versions into one Header and refuses impossible values,
 * and the later steps rely on its checks for their arithmetic. DecodeBmp then takes one of three
 * paths: run lengths, packed indexes looked up in a converted colour table, or direct pixels split
 * by channel masks. CheckBmpStart uses the same header code on the first bytes alone, before the
 * file is read.
 */
#include <algorithm>
#include <bit>

#include <fmt/format.h>

#include "platform/picture/decoding.h"

namespace quorvel {
namespace {

using namespace picture;

constexpr int kBitsPerByte = 8;

// Offsets in the file.
constexpr std::size_t kDataOffsetAt = 10;
constexpr std::size_t kHeaderAt = 14;
constexpr std::size_t kWidthAt = 18;
// The core header has 16-bit sizes, so its height lies 2 bytes behind the width; in the other
// headers it lies 4 bytes behind.
constexpr std::size_t kCoreHeightAt = 20;
constexpr std::size_t kCoreDepthAt = 24;
constexpr std::size_t kHeightAt = 22;
constexpr std::size_t kDepthAt = 28;
constexpr std::size_t kCompressionAt = 30;
constexpr std::size_t kColourCountAt = 46;
// This is 14 + 40, the end of the info header. Longer headers hold the masks at the same offset,
// so one constant serves both cases.
constexpr std::size_t kMasksAt = 54;

// The version of a header is told by its size.
constexpr std::uint32_t kCoreHeader = 12;
constexpr std::uint32_t kShortOs2Header = 16;
constexpr std::uint32_t kInfoHeader = 40;
constexpr std::uint32_t kV2Header = 52;
constexpr std::uint32_t kV3Header = 56;
constexpr std::uint32_t kOs2Header = 64;
constexpr std::uint32_t kV4Header = 108;
constexpr std::uint32_t kV5Header = 124;

enum Compression : std::uint32_t { kPlain = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

/// What follows a count of 0 in run-length data. Any higher value is a number of literal pixels.
enum Escape { kEndOfRow, kEndOfPicture, kJump };

// The later steps count on a width and height from 1 to kMaxPictureSide and on a depth that fits
// the compression. ReadHeader establishes both.
struct Header {
    std::uint32_t size = 0;
    int width = 0;
    int height = 0;
    bool topDown = false;
    int depth = 0;
    std::uint32_t compression = kPlain;
    std::uint32_t colourCount = 0;
    std::uint32_t dataOffset = 0;

    bool IsIndexed() const { return depth <= kBitsPerByte; }
    bool IsRunLength() const { return compression == kRle8 || compression == kRle4; }
    bool HasMasks() const { return compression == kBitFields || compression == kAlphaBitFields; }
    bool HasAlphaMask() const { return compression == kAlphaBitFields || size >= kV3Header; }
    /// Where the header ends, and the masks, which follow a header too short to hold them.
    std::size_t FieldsEnd() const {
        const std::size_t headerEnd = kHeaderAt + size;
        const std::size_t maskCount = HasAlphaMask() ? 4 : 3;
        // An info header of 40 bytes with three masks ends at max(54, 54 + 12) = 66. A header of
        // 124 bytes holds its masks, so it ends at max(138, 70) = 138.
        return HasMasks() ? std::max(headerEnd, kMasksAt + maskCount * sizeof(std::uint32_t)) : headerEnd;
    }
    std::size_t RowSize() const { return (static_cast<std::size_t>(width) * depth + kBitsPerByte - 1) / kBitsPerByte; }
    // Rows start at multiples of 4 bytes. Ten pixels of 4 bits take (40 + 7) / 8 = 5 bytes, padded
    // to 8, so two such rows need 8 + 5 = 13 bytes of data.
    std::size_t PaddedRowSize() const { return (RowSize() + 3) / 4 * 4; }
    /// Of uncompressed rows. The last need not be padded.
    std::size_t DataSize() const { return PaddedRowSize() * (height - 1) + RowSize(); }
};

void CheckWithin(std::uintmax_t available, std::size_t offset, std::size_t size) {
    // Comparing with the remainder avoids a sum that could overflow. With 100 bytes available,
    // offset 90 and size 20 fail because 20 exceeds 10.
    if (offset > available || size > available - offset) {
        ThrowDamaged("the file ends too early");
    }
}

ByteView Slice(ByteView bytes, std::size_t offset, std::size_t size) {
    CheckWithin(bytes.size(), offset, size);
    return bytes.subspan(offset, size);
}

// Takes at most four bytes, since a fifth would be shifted out of the 32-bit value. The bytes 34
// 12 (hexadecimal) give 0x1234.
std::uint32_t LittleEndian(ByteView bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        value |= std::uint32_t{bytes[i]} << (i * kBitsPerByte);
    }
    return value;
}

template <typename Field>
Field FieldAt(ByteView file, std::size_t offset) {
    // The cast to a signed field restores the sign, which ReadHeader needs for negative heights.
    return static_cast<Field>(LittleEndian(Slice(file, offset, sizeof(Field))));
}

template <typename Value, typename... Choices>
bool IsOneOf(Value value, Choices... choices) {
    return ((value == choices) || ...);
}

bool IsKnownCoding(const Header& header) {
    switch (header.compression) {
    case kPlain: return IsOneOf(header.depth, 1, 2, 4, 8, 16, 24, 32);
    case kRle8: return header.depth == 8;
    case kRle4: return header.depth == 4;
    case kBitFields:
    case kAlphaBitFields: return IsOneOf(header.depth, 16, 32);
    default: return false;
    }
}

Header ReadHeader(ByteView file) {
    Header header{.size = FieldAt<std::uint32_t>(file, kHeaderAt),
                  .dataOffset = FieldAt<std::uint32_t>(file, kDataOffsetAt)};
    // The size is checked before anything else because it decides where the other fields lie and
    // how wide they are.
    if (!IsOneOf(header.size, kCoreHeader, kShortOs2Header, kInfoHeader, kV2Header, kV3Header, kOs2Header, kV4Header,
                 kV5Header)) {
        ThrowDamaged("its header is of no known version");
    }
    const bool isCore = header.size == kCoreHeader;
    const std::int64_t width = isCore ? FieldAt<std::uint16_t>(file, kWidthAt) : FieldAt<std::int32_t>(file, kWidthAt);
    const std::int64_t height =
        isCore ? FieldAt<std::uint16_t>(file, kCoreHeightAt) : FieldAt<std::int32_t>(file, kHeightAt);
    // In 64 bits even the lowest 32-bit height has an absolute value. The check also comes before
    // the casts to int, which then lose nothing.
    CheckSize(width, std::abs(height));
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(std::abs(height));
    // A negative height means that the top row is stored first.
    header.topDown = height < 0;
    header.depth = FieldAt<std::uint16_t>(file, isCore ? kCoreDepthAt : kDepthAt);
    // Shorter headers lack these fields and keep the defaults: plain coding and no stated colour
    // count.
    if (header.size >= kInfoHeader) {
        header.compression = FieldAt<std::uint32_t>(file, kCompressionAt);
        header.colourCount = FieldAt<std::uint32_t>(file, kColourCountAt);
    }
    if (!IsKnownCoding(header)) {
        throw PictureError(fmt::format("The picture's coding is not supported: compression {} with {} bits a pixel",
                                       header.compression, header.depth));
    }
    // This also keeps the subtraction of the table's start from dataOffset in ReadColourTable from
    // wrapping below zero.
    if (header.dataOffset < header.FieldsEnd()) {
        ThrowDamaged("its pixels start inside its header");
    }
    return header;
}

PixelTable ReadColourTable(ByteView file, const Header& header) {
    const std::size_t entrySize = header.size == kCoreHeader ? 3 : 4;
    // No masks can lie in between, as IsKnownCoding allows them with 16 and 32 bits only.
    const std::size_t start = kHeaderAt + header.size;
    // Writers store fewer colours than they announce, so the start of the pixels decides.
    std::size_t count = std::min(std::size_t{1} << header.depth, (header.dataOffset - start) / entrySize);
    // A count of 0 means that none is stated. With 8 bits, a 40-byte header and pixels at 118, the
    // room decides: (118 - 54) / 4 = 16 colours instead of 256.
    if (header.colourCount != 0) {
        count = std::min<std::size_t>(count, header.colourCount);
    }
    if (count == 0) {
        ThrowDamaged("it has no colour table");
    }
    // Entries past the count stay 0, so an index without a colour still yields a valid pixel.
    PixelTable table{};
    for (std::size_t i = 0; i < count; ++i) {
        const ByteView entry = Slice(file, start + i * entrySize, entrySize);
        // Entries are stored blue, green, red. The fourth byte, where there is one, is ignored.
        table[i] = NearestPixel(entry[2], entry[1], entry[0]);
    }
    return table;
}

/// The bits of a pixel that hold one level.
class Channel {
public:
    // A mask of 0 has 32 trailing zeros, and shifting a 32-bit value by that much is undefined, so
    // an unused channel gets shift 0.
    explicit Channel(std::uint32_t mask = 0) : mask_(mask), shift_(mask == 0 ? 0 : std::countr_zero(mask)) {}

    bool IsUsed() const { return mask_ != 0; }

    /// From 0 to 255.
    unsigned LevelIn(std::uint32_t pixel) const {
        const std::uint64_t level = (pixel & mask_) >> shift_;
        const std::uint64_t full = mask_ >> shift_;
        // Scales to 255 with rounding: level 16 of 31 gives (4080 + 15) / 31 = 132. An unused
        // channel has a full value of 0 and must not reach the division; its level is 0. The
        // product needs the 64 bits, as a mask may be up to 32 bits wide.
        return static_cast<unsigned>(full == kFullLevel || full == 0 ? level : (level * kFullLevel + full / 2) / full);
    }

private:
    std::uint32_t mask_;
    int shift_;
};

struct Channels {
    Channel red;
    Channel green;
    Channel blue;
    Channel alpha;
};

Channels ReadChannels(ByteView file, const Header& header) {
    if (header.compression == kPlain) {
        // Without masks the layout is fixed: five bits a colour in 16, eight bits a colour in 24
        // or 32. The remaining bits are not taken for alpha.
        return header.depth == 16 ? Channels{Channel(0x7C00), Channel(0x03E0), Channel(0x001F), Channel()}
                                  : Channels{Channel(0xFF0000), Channel(0x00FF00), Channel(0x0000FF), Channel()};
    }
    const auto channel = [&](int i) {
        return Channel(FieldAt<std::uint32_t>(file, kMasksAt + i * sizeof(std::uint32_t)));
    };
    // The fourth mask is read only where the header has one; elsewhere those bytes may already
    // belong to the pixels.
    const Channels channels{channel(0), channel(1), channel(2), header.HasAlphaMask() ? channel(3) : Channel()};
    if (!channels.red.IsUsed() && !channels.green.IsUsed() && !channels.blue.IsUsed()) {
        ThrowDamaged("it has no colour masks");
    }
    return channels;
}

std::span<std::uint8_t> TargetRow(TBitmap& bitmap, const Header& header, int rowInFile) {
    // Rows normally run from the bottom up: of 10 rows, the first in the file is row 9 of the
    // picture. The caller must keep rowInFile below the height.
    const std::size_t row = header.topDown ? rowInFile : header.height - 1 - rowInFile;
    return std::span(bitmap.Pixels).subspan(row * header.width, header.width);
}

/// Index number `x` of indexes packed from the high bits down.
unsigned PackedIndex(ByteView packed, std::size_t x, int depth) {
    const std::size_t bit = x * depth;
    // With 4 bits, index 0 is shifted by 8 - 4 - 0 = 4 and index 1 by 0, so the high half of a
    // byte comes first.
    return (packed[bit / kBitsPerByte] >> (kBitsPerByte - depth - bit % kBitsPerByte)) & ((1U << depth) - 1);
}

/// `convertRow` turns the bytes of one row into its pixels.
template <typename ConvertRow>
TBitmap DecodeRows(ByteView data, const Header& header, ConvertRow convertRow) {
    TBitmap bitmap = FilledBitmap(header.width, header.height, 0);
    for (int row = 0; row < header.height; ++row) {
        // Just RowSize bytes are taken, without the padding, which the last row may lack.
        convertRow(data.subspan(row * header.PaddedRowSize(), header.RowSize()), TargetRow(bitmap, header, row));
    }
    return bitmap;
}

TBitmap DecodeIndexed(ByteView data, const Header& header, const PixelTable& table) {
    // The pixels of every possible byte, so that a byte costs one copy whatever the depth.
    const std::size_t perByte = kBitsPerByte / header.depth;
    std::array<std::array<std::uint8_t, kBitsPerByte>, std::tuple_size_v<PixelTable>> unpacked{};
    for (std::size_t value = 0; value < unpacked.size(); ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        for (std::size_t x = 0; x < perByte; ++x) {
            unpacked[value][x] = table[PackedIndex({&byte, 1}, x, header.depth)];
        }
    }
    // Each copy below writes eight pixels, even where a byte holds fewer. The last one starts
    // before the width ends, so eight spare places are enough.
    Bytes row(header.width + kBitsPerByte);
    return DecodeRows(data, header, [&](ByteView source, std::span<std::uint8_t> target) {
        std::uint8_t* next = row.data();
        for (const std::uint8_t byte : source) {
            std::ranges::copy(unpacked[byte], next);
            // Moves on by the pixels that the byte really holds; the next copy overwrites the
            // surplus.
            next += perByte;
        }
        // Drops the pixels that come from unused bits in the row's last byte.
        std::copy_n(row.begin(), target.size(), target.begin());
    });
}

TBitmap DecodeDirect(ByteView data, const Header& header, Channels channels) {
    const std::size_t pixelSize = header.depth / kBitsPerByte;
    bool anyAlpha = false;
    const auto convertRow = [&](ByteView source, std::span<std::uint8_t> target) {
        for (std::size_t x = 0; x < target.size(); ++x) {
            const std::uint32_t pixel = LittleEndian(source.subspan(x * pixelSize, pixelSize));
            const unsigned alpha = channels.alpha.IsUsed() ? channels.alpha.LevelIn(pixel) : kFullLevel;
            anyAlpha |= alpha != 0;
            target[x] = NearestPixel(channels.red.LevelIn(pixel), channels.green.LevelIn(pixel),
                                     channels.blue.LevelIn(pixel), alpha);
        }
    };
    // The test of anyAlpha runs after the rows are decoded, which is what sets it. One pixel with
    // some alpha is enough to keep the result.
    if (TBitmap bitmap = DecodeRows(data, header, convertRow); anyAlpha) {
        return bitmap;
    }
    // Many writers declare an alpha channel and leave it at zero.
    channels.alpha = Channel();
    // The lambda refers to `channels`, so this second pass sees the cleared alpha and treats each
    // pixel as opaque.
    return DecodeRows(data, header, convertRow);
}

/// Pixels that the data jumps over have the first colour, and those beyond the end of a row are dropped.
TBitmap DecodeRunLengths(ByteView data, const Header& header, const PixelTable& table) {
    // Cuts bytes off the front of `data`, so the order of calls is the reading position. It throws
    // when too few are left.
    const auto take = [&data](std::size_t size) {
        const ByteView taken = Slice(data, 0, size);
        data = data.subspan(size);
        return taken;
    };
    const std::size_t perByte = kBitsPerByte / header.depth;
    TBitmap bitmap = FilledBitmap(header.width, header.height, table[0]);
    std::size_t x = 0;
    int row = 0;
    const auto draw = [&](std::size_t count, ByteView indexes) {
        const std::span<std::uint8_t> target = TargetRow(bitmap, header, row);
        for (std::size_t i = 0; i < count && x < target.size(); ++i) {
            // The modulo repeats the indexes of a run: with 4 bits, count 5 and byte 0x12 give 1,
            // 2, 1, 2, 1. Literal pixels bring enough bytes, so for them it changes nothing.
            target[x++] = table[PackedIndex(indexes, i % (indexes.size() * perByte), header.depth)];
        }
    };
    // Also true once `row` has passed the last row, which keeps draw from asking TargetRow for a
    // row outside the picture.
    const auto isComplete = [&] { return static_cast<std::size_t>(row) * header.width + x >= bitmap.Pixels.size(); };
    while (!isComplete()) {
        const ByteView code = take(2);
        if (code[0] > 0) {
            draw(code[0], code.last(1));
        } else if (code[1] == kEndOfRow) {
            x = 0;
            ++row;
        } else if (code[1] == kEndOfPicture) {
            break;
        } else if (code[1] == kJump) {
            const ByteView jump = take(2);
            // Keeps x at most the width; a larger x would count as progress into later rows in
            // isComplete.
            x = std::min<std::size_t>(x + jump[0], header.width);
            row += jump[1];
        } else {
            // Literal pixels fill whole bytes, padded to an even number: 5 pixels of 4 bits take 3
            // bytes, and 4 are read.
            const std::size_t size = (code[1] + perByte - 1) / perByte;
            draw(code[1], take(size + size % 2));
        }
    }
    return bitmap;
}

}  // namespace

bool picture::IsBmp(ByteView file) {
    return file.size() >= 2 && file[0] == 'B' && file[1] == 'M';
}

// Needs enough of the file for the fields that ReadHeader reads, up to byte 50. The length of
// run-length data cannot be told from the header, so it is not checked.
void picture::CheckBmpStart(ByteView start, std::uintmax_t fileSize) {
    if (const Header header = ReadHeader(start); !header.IsRunLength()) {
        CheckWithin(fileSize, header.dataOffset, header.DataSize());
    }
}

TBitmap DecodeBmp(ByteView file) {
    if (!IsBmp(file)) {
        throw PictureError("The file is not a BMP picture");
    }
    const Header header = ReadHeader(file);
    if (header.IsRunLength()) {
        // Slice is called for its check that the pixels start within the file; the data itself
        // runs to the end of the file.
        const ByteView data = file.subspan(Slice(file, 0, header.dataOffset).size());
        return DecodeRunLengths(data, header, ReadColourTable(file, header));
    }
    // Throws when rows are missing, before DecodeRows takes memory for the bitmap.
    const ByteView data = Slice(file, header.dataOffset, header.DataSize());
    return header.IsIndexed() ? DecodeIndexed(data, header, ReadColourTable(file, header))
                              : DecodeDirect(data, header, ReadChannels(file, header));
}

}  // namespace quorvel
