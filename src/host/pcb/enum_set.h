/*
 * Holds enumerators as bits of a std::bitset, indexed by their numeric values.
 */
#pragma once

#include <bitset>
#include <cstddef>
#include <initializer_list>

namespace quorvel {

/// A set of the values 0 to Size - 1 of an enumeration.
template <typename Enum, std::size_t Size>
class EnumSet {
public:
    EnumSet() = default;
    EnumSet(std::initializer_list<Enum> values) {
        // Duplicates change nothing; a value of Size or more makes set() throw std::out_of_range.
        for (const Enum value : values) {
            bits_.set(Bit(value));
        }
    }

    /// Both ends included.
    static EnumSet Range(Enum first, Enum last) {
        EnumSet set;
        // From 2 to 4 this sets bits 2, 3 and 4; first above last sets none.
        for (std::size_t bit = Bit(first); bit <= Bit(last); ++bit) {
            set.bits_.set(bit);
        }
        return set;
    }

    // The size test must come first: bitset's operator[] does not check its index.
    bool Contains(Enum value) const { return Bit(value) < Size && bits_[Bit(value)]; }

    friend EnumSet operator|(EnumSet a, const EnumSet& b) {
        a.bits_ |= b.bits_;
        return a;
    }
    bool operator==(const EnumSet&) const = default;

private:
    static std::size_t Bit(Enum value) { return static_cast<std::size_t>(value); }

    std::bitset<Size> bits_;
};

}  // namespace quorvel
