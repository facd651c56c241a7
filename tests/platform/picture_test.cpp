/*
 * Runs the picture decoders on BMP and PNG files built in memory and compares the pixels, or the
 * error, with what is expected. One `Encode` writes BMP bytes by hand from a `Bmp`, so that
 * malformed headers can be made too; the other lets libpng write the pattern of `PaintAt`.
 * `ColoursOf` turns the palette indexes of a decoded bitmap into colours, which are compared as
 * text from `Sketch` for BMP and with `ExpectedColour` for PNG. Later tests damage the same files
 * byte by byte and load pictures from disk.
 */
#include <gmock/gmock.h>
#include <png.h>

#include <filesystem>
#include <random>

#include "platform/picture/bitmap.h"
#include "tests/support/files.h"

namespace quorvel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr TColor kBlack = 0x000000;
constexpr TColor kWhite = 0xFFFFFF;
// Red is in the low byte here, while `Bmp::colours` has it in the high one.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlue = 0xFF0000;

std::vector<TColor> ColoursOf(const TBitmap& bitmap) {
    std::vector<TColor> colours;
    for (const std::uint8_t pixel : bitmap.Pixels) {
        colours.push_back(BitmapPalette()[pixel]);
    }
    return colours;
}

/// Rows from the top, divided by "/": "#" black, "." white, "r" red, "b" blue, "?" anything else.
std::string Sketch(const TBitmap& bitmap) {
    std::string sketch;
    int count = 0;
    for (const TColor colour : ColoursOf(bitmap)) {
        // A divider goes before the first pixel of each row except the top one: with a width of 3,
        // before pixel 3, 6 and so on. This counts on rows stored without padding.
        sketch += count > 0 && count % bitmap.Width == 0 ? "/" : "";
        sketch += colour == kBlack ? '#' : colour == kWhite ? '.' : colour == kRed ? 'r' : colour == kBlue ? 'b' : '?';
        ++count;
    }
    return sketch;
}

// The defaults give an uncompressed picture with 8 bits a pixel, and a test sets only what
// differs. Values are not checked, so impossible ones reach the file.
struct Bmp {
    int headerSize = 40;
    int width = 3;
    int height = 2;
    int depth = 8;
    int compression = 0;
    std::vector<std::uint32_t> masks;
    std::vector<std::uint32_t> colours;  // 0xRRGGBB
    Bytes data;
    int dataOffset = 0;  ///< 0: where the colours end
};

