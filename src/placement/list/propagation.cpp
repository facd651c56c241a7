#include "placement/list/propagation.h"

#include <algorithm>
#include <ranges>
#include <span>
#include <stdexcept>

#include "geometry/list/moving.h"
#include "placement/list/lookups.h"
#include "placement/record/step_pose.h"

namespace quorvel {
namespace {

using Record = TIdfPartPlacementObject;

/// Those after `index` of the records that `byName` has under `name`.
std::span<const int> LaterOfName(const PlacementIndex& byName, std::string_view name, int index) {
    const std::span<const int> all = byName.FindAll(name);
    const auto source = std::ranges::lower_bound(all, index);
    if (source == all.end() || *source != index) {
        throw std::invalid_argument("The placement index is out of date or made for another text");
    }
    return {source + 1, all.end()};
}

/// Calls `update(later, source)` for each record after `index` that has the same `key`.
template <typename Update>
void UpdateLater(TIdfPartPlacementObjectList& list, int index, const PlacementIndex* byName, std::string Record::*key,
                 Update update) {
    const Record& source = list.GetPartRecord(index);
    const auto updateIfAlike = [&](int i) {
        if (Record& later = list.GetPartRecord(i); later.*key == source.*key) {
            update(later, source);
        }
    };
    if (byName != nullptr) {
        std::ranges::for_each(LaterOfName(*byName, source.*key, index), updateIfAlike);
    } else {
        std::ranges::for_each(std::views::iota(index + 1, list.Count()), updateIfAlike);
    }
}

template <typename Value>
void CopyToLater(TIdfPartPlacementObjectList& list, int index, const PlacementIndex* byName, std::string Record::*key,
                 Value Record::*value) {
    UpdateLater(list, index, byName, key, [&](Record& later, const Record& source) { later.*value = source.*value; });
}

/// `elements` is a copy because it may be one of the silkscreens that grow.
void AddToSilkScreens(TIdfPartPlacementObjectList& list, std::string_view packageName, TBoardOutlineObjectList elements,
                      const PlacementIndex* byName, TBoardOutlineObjectList Record::*silkScreen) {
    const int index = byName != nullptr ? byName->Find(packageName) : GetIndexOfPackageName(list, packageName);
    if (index == kNotFound) {
        return;
    }
    Record& first = list.GetPartRecord(index);
    const auto add = [&](Record& record, const Record& source) {
        AddDataFromList(record.*silkScreen, elements);
        (record.*silkScreen).fAttributeName = source.PackageName;
    };
    add(first, first);
    UpdateLater(list, index, byName, &Record::PackageName, add);
}

}  // namespace

void UpdateOtherPackageNamesWithHeight(TIdfPartPlacementObjectList& list, int index, const PlacementIndex* byName) {
    CopyToLater(list, index, byName, &Record::PackageName, &Record::Height);
}

void UpdateOtherCommentsWithHeight(TIdfPartPlacementObjectList& list, int index, const PlacementIndex* byName) {
    CopyToLater(list, index, byName, &Record::Comment, &Record::Height);
}

void UpdateOtherPackageNamesWithStepData(TIdfPartPlacementObjectList& list, int index, const PlacementIndex* byName) {
    UpdateLater(list, index, byName, &Record::PackageName, [](Record& later, const Record& source) {
        if (!source.StepModel.empty()) {
            later.StepModel.Clear();
        }
        UpdateStepDataFromObject(later, source);
    });
}

void UpdateOtherPartsWithSameParameterValueWithActualPart(TIdfPartPlacementObjectList& list, int index,
                                                          const PlacementIndex* byName) {
    CopyToLater(list, index, byName, &Record::PartName, &Record::ActualPart);
}

void UpdateOtherPartsWithSameFootprintsWithActualPart(TIdfPartPlacementObjectList& list, int index,
                                                      const PlacementIndex* byName) {
    CopyToLater(list, index, byName, &Record::Footprint, &Record::ActualPart);
}

void UpdateOtherPartsWithOriginAdjustment(TIdfPartPlacementObjectList& list, int index, const PlacementIndex* byName) {
    UpdateLater(list, index, byName, &Record::ActualPart, UpdateRotationsAndOffsetsFromObject);
}

void PostStepModelSaveActions(TIdfPartPlacementObjectList& list, int index, std::string actualPart,
                              const PlacementIndex* byName) {
    list.GetPartRecord(index).ActualPart = std::move(actualPart);
    UpdateOtherPartsWithSameFootprintsWithActualPart(list, index, byName);
}

void UpdateOtherEntriesWithOutlinesByPartName(TIdfPartPlacementObjectList& list) {
    const PlacementIndex parts(list, &Record::PartName, KeyMatch::kIgnoringCase);
    for (const std::vector<int>& part : parts.Groups()) {
        const Record& first = list.GetPartRecord(part.front());
        for (const int index : std::span(part).subspan(1)) {
            if (Record& later = list.GetPartRecord(index); later.PartName == first.PartName) {
                AddDataFromList(later.OutlineList, first.OutlineList);
                CopyObjectsFromListsToLists(first.Bodies, later.Bodies);
            }
        }
    }
}

void AddSilkScreenByPackageName(TIdfPartPlacementObjectList& list, std::string_view packageName,
                                const TBoardOutlineObjectList& elements, const PlacementIndex* byName) {
    AddToSilkScreens(list, packageName, elements, byName, &Record::SilkScreen);
}

void AddBottomSilkScreenByPackageName(TIdfPartPlacementObjectList& list, std::string_view packageName,
                                      const TBoardOutlineObjectList& elements, const PlacementIndex* byName) {
    AddToSilkScreens(list, packageName, elements, byName, &Record::SilkScreenBottom);
}

}  // namespace quorvel
