// The placement records of one board, assembly or file. Its operations are free functions, one header of this folder
// per family.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text/text.h"
#include "placement/record/record.h"

namespace quorvel {

/// One text of a record: a function of it, or one of its members.
using RecordKey = std::function<std::string(const TIdfPartPlacementObject&)>;

/// Records in order. They are large, so each has its own allocation: a reference to one stays valid while the list
/// grows or is sorted. That also lets a derived list hold a derived record and still share every operation.
class TIdfPartPlacementObjectList {
    /// Never shared: unlike a unique pointer it deletes a derived record without a virtual destructor.
    using Slot = std::shared_ptr<TIdfPartPlacementObject>;

public:
    /// Enough for range-for.
    template <typename Record>
    struct Iterator {
        Record& operator*() const { return static_cast<Record&>(**slot); }
        void operator++() { ++slot; }
        bool operator==(const Iterator&) const = default;

        List<Slot>::const_iterator slot;
    };

    TIdfPartPlacementObjectList() = default;
    TIdfPartPlacementObjectList(TIdfPartPlacementObjectList&&) = default;
    /// It could put plain records into a derived list.
    TIdfPartPlacementObjectList& operator=(TIdfPartPlacementObjectList&&) = delete;
    virtual ~TIdfPartPlacementObjectList() = default;

    int Count() const { return slots_.Count(); }
    bool empty() const { return slots_.empty(); }

    /// An index out of range throws std::out_of_range.
    TIdfPartPlacementObject& GetPartRecord(int index) { return *slots_[index]; }
    const TIdfPartPlacementObject& GetPartRecord(int index) const { return *slots_[index]; }

    Iterator<TIdfPartPlacementObject> begin() { return {slots_.begin()}; }
    Iterator<TIdfPartPlacementObject> end() { return {slots_.end()}; }
    Iterator<const TIdfPartPlacementObject> begin() const { return {slots_.begin()}; }
    Iterator<const TIdfPartPlacementObject> end() const { return {slots_.end()}; }

    /// The index of the first record that satisfies `wanted`, or kNotFound.
    template <typename Predicate>
    int IndexWhere(Predicate wanted) const {
        return slots_.IndexWhere([&](const Slot& slot) { return wanted(std::as_const(*slot)); });
    }

    // The adders make the list's own kind of record, and give its index.
    virtual int Add(TIdfPartPlacementObject record) { return Hold(std::move(record)); }
    /// A copy by CreateFromObject.
    int AddFromRecord(const TIdfPartPlacementObject& record) { return Add(CreateFromObject(record)); }
    void AddFromList(const TIdfPartPlacementObjectList& other);
    // A default record with this one value.
    int AddPartbyPackageName(std::string packageName);
    int AddPartbyDes(std::string des);

    void FreeObjectsInList() { slots_.Clear(); }
    /// Removes the records at `indexes`, which may be unordered and repeat, in one stable pass. An index out of range
    /// throws before anything is removed.
    void DeleteAll(const std::vector<int>& indexes) { slots_.DeleteAll(indexes); }

    /// Records of whose keys neither precedes the other keep their order.
    void StableSort(const RecordKey& keyOf, bool (*precedes)(std::string_view, std::string_view));
    /// Puts the record that was at `order[i]` at place i. Throws std::invalid_argument, changing nothing, unless
    /// `order` holds each index of the list once.
    void Reorder(const std::vector<int>& order);

    double fDefaultHeight = 0.0;
    TStringList fSubAssemblyNameList;
    int fPartsPerSubAssembly = 0;  ///< At most; 0 sets no limit.
    std::vector<int> fSubAssemblyPartIndexList;
    std::set<std::string, TextLess> fAutoPartLog;
    bool fContainsStepModels = false;

protected:
    template <typename Record>
    int Hold(Record record) {
        return slots_.Add(std::make_shared<Record>(std::move(record)));
    }

private:
    List<Slot> slots_;
};

}  // namespace quorvel