Bytes Encode(const Bmp& bmp) {
    Bytes file{'B', 'M'};
    const auto put = [&](std::int64_t value, int size) {
        for (int i = 0; i < size; ++i) {
            // Lowest byte first. The shift keeps the sign of a negative height: -2 in 4 bytes
            // becomes FE FF FF FF.
            file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    };
    // The 12-byte header stores each side in 2 bytes and each colour in 3; the others use 4 for
    // both.
    const bool core = bmp.headerSize == 12;
    // Room for the file header. Only the offset of the pixels is filled in, further down; the file
    // size stays 0.
    file.resize(14);
    put(bmp.headerSize, 4);
    put(bmp.width, core ? 2 : 4);
    put(bmp.height, core ? 2 : 4);
    put(1, 2);
    put(bmp.depth, 2);
    if (bmp.headerSize >= 40) {
        put(bmp.compression, 4);
        // 14 + 40 = 54. The rest of the header is 0, including the number of colours, where 0
        // stands for a full table.
        file.resize(54);
    }
    for (const std::uint32_t mask : bmp.masks) {
        // The masks start at 54 either way: behind a 40-byte header, or inside a longer one.
        put(mask, 4);
    }
    // Fills a longer header up with zeros. `max` keeps masks that stand behind a 40-byte header:
    // three of them end at 66, past 14 + 40.
    file.resize(std::max<std::size_t>(file.size(), 14 + bmp.headerSize));
    for (const std::uint32_t colour : bmp.colours) {
        put(colour, core ? 3 : 4);
    }
    // The offset is written as a single byte, so it must stay below 256. The longest header here,
    // with four colours, ends at 14 + 124 + 16 = 154.
    file[10] = static_cast<std::uint8_t>(bmp.dataOffset != 0 ? bmp.dataOffset : file.size());
    std::ranges::copy(bmp.data, std::back_inserter(file));
    return file;
}

struct BmpCase {
    const char* name;
    Bmp bmp;
    const char* sketch;
};

// Data starts with the bottom row unless the height is negative. In "8-bit runs", 0 3 1 2 3 0 is
// three single pixels and a filler, 9 1 a run of nine that stops at the row's end, 0 0 the end of
// the row, 0 2 2 1 a move two to the right and one up, 2 2 two red pixels and 0 1 the end of the
// picture. Pixels skipped by the move are white.
std::vector<BmpCase> BmpCases() {
    const std::vector<std::uint32_t> colours{0xFFFFFF, 0x000000, 0xFF0000, 0x0000FF};
    // Used twice. With one pixel's alpha at 255, a pixel with alpha 0 is clear and comes out
    // white; with every alpha at 0, the pixels count as opaque.
    const std::vector<std::uint32_t> argb{0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    // Rows are filled up to 4 bytes, and 0, 1, 2 is the bottom one, ".#r". The filler 9 is beyond
    // the four colours, so it would show if it were taken for a pixel.
    const Bytes bytes{0, 1, 2, 9, 3, 3, 0, 9};
    // clang-format off
    return {
        {"1 bit", {.width = 10, .depth = 1, .colours = {0xFFFFFF, 0}, .data = {0xA0, 0x7F, 0, 0, 0x01, 0x80, 0, 0}},
         ".......##./#.#......#"},
        {"2 bits", {.depth = 2, .colours = colours, .data = {0x18, 0, 0, 0, 0xF0, 0, 0, 0}}, "bb./.#r"},
        {"4 bits", {.depth = 4, .colours = colours, .data = {0x01, 0x20, 0, 0, 0x33, 0, 0, 0}}, "bb./.#r"},
        {"8 bits", {.colours = colours, .data = bytes}, "bb./.#r"},
        {"top down", {.height = -2, .colours = colours, .data = bytes}, ".#r/bb."},
        {"core header", {.headerSize = 12, .colours = colours, .data = bytes}, "bb./.#r"},
        {"short OS/2 header", {.headerSize = 16, .colours = colours, .data = bytes}, "bb./.#r"},
        {"version 5 header", {.headerSize = 124, .colours = colours, .data = bytes}, "bb./.#r"},
        {"index beyond the table", {.height = 1, .colours = {0xFFFFFF}, .data = {0, 200, 0}}, ".#."},
        {"555", {.height = 1, .depth = 16, .data = {0x00, 0x7C, 0x1F, 0x00, 0xFF, 0x7F}}, "rb."},
        {"565", {.height = 1, .depth = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x1F},
                 .data = {0x00, 0xF8, 0x1F, 0x00, 0xFF, 0xFF}}, "rb."},
        {"24 bits, nearly white", {.width = 2, .depth = 24,
                                   .data = {0, 0, 255, 240, 9, 9, 0, 0, 230, 250, 235, 229, 229, 229}}, ".?/rb"},
        {"32 bits", {.width = 2, .height = 1, .depth = 32, .data = {0, 0, 255, 0, 0, 0, 0, 77}}, "r#"},
        {"10-bit fields", {.width = 2, .height = 1, .depth = 32, .compression = 3,
                           .masks = {0x3FF, 0xFFC00, 0x3FF00000}, .data = {0xFF, 3, 0, 0, 0, 0, 0xF0, 0x3F}}, "rb"},
        {"alpha", {.headerSize = 108, .width = 2, .height = 1, .depth = 32, .compression = 3, .masks = argb,
                   .data = {0, 0, 0, 255, 0, 0, 0, 0}}, "#."},
        {"alpha left at zero", {.width = 2, .height = 1, .depth = 32, .compression = 6, .masks = argb,
                                .data = {0, 0, 0, 0, 255, 0, 0, 0}}, "#b"},
        {"8-bit runs", {.width = 5, .height = 3, .compression = 1, .colours = colours,
                        .data = {0, 3, 1, 2, 3, 0, 9, 1, 0, 0, 0, 2, 2, 1, 2, 2, 0, 1}}, "..rr./...../#rb##"},
        {"4-bit runs", {.width = 5, .depth = 4, .compression = 2, .colours = colours,
                        .data = {5, 0x12, 0, 0, 0, 5, 0x30, 0x12, 0x30, 0}}, "b.#rb/#r#r#"},
    };
    // clang-format on
}

TEST(BmpDecoding, ReadsEveryVariant) {
    // Colours are fitted to the palette: in the 24-bit case a pixel of 230, 250, 235 comes out as
    // white, one of 229 three times does not.
    for (const BmpCase& test : BmpCases()) {
        EXPECT_EQ(Sketch(DecodePicture(Encode(test.bmp))), test.sketch) << test.name;
    }
}

TEST(BmpDecoding, SaysWhatIsWrong) {
    // `Bytes(n)` in parentheses is n zeros. Three masks fill the bytes from 54 to 65 and a fourth
    // those up to 69, so offsets of 54 and 66 both fall on a mask. Sides of exactly 16384 pass the
    // limit, and that case fails on its 100 bytes of data.
    const std::pair<Bmp, const char*> cases[] = {
        {{.width = 0}, "no width"},
        {{.width = kMaxPictureSide + 1}, "limit is 16384 x 16384"},
        {{.height = INT32_MIN}, "too large"},
        {{.width = kMaxPictureSide, .height = kMaxPictureSide, .depth = 32, .data = Bytes(100)}, "ends too early"},
        {{.headerSize = 44}, "no known version"},
        {{.depth = 7}, "not supported"},
        {{.depth = 24, .compression = 4}, "not supported"},
        {{.data = Bytes(8)}, "no colour table"},
        {{.depth = 16, .compression = 3, .masks = {0, 0, 0}, .data = Bytes(16)}, "no colour masks"},
        {{.depth = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x1F}, .data = Bytes(16), .dataOffset = 54},
         "pixels start inside its header"},
        {{.depth = 32,
          .compression = 6,
          .masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
          .data = Bytes(24),
          .dataOffset = 66},
         "pixels start inside its header"},
        {{.compression = 1, .colours = {0}, .data = {3, 0, 0, 0, 0, 3, 0}}, "ends too early"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { DecodeBmp(Encode(test.first)); }, ThrowsMessage<PictureError>(HasSubstr(test.second)));
    }
}

