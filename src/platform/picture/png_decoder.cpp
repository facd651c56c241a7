/*
 * Turns PNG files into bitmaps of one palette byte a pixel, with libpng parsing and inflating the
 * data. PngDecoder reads the header, settles the row format and then copies the rows of one or
 * seven passes into the bitmap. libpng calls back into the decoder for bytes and on errors, and
 * Guarded turns those errors into exceptions. The size checks come before the bitmap is allocated.
 */
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/picture/decoding.h"

namespace quorvel {
namespace {

using namespace picture;

constexpr std::size_t kSignatureSize = 8;
constexpr int kBitsPerByte = 8;
constexpr std::size_t kRgbaSize = 4;
/// No deflate stream grows by more than this factor.
constexpr std::uint64_t kMaxInflation = 1032;

/// The pixels that one pass of a file holds: every `xStep`th of every `yStep`th row.
struct Pass {
    int x = 0;
    int y = 0;
    int xStep = 1;
    int yStep = 1;
};

class PngDecoder {
public:
    explicit PngDecoder(ByteView file) : unread_(file) {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnError, [](png_structp, png_const_charp) {});
        info_ = png_create_info_struct(png_);
        // One check serves both structs, since png_create_info_struct gives null for a null png_.
        // The destructor does not run when a constructor throws, so png_ is freed here.
        if (!info_) {
            png_destroy_read_struct(&png_, nullptr, nullptr);
            throw std::bad_alloc();
        }
        png_set_read_fn(png_, this, OnRead);
    }
    ~PngDecoder() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;

    // Good for one call, since reading uses up unread_. The tables need the header's palette, and
    // ReadPass needs the row size that ChooseRowFormat settles.
    TBitmap Decode() {
        ReadHeader();
        ChooseRowFormat();
        TBitmap bitmap = FilledBitmap(static_cast<int>(png_get_image_width(png_, info_)),
                                      static_cast<int>(png_get_image_height(png_, info_)), 0);
        if (png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE) {
            ReadPass({}, bitmap);
            return bitmap;
        }
        for (int i = 0; i < PNG_INTERLACE_ADAM7_PASSES; ++i) {
            // libpng's interlace handling stays off, so the rows of a pass come packed and
            // ReadPass spreads them. The first pass is {0, 0, 8, 8}: its third pixel goes to
            // column 16.
            ReadPass({PNG_PASS_START_COL(i), PNG_PASS_START_ROW(i), PNG_PASS_COL_OFFSET(i), PNG_PASS_ROW_OFFSET(i)},
                     bitmap);
        }
        return bitmap;
    }

private:
    // libpng does not allow this function to return, so it jumps to the setjmp in Guarded. A
    // libpng call that can fail therefore has to run in there.
    static void OnError(png_structp png, png_const_charp message) {
        auto& error = static_cast<PngDecoder*>(png_get_error_ptr(png))->error_;
        std::snprintf(error.data(), error.size(), "%s", message);
        png_longjmp(png, 1);
    }

    static void OnRead(png_structp png, png_bytep target, std::size_t count) {
        ByteView& unread = static_cast<PngDecoder*>(png_get_io_ptr(png))->unread_;
        if (count > unread.size()) {
            png_error(png, "the file ends too early");
        }
        std::memcpy(target, unread.data(), count);
        unread = unread.subspan(count);
    }

    /// libpng leaves a failing call by longjmp, so `calls` must hold nothing that needs a destructor.
    template <typename Calls>
    void Guarded(const Calls& calls) {
        // Set anew for each group of calls, because a jump is valid only while the function that
        // called setjmp still runs. The exception starts here, with libpng's frames already gone,
        // so destructors in the callers run as usual, such as that of `row` in ReadPass.
        if (setjmp(png_jmpbuf(png_))) {
            ThrowDamaged(error_.data());
        }
        calls();
    }

