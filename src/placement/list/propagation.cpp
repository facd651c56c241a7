#include "placement/list/propagation.h"

#include <span>

#include "geometry/list/moving.h"
#include "placement/list/lookups.h"
#include "placement/list/placement_index.h"
#include "placement/record/step_pose.h"

namespace quorvel {
namespace {

using Record = TIdfPartPlacementObject;

/// Calls `update(later, source)` for each record after `index` that has the same `key`.
template <typename Update>
void UpdateLater(TIdfPartPlacementObjectList& list, int index, std::string Record::*key, Update update) {
    const Record& source = list.GetPartRecord(index);
    for (int i = index + 1; i < list.Count(); ++i) {
        if (Record& later = list.GetPartRecord(i); later.*key == source.*key) {
            update(later, source);
        }
    }
}

template <typename Value>
void CopyToLater(TIdfPartPlacementObjectList& list, int index, std::string Record::*key, Value Record::*value) {
    UpdateLater(list, index, key, [&](Record& later, const Record& source) { later.*value = source.*value; });
}

/// `elements` is a copy because it may be one of the silkscreens that grow.
void AddToSilkScreens(TIdfPartPlacementObjectList& list, std::string_view packageName, TBoardOutlineObjectList elements,
                      TBoardOutlineObjectList Record::*silkScreen) {
    const int index = GetIndexOfPackageName(list, packageName);
    if (index == kNotFound) {
        return;
    }
    Record& first = list.GetPartRecord(index);
    const auto add = [&](Record& record, const Record& source) {
        AddDataFromList(record.*silkScreen, elements);
        (record.*silkScreen).fAttributeName = source.PackageName;
    };
    add(first, first);
    UpdateLater(list, index, &Record::PackageName, add);
}

}  // namespace

void UpdateOtherPackageNamesWithHeight(TIdfPartPlacementObjectList& list, int index) {
    CopyToLater(list, index, &Record::PackageName, &Record::Height);
}

void UpdateOtherCommentsWithHeight(TIdfPartPlacementObjectList& list, int index) {
    CopyToLater(list, index, &Record::Comment, &Record::Height);
}

void UpdateOtherPackageNamesWithStepData(TIdfPartPlacementObjectList& list, int index) {
    UpdateLater(list, index, &Record::PackageName, [](Record& later, const Record& source) {
        if (!source.StepModel.empty()) {
            later.StepModel.Clear();
        }
        UpdateStepDataFromObject(later, source);
    });
}

void UpdateOtherPartsWithSameParameterValueWithActualPart(TIdfPartPlacementObjectList& list, int index) {
    CopyToLater(list, index, &Record::PartName, &Record::ActualPart);
}

void UpdateOtherPartsWithSameFootprintsWithActualPart(TIdfPartPlacementObjectList& list, int index) {
    CopyToLater(list, index, &Record::Footprint, &Record::ActualPart);
}

void UpdateOtherPartsWithOriginAdjustment(TIdfPartPlacementObjectList& list, int index) {
    UpdateLater(list, index, &Record::ActualPart, UpdateRotationsAndOffsetsFromObject);
}

void PostStepModelSaveActions(TIdfPartPlacementObjectList& list, int index, std::string actualPart) {
    list.GetPartRecord(index).ActualPart = std::move(actualPart);
    UpdateOtherPartsWithSameFootprintsWithActualPart(list, index);
}

void UpdateOtherEntriesWithOutlinesByPartName(TIdfPartPlacementObjectList& list) {
    const PlacementIndex parts(list, &Record::PartName, LetterCase::kIgnored);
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
                                const TBoardOutlineObjectList& elements) {
    AddToSilkScreens(list, packageName, elements, &Record::SilkScreen);
}

void AddBottomSilkScreenByPackageName(TIdfPartPlacementObjectList& list, std::string_view packageName,
                                      const TBoardOutlineObjectList& elements) {
    AddToSilkScreens(list, packageName, elements, &Record::SilkScreenBottom);
}

}  // namespace quorvel