// 11 pixels of 1, 2 or 4 bits do not fill whole bytes, so the default width also tries rows that
// end inside a byte.
struct Png {
    int type = PNG_COLOR_TYPE_GRAY;
    int depth = 8;
    bool interlaced = false;
    bool colourKey = false;
    int width = 11;
    int height = 9;
};

/// What the test pictures show at a pixel. Without transparency a clear pixel is black, and red is in grey pictures.
enum class Paint { White, Red, Clear };

Paint PaintAt(int x, int y) {
    // The remainder is the paint's place in the enum, so x and y must not be negative. At (2, 1)
    // it is (4 + 2 + 1) % 3 = 1, Red.
    return static_cast<Paint>((x * x + 2 * y + x * y / 2) % 3);
}

bool HasAlpha(const Png& format) {
    return (format.type & PNG_COLOR_MASK_ALPHA) != 0;
}

/// One byte for each sample of up to 8 bits. Clear is sample 0.
Bytes RowOf(const Png& format, int y) {
    // The largest sample: 1, 3, 15 or 255. At 16 bits `put` writes the byte twice, so 255 becomes
    // 0xFFFF.
    const int full = (1 << std::min(format.depth, 8)) - 1;
    Bytes row;
    const auto put = [&](int sample) { row.insert(row.end(), format.depth == 16 ? 2 : 1, sample); };
    for (int x = 0; x < format.width; ++x) {
        const Paint paint = PaintAt(x, y);
        // Has to come first, because the palette type has the colour bit set as well.
        if (format.type == PNG_COLOR_TYPE_PALETTE) {
            // A 1-bit palette has only the entries 0 and 1, so white falls back to red.
            put(paint == Paint::Clear ? 0 : paint == Paint::Red ? 1 : std::min(full, 2));
        } else if (format.type & PNG_COLOR_MASK_COLOR) {
            put(paint == Paint::Clear ? 0 : full);
            put(paint == Paint::White ? full : 0);
            put(paint == Paint::White ? full : 0);
        } else {
            put(paint == Paint::White ? full : 0);
        }
        if (HasAlpha(format)) {
            put(paint == Paint::Clear ? 0 : full);
        }
    }
    return row;
}

