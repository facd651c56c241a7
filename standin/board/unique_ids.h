// The unique ids that the objects of one board have or had.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quorvel::standin {

class PcbObject;

/// Ids of twelve letters A to Z, the form that boards give, are kept as numbers in one open table, so that asking
/// for the ids of a large board walks no chains of scattered nodes; any other id is kept as text.
class UniqueIds {
public:
    /// Notes that `owner` has the id unless another has it already. The object that has it, and whether that is
    /// `owner` because it is new.
    std::pair<const PcbObject*, bool> Claim(std::string_view id, const PcbObject* owner);
    /// Forgets every id and gives back the memory that they took.
    void Clear();

private:
    struct Entry {
        std::uint64_t key = 0;  ///< The letters as a number in base 26, plus one; 0 is a free entry.
        const PcbObject* owner = nullptr;
    };

    std::pair<const PcbObject*, bool> ClaimKey(std::uint64_t key, const PcbObject* owner);
    Entry& Place(std::uint64_t key);
    void Grow();

    std::vector<Entry> entries_;  ///< A power of two long, at most half full.
    std::size_t used_ = 0;
    std::unordered_map<std::string, const PcbObject*> others_;
};

}  // namespace quorvel::standin
