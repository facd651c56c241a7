#include "standin/board/unique_ids.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace quorvel::standin {
namespace {

constexpr std::size_t kLetters = 12;

/// The key of an id of twelve letters A to Z; none for any other.
std::optional<std::uint64_t> KeyOf(std::string_view id) {
    if (id.size() != kLetters) {
        return std::nullopt;
    }
    std::uint64_t number = 0;
    for (auto letter = id.rbegin(); letter != id.rend(); ++letter) {
        if (*letter < 'A' || *letter > 'Z') {
            return std::nullopt;
        }
        number = number * 26 + static_cast<std::uint64_t>(*letter - 'A');
    }
    return number + 1;  // 26 to the 12th is below 2 to the 57th, so this cannot wrap.
}

/// Where a key is first looked for in a table of 2 to the `bits` entries: the top bits of a product, which depend on
/// all bits of the key.
std::size_t StartOf(std::uint64_t key, int bits) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15) >> (64 - bits));
}

}  // namespace

std::pair<const PcbObject*, bool> UniqueIds::Claim(std::string_view id, const PcbObject* owner) {
    if (const std::optional<std::uint64_t> key = KeyOf(id)) {
        return ClaimKey(*key, owner);
    }
    const auto [known, isNew] = others_.try_emplace(std::string(id), owner);
    return {known->second, isNew};
}

void UniqueIds::Clear() {
    // A new table, as the containers would keep their storage when emptied.
    *this = UniqueIds();
}

std::pair<const PcbObject*, bool> UniqueIds::ClaimKey(std::uint64_t key, const PcbObject* owner) {
    if (2 * (used_ + 1) > entries_.size()) {
        Grow();
    }
    Entry& entry = Place(key);
    if (entry.key == key) {
        return {entry.owner, false};
    }
    entry = {key, owner};
    ++used_;
    return {owner, true};
}

UniqueIds::Entry& UniqueIds::Place(std::uint64_t key) {
    const std::size_t mask = entries_.size() - 1;
    for (std::size_t index = StartOf(key, std::countr_zero(entries_.size()));; index = (index + 1) & mask) {
        if (entries_[index].key == key || entries_[index].key == 0) {
            return entries_[index];
        }
    }
}

void UniqueIds::Grow() {
    constexpr std::size_t kFirstSize = 64;
    std::vector<Entry> old = std::exchange(entries_, std::vector<Entry>(std::max(kFirstSize, 2 * entries_.size())));
    for (const Entry& entry : old) {
        if (entry.key != 0) {
            Place(entry.key) = entry;
        }
    }
}

}  // namespace quorvel::standin