TColor ExpectedColour(const Png& format, Paint paint) {
    const bool coloured = (format.type & PNG_COLOR_MASK_COLOR) != 0;
    switch (paint) {
    // Among the formats tested, colour at 1 bit means a palette, where `RowOf` wrote white as red.
    case Paint::White: return coloured && format.depth == 1 ? kRed : kWhite;
    // In grey, red is sample 0 just like clear, so a key on black turns both white.
    case Paint::Red: return coloured ? kRed : format.colourKey ? kWhite : kBlack;
    default: return format.colourKey || HasAlpha(format) ? kWhite : kBlack;
    }
}

/// Without `complete`, the file ends where the pixels would begin.
Bytes Encode(const Png& format, bool complete = true) {
    Bytes file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp writer, png_bytep data, std::size_t size) {
        std::copy_n(data, size, std::back_inserter(*static_cast<Bytes*>(png_get_io_ptr(writer))));
    };
    png_set_write_fn(png, &file, append, [](png_structp) {});
    png_set_IHDR(png, info, format.width, format.height, format.depth, format.type,
                 format.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The third entry is a little off white and is still expected to come out as white.
    const png_color palette[] = {{0, 0, 0}, {255, 0, 0}, {250, 250, 250}};
    if (format.type == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette, format.depth == 1 ? 2 : 3);
    }
    const png_byte clear = 0;
    const png_color_16 black{};
    if (format.colourKey) {
        // One call serves both kinds: libpng uses the alpha list for a palette and the key colour
        // for grey and RGB.
        png_set_tRNS(png, info, &clear, 1, &black);
    }
    png_write_info(png, info);
    if (complete) {
        // Lets libpng pack the one-byte samples of `RowOf` into 1, 2 or 4 bits.
        png_set_packing(png);
        // Seven passes when interlaced, otherwise one. Each pass is given all rows in full, and
        // libpng picks the pixels that belong to it.
        for (int passes = png_set_interlace_handling(png); passes > 0; --passes) {
            for (int y = 0; y < format.height; ++y) {
                png_write_row(png, RowOf(format, y).data());
            }
        }
        png_write_end(png, info);
    } else {
        // An empty data chunk marks the start of the pixels, so a huge size can be claimed without
        // producing any rows.
        png_write_chunk(png, reinterpret_cast<png_const_bytep>("IDAT"), nullptr, 0);
    }
    png_destroy_write_struct(&png, &info);
    return file;
}

std::vector<Png> PngFormats() {
    const std::pair<int, std::vector<int>> depthsByType[] = {{PNG_COLOR_TYPE_GRAY, {1, 2, 4, 8, 16}},
                                                             {PNG_COLOR_TYPE_PALETTE, {1, 2, 4, 8}},
                                                             {PNG_COLOR_TYPE_RGB, {8, 16}},
                                                             {PNG_COLOR_TYPE_GRAY_ALPHA, {8, 16}},
                                                             {PNG_COLOR_TYPE_RGB_ALPHA, {8, 16}}};
    std::vector<Png> formats;
    for (const auto& [type, depths] : depthsByType) {
        for (const int depth : depths) {
            formats.push_back({type, depth});
            // PNG allows no colour key beside an alpha channel.
            formats.push_back({type, depth, true, !HasAlpha({type})});
        }
    }
    // So small that some passes are empty.
    formats.push_back({.interlaced = true, .width = 1, .height = 3});
    // In a single row, the Adam7 passes that start further down have no pixels, nor has the one
    // that starts at column 4.
    formats.push_back({.interlaced = true, .width = 3, .height = 1});
    return formats;
}

