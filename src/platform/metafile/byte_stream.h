// Little-endian fields in and out of bytes. Private to this folder.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/files.h"
#include "platform/metafile/records.h"

namespace quorvel {

[[noreturn]] inline void ThrowDamagedMetafile(const std::string& reason) {
    throw MetafileError("The metafile is damaged: " + reason);
}

/// Reads fields one after another. Reading past the end throws MetafileError.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : bytes_(bytes) {}

    // Each move forward is checked by Take, so position_ never passes the end and the subtraction
    // cannot wrap.
    std::size_t Left() const { return bytes_.size() - position_; }

    /// Throws unless `count` items of `itemSize` bytes are left.
    void Require(std::uint64_t count, std::size_t itemSize = 1) const {
        // Dividing avoids a product that could overflow. With 10 bytes left and items of 4, the
        // limit is 2: two items pass and three throw. itemSize must not be 0.
        if (count > Left() / itemSize) {
            ThrowDamagedMetafile("a record needs more data than there is");
        }
    }

    /// The next `size` bytes.
    ByteView Take(std::uint64_t size) {
        Require(size);
        position_ += size;
        return bytes_.subspan(position_ - size, size);
    }

    void Skip(std::uint64_t size) { Take(size); }

    /// Goes on at `offset` from the first byte.
    void Seek(std::uint64_t offset) {
        // Going back to the start first lets Skip check the offset. One past the end throws and
        // leaves the reader at the first byte.
        position_ = 0;
        Skip(offset);
    }

    template <std::integral Field>
    Field Read() {
        const ByteView bytes = Take(sizeof(Field));
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < sizeof(Field); ++i) {
            // The bytes 0x34 0x12 give 0x1234. The final cast restores the sign, so 0xFF 0xFF read
            // as a 16-bit signed field is -1.
            value |= std::uint64_t{bytes[i]} << (8 * i);
        }
        return static_cast<Field>(value);
    }

    std::uint16_t U16() { return Read<std::uint16_t>(); }
    std::uint32_t U32() { return Read<std::uint32_t>(); }
    std::int32_t I32() { return Read<std::int32_t>(); }

    template <std::integral Coordinate>
    CanvasPoint ReadPoint() {
        // Items in braces are evaluated from left to right, so x is read before y. Arguments in
        // parentheses would not promise that order.
        return {Read<Coordinate>(), Read<Coordinate>()};
    }

    template <std::integral Coordinate>
    CanvasRect ReadRect() {
        return {Read<Coordinate>(), Read<Coordinate>(), Read<Coordinate>(), Read<Coordinate>()};
    }

    template <std::integral Coordinate>
    std::vector<CanvasPoint> ReadPoints(std::uint32_t count) {
        // Checked before the allocation, so a damaged count cannot claim memory for points that
        // the data does not hold.
        Require(count, 2 * sizeof(Coordinate));
        std::vector<CanvasPoint> points(count);
        for (CanvasPoint& point : points) {
            point = ReadPoint<Coordinate>();
        }
        return points;
    }

private:
    ByteView bytes_;
    std::size_t position_ = 0;
};

/// Appends fields, each as wide as its type.
class ByteWriter {
public:
    std::size_t Size() const { return bytes_.size(); }
    ByteView View() const { return bytes_; }

    // The argument types decide the layout: a constant of another width would shift every field
    // after it.
    template <typename... Fields>
    void Write(const Fields&... fields) {
        (Append(fields), ...);
    }

    void Reserve(std::size_t size) { bytes_.reserve(size); }

    void WriteZeros(std::size_t count) {
        // Room that is never written costs nothing, while each move of a large picture does.
        constexpr std::size_t kGrowth = 8;
        // A full buffer of 100 bytes that needs 4 more reserves 8 * 100 + 4 = 804.
        if (Size() + count > bytes_.capacity()) {
            Reserve(kGrowth * Size() + count);
        }
        bytes_.resize(Size() + count);
    }

    // At size 10, a multiple of 4 needs (4 - 2) % 4 = 2 zeros. At size 12 the outer remainder
    // turns 4 into 0.
    void PadToMultipleOf(std::size_t size) { WriteZeros((size - Size() % size) % size); }

    /// Overwrites the field at `offset`.
    template <std::integral Field>
    void Patch(std::size_t offset, Field field) {
        // The field's bytes must already have been written; Patch does not extend the buffer.
        for (std::size_t i = 0; i < sizeof(Field); ++i) {
            bytes_[offset + i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(field) >> (8 * i));
        }
    }

    Bytes Take() && { return std::move(bytes_); }

private:
    template <std::integral Field>
    void Append(Field field) {
        WriteZeros(sizeof(Field));
        Patch(Size() - sizeof(Field), field);
    }

    void Append(CanvasPoint point) { Write(point.x, point.y); }
    void Append(const CanvasRect& rect) { Write(rect.left, rect.top, rect.right, rect.bottom); }
    void Append(ByteView bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    // Neither a length nor a closing zero is added, so the caller writes those itself.
    void Append(std::u16string_view text) {
        for (const char16_t unit : text) {
            Append(unit);
        }
    }

    Bytes bytes_;
};

}  // namespace quorvel
