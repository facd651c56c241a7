// The numbering of the objects of a 16-bit metafile. Private to this folder.
#pragma once

#include <cstdint>
#include <set>

namespace quorvel {

/// A 16-bit metafile does not name the objects it creates: each takes the lowest number that is free.
class HandleTable {
public:
    std::uint32_t Allocate() { return freed_.empty() ? size_++ : freed_.extract(freed_.begin()).value(); }

    void Free(std::uint32_t handle) {
        if (handle < size_) {
            freed_.insert(handle);
        }
    }

    /// The most objects that existed at one time.
    std::uint32_t Size() const { return size_; }

private:
    std::set<std::uint32_t> freed_;
    std::uint32_t size_ = 0;
};

}  // namespace quorvel