TEST(PngDecoding, ReadsEveryColourTypeAndDepthWithClearPixelsWhite) {
    for (const Png& format : PngFormats()) {
        std::vector<TColor> expected;
        for (int i = 0; i < format.width * format.height; ++i) {
            expected.push_back(ExpectedColour(format, PaintAt(i % format.width, i / format.width)));
        }
        const TBitmap bitmap = DecodePicture(Encode(format));
        EXPECT_EQ(bitmap.Width, format.width);
        EXPECT_EQ(ColoursOf(bitmap), expected)
            << "type " << format.type << ", depth " << format.depth << ", interlaced " << format.interlaced;
    }
}

TEST(PngDecoding, SaysWhatIsWrong) {
    Bytes cut = Encode(Png{});
    // The end chunk takes 12 bytes, so the cut also removes 8 from the pixel chunk before it: the
    // checksum and 4 bytes of data.
    cut.resize(cut.size() - 20);
    Bytes altered = Encode(Png{});
    // The 13th byte from the end is the last one of the checksum in front of the end chunk.
    altered[altered.size() - 13] ^= 1;
    const std::pair<Bytes, const char*> cases[] = {
        {cut, "damaged: the file ends too early"},
        {altered, "CRC error"},
        {Encode(Png{.height = kMaxPictureSide + 1}, false), "too large"},
        {Encode(Png{.width = kMaxPictureSide, .height = kMaxPictureSide}, false), "too short for its size"},
        {Encode(Bmp{}), "not a PNG"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { DecodePng(test.first); }, ThrowsMessage<PictureError>(HasSubstr(test.second)));
    }
}

TEST(PictureDecoding, GivesAWholePictureOrAnErrorWhateverIsDamaged) {
    std::vector<Bytes> files{Encode(Png{.interlaced = true})};
    for (const BmpCase& test : BmpCases()) {
        files.push_back(Encode(test.bmp));
    }
    std::mt19937 random(1);
    for (const Bytes& file : files) {
        // Each position serves for two kinds of damage: that byte replaced, and the file cut off
        // before it, which at 0 leaves nothing.
        for (std::size_t at = 0; at < file.size(); ++at) {
            Bytes altered = file;
            altered[at] = static_cast<std::uint8_t>(random());
            for (const Bytes& damaged : {altered, Bytes(file.begin(), file.begin() + at)}) {
                try {
                    const TBitmap bitmap = DecodePicture(damaged);
                    // Damage may go unnoticed, but the bitmap must have all its pixels. An
                    // exception of another type is not caught here and fails the test.
                    EXPECT_EQ(std::ssize(bitmap.Pixels), bitmap.Width * bitmap.Height);
                } catch (const PictureError&) {
                }
            }
        }
    }
}

TEST(PictureLoading, GoesByContentAndNamesTheFileInAnError) {
    const test::TempFolder folder;
    WriteFileBytes(folder / "misnamed.bmp", Encode(Png{}));
    WriteFileText(folder / "notes.png", "no picture");

    // 9 is the default height of `Png`, so the content was decoded as PNG in spite of the name.
    EXPECT_EQ(LoadPicture(folder / "misnamed.bmp").Height, 9);
    EXPECT_THAT([&] { LoadPicture(folder / "notes.png"); },
                ThrowsMessage<PictureError>("notes.png: The file is neither a BMP nor a PNG picture"));
    EXPECT_THROW(LoadPicture(folder / "missing.png"), FileError);
}

TEST(PictureLoading, RefusesAnOversizedPictureWithoutReadingItsFile) {
    // 2^40 bytes. The picture has to be refused from the start of the file, where its size stands.
    constexpr std::uintmax_t kMoreThanMemory = std::uintmax_t{1} << 40;
    const test::TempFolder folder;
    const std::string path = folder / "huge";
    for (const Bytes& start :
         {Encode(Bmp{.width = kMaxPictureSide + 1}), Encode(Png{.height = kMaxPictureSide + 1}, false)}) {
        WriteFileBytes(path, start);
        std::filesystem::resize_file(path, kMoreThanMemory);  // A hole, which takes no room.
        EXPECT_THAT([&] { LoadPicture(path); }, ThrowsMessage<PictureError>(HasSubstr("too large")));
    }
}

}  // namespace
}  // namespace quorvel