    void ReadHeader() {
        Guarded([this] {
            png_set_user_limits(png_, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
            // Skips texts, profiles and every other chunk that does not bear on the pixels.
            png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
            png_read_info(png_, info_);
        });
        const png_uint_32 height = png_get_image_height(png_, info_);
        CheckSize(png_get_image_width(png_, info_), height);
        // Keeps a tiny file from claiming a huge bitmap. The row size is still the file's own
        // here. A 1000 by 1000 picture in 8-bit RGBA takes 4,000,000 bytes, so 3,875 unread bytes
        // are too few: they inflate to 3,999,000 at most.
        if (std::uint64_t{png_get_rowbytes(png_, info_)} * height > unread_.size() * kMaxInflation) {
            ThrowDamaged("the file is too short for its size");
        }
    }

    /// Rows come as one index a pixel where the file has at most 256 colours, and as 8-bit RGBA otherwise.
    void ChooseRowFormat() {
        const int type = png_get_color_type(png_, info_);
        const int depth = png_get_bit_depth(png_, info_);
        indexed_ = type == PNG_COLOR_TYPE_PALETTE || (type == PNG_COLOR_TYPE_GRAY && depth <= kBitsPerByte);
        if (indexed_) {
            table_ = type == PNG_COLOR_TYPE_PALETTE ? PaletteTable() : GreyTable(depth);
        }
        Guarded([this] {
            if (indexed_) {
                // Spreads pixels of 1, 2 or 4 bits to a byte each without scaling them, so they
                // still index table_.
                png_set_packing(png_);
            } else {
                png_set_expand(png_);
                png_set_scale_16(png_);
                png_set_gray_to_rgb(png_);
                png_set_add_alpha(png_, kFullLevel, PNG_FILLER_AFTER);
            }
            png_read_update_info(png_, info_);
        });
    }

    PixelTable PaletteTable() const {
        png_colorp colours = nullptr;
        png_bytep alphas = nullptr;
        int colourCount = 0;
        int alphaCount = 0;
        png_get_PLTE(png_, info_, &colours, &colourCount);
        png_get_tRNS(png_, info_, &alphas, &alphaCount, nullptr);
        PixelTable table{};
        for (int i = 0; i < colourCount; ++i) {
            // The alphas may be fewer than the colours, or absent with alphaCount left at 0.
            // Colours beyond them are opaque.
            table.at(i) = NearestPixel(colours[i].red, colours[i].green, colours[i].blue,
                                       i < alphaCount ? alphas[i] : kFullLevel);
        }
        return table;
    }

    PixelTable GreyTable(int depth) const {
        png_color_16p transparent = nullptr;
        png_get_tRNS(png_, info_, nullptr, nullptr, &transparent);
        const unsigned brightest = (1U << depth) - 1;
        PixelTable table{};
        for (unsigned grey = 0; grey <= brightest; ++grey) {
            // The transparent grey shows the white beneath it. Others are stretched to 0 to 255:
            // at depth 2, grey 1 becomes 255 / 3 = 85, which is nearest to step 2 in all three
            // colours, pixel 86.
            const unsigned level =
                transparent && transparent->gray == grey ? kFullLevel : grey * kFullLevel / brightest;
            table[grey] = NearestPixel(level, level, level);
        }
        return table;
    }

    void ReadPass(Pass pass, TBitmap& bitmap) {
        const int width = bitmap.Width;
        // libpng leaves out a pass without columns, so reading a row for it would take one from
        // the next pass. In a picture 4 pixels wide, the second pass starts at column 4 and is
        // skipped here.
        if (pass.x >= width) {
            return;
        }
        Bytes row(png_get_rowbytes(png_, info_));
        for (int y = pass.y; y < bitmap.Height; y += pass.yStep) {
            Guarded([&] { png_read_row(png_, row.data(), nullptr); });
            const std::uint8_t* source = row.data();
            std::uint8_t* target = &bitmap.Pixels[static_cast<std::size_t>(y) * width];
            if (indexed_) {
                for (int x = pass.x; x < width; x += pass.xStep) {
                    target[x] = table_[*source++];
                }
            } else {
                for (int x = pass.x; x < width; x += pass.xStep, source += kRgbaSize) {
                    target[x] = NearestPixel(source[0], source[1], source[2], source[3]);
                }
            }
        }
    }

    ByteView unread_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    std::array<char, 200> error_{};
    bool indexed_ = false;
    PixelTable table_{};
};

}  // namespace

bool picture::IsPng(ByteView file) {
    return file.size() >= kSignatureSize && png_sig_cmp(file.data(), 0, kSignatureSize) == 0;
}

void picture::CheckPngStart(ByteView start) {
    // The first chunk: its length, its name, the width and the height. Any other start is left to the decoder.
    constexpr std::size_t kField = 4;
    const ByteView chunk = start.subspan(kSignatureSize);
    // The width lies 8 bytes into the chunk and the height 12, both big-endian, so 16 bytes must
    // follow the signature.
    if (chunk.size() >= 4 * kField && std::memcmp(&chunk[kField], "IHDR", kField) == 0) {
        CheckSize(png_get_uint_32(&chunk[2 * kField]), png_get_uint_32(&chunk[3 * kField]));
    }
}

TBitmap DecodePng(ByteView file) {
    if (!IsPng(file)) {
        throw PictureError("The file is not a PNG picture");
    }
    return PngDecoder(file).Decode();
}

}  // namespace quorvel
