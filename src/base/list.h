// The checked sequence behind every list type of the plug-in.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace quorvel {

/// What a search gives when it finds nothing.
inline constexpr int kNotFound = -1;

/// Throws std::out_of_range.
[[noreturn]] void ThrowIndexError(int index);

/// Values in order, counted from 0 with signed indexes. An index out of range throws std::out_of_range.
/// Adding and removing invalidate references, as in a std::vector.
template <typename T>
class List {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    List() = default;
    List(std::initializer_list<T> items) : items_(items) {}
    explicit List(std::vector<T> items) : items_(std::move(items)) {}

    int Count() const { return static_cast<int>(items_.size()); }

    T& operator[](int index) { return items_[Checked(index, Count())]; }
    const T& operator[](int index) const { return items_[Checked(index, Count())]; }
    T& First() { return (*this)[0]; }
    const T& First() const { return (*this)[0]; }
    T& Last() { return (*this)[Count() - 1]; }
    const T& Last() const { return (*this)[Count() - 1]; }

    /// Appends `item` and gives its index.
    int Add(T item) {
        items_.push_back(std::move(item));
        return Count() - 1;
    }

    /// Appends the items of `other`; pass it with std::move to hand them over.
    void Append(List other) {
        if (items_.empty()) {
            items_ = std::move(other.items_);
        } else {
            items_.insert(end(), std::make_move_iterator(other.begin()), std::make_move_iterator(other.end()));
        }
    }

    /// `index` may be Count().
    void Insert(int index, T item) { items_.insert(begin() + Checked(index, Count() + 1), std::move(item)); }
    void Delete(int index) { items_.erase(begin() + Checked(index, Count())); }

    /// Removes the item at `index` and gives it.
    T Extract(int index) {
        T item = std::move((*this)[index]);
        Delete(index);
        return item;
    }

    /// Gives all the items and leaves the list empty. What a derived list adds to them stays.
    List TakeItems() { return List(std::exchange(items_, {})); }

    /// Replaces the items. What a derived list adds to them stays.
    void SetItems(List items) { items_ = std::move(items.items_); }

    /// Moves one item so that it ends up at index `to`; the others keep their order.
    void Move(int from, int to) {
        const auto source = begin() + Checked(from, Count());
        const auto target = begin() + Checked(to, Count());
        if (source < target) {
            std::rotate(source, source + 1, target + 1);
        } else {
            std::rotate(target, source, source + 1);
        }
    }

    /// Removes every item that satisfies `doomed` in one stable pass and gives their number.
    template <typename Predicate>
    int DeleteIf(Predicate doomed) {
        return static_cast<int>(std::erase_if(items_, std::move(doomed)));
    }

    /// Removes the items at `indexes`, which may be unordered and repeat, in one stable pass. An index out of range
    /// throws before anything is removed.
    void DeleteAll(const std::vector<int>& indexes) {
        std::vector<bool> doomed(items_.size());
        for (const int index : indexes) {
            doomed[Checked(index, Count())] = true;
        }
        DeleteIf([&](const T& item) { return doomed[&item - items_.data()]; });
    }

    /// The index of the first item that satisfies `wanted`, or kNotFound.
    template <typename Predicate>
    int IndexWhere(Predicate wanted) const {
        const auto found = std::find_if(begin(), end(), std::move(wanted));
        return found == end() ? kNotFound : static_cast<int>(found - begin());
    }

    void Clear() { items_.clear(); }
    void Reserve(int count) { items_.reserve(static_cast<std::size_t>(count)); }

    bool operator==(const List&) const = default;

    // For range-for and the standard algorithms.
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

private:
    static int Checked(int index, int count) {
        if (index < 0 || index >= count) [[unlikely]] {
            ThrowIndexError(index);
        }
        return index;
    }

    std::vector<T> items_;
};

}  // namespace quorvel
