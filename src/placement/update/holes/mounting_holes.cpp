#include "placement/update/holes/mounting_holes.h"

#include <unordered_set>

#include "base/text/text.h"
#include "board/access/changes.h"
#include "board/access/queries.h"
#include "board/access/removal.h"
#include "board/coordinates.h"
#include "board3d/readers/holes/board_holes.h"
#include "geometry/assembly/shapes.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"
#include "host/pcb/layers.h"
#include "placement/update/board/placers.h"
#include "shell/messages/boxes.h"

namespace quorvel {
namespace {

TShapeList ClosedShapes(const TBoardOutlineObjectList& holes) {
    TShapeList shapes;
    CreateShapesWithErrorList(holes, kShapeTolerance, shapes);
    return shapes;
}

bool Placeable(const TBoardOutlineObjectList& shape) {
    return shape.fClosed && RecogniseHolePad(shape).has_value();
}

/// Hands out the prefix and the lowest number from 1 up that no free pad has, without a scan per hole.
class HoleNames {
public:
    HoleNames(const BoardPtr& board, std::string prefix) : prefix_(std::move(prefix)) {
        TStringList names;
        GetFreePadNamesByPrefix(board, prefix_, names);
        for (const std::string& name : names) {
            taken_.insert(UpperCase(name));
        }
    }

    std::string Next() {
        while (taken_.contains(UpperCase(Name(next_)))) {
            ++next_;
        }
        std::string name = Name(next_++);
        taken_.insert(UpperCase(name));
        return name;
    }

private:
    std::string Name(int number) const { return prefix_ + std::to_string(number); }

    std::string prefix_;
    std::unordered_set<std::string> taken_;
    int next_ = 1;
};

}  // namespace

int CountPlaceableHoles(const TBoardOutlineObjectList& holes) {
    if (holes.empty()) {
        return 0;
    }
    const TShapeList shapes = ClosedShapes(holes);
    return static_cast<int>(std::ranges::count_if(shapes, Placeable));
}

int UpdateMountingHolesInVudedo(const BoardWriter& writer, const TBoardOutlineObjectList& holes, bool plated) {
    writer.reports.FStatusReportList.Add(plated ? "Updating Plated Mounting Holes"
                                                : "Updating Non-Plated Mounting Holes");
    const BoardPtr& board = writer.Board();
    if (!board || holes.empty() || !CheckListCoordinates(writer, holes, BoardOrigin(board), "Mounting holes")) {
        return 0;
    }
    RepairMountingHolePrefix(writer.settings);
    const TShapeList shapes = ClosedShapes(holes);
    HoleNames names(board, writer.settings.FMountingHolePrefix);
    const ChangeBracket bracket;
    int placed = 0;
    for (const TBoardOutlineObjectList& shape : shapes) {
        if (Placeable(shape) && PlaceHolePadsFromSortedList(board, shape, eV6_MultiLayer, plated, names.Next())) {
            ++placed;
        }
    }
    if (const int missed = shapes.Count() - placed; missed > 0) {
        writer.reports.FErrorReportList.Add(std::to_string(missed) +
                                            " mounting holes not placed: they do not close or are not recognised");
    }
    return placed;
}

int SendMountingHolesToAd(const BoardWriter& writer, const TBoardOutlineObjectList& platedMh,
                          const TBoardOutlineObjectList& nonPlatedMh) {
    if (!writer.Board() || (platedMh.empty() && nonPlatedMh.empty())) {
        return 0;
    }
    RepairMountingHolePrefix(writer.settings);
    const std::string& prefix = writer.settings.FMountingHolePrefix;
    if (CountPlaceableHoles(platedMh) + CountPlaceableHoles(nonPlatedMh) == 0) {
        writer.reports.FErrorReportList.Add("No mounting hole was recognised: the board keeps its mounting holes");
        return 0;
    }
    const int existing = RemoveFreePadsByNamePrefix(writer.Board(), prefix, Removal::kCountOnly);
    const bool replace = existing > 0 && AskYesNo("There are " + std::to_string(existing) +
                                                  " Mounting Holes, do you want to delete them?");
    const ChangeBracket bracket;
    if (replace) {
        RemoveFreePadsByNamePrefix(writer.Board(), prefix);
    }
    int placed = 0;
    if (!platedMh.empty()) {
        placed += UpdateMountingHolesInVudedo(writer, platedMh, /*plated=*/true);
    }
    if (!nonPlatedMh.empty()) {
        placed += UpdateMountingHolesInVudedo(writer, nonPlatedMh, /*plated=*/false);
    }
    return placed;
}

bool IsMountingHoleName(std::string_view name) {
    const std::string upper = UpperCase(name);
    return upper.find("MTG") != std::string::npos || upper.find("MH") != std::string::npos;
}

void ExtractMountingHolesFromTopFaceList(const TShapeList& topFace, double targetScaleFactor,
                                         TBoardOutlineObjectList& platedMh, TBoardOutlineObjectList& nonPlatedMh) {
    for (int index = 1; index < topFace.Count(); ++index) {
        const TBoardOutlineObjectList& list = topFace[index];
        if (std::string_view(list.fListName) != "Holes" || !IsMountingHoleName(list.fAttributeName)) {
            continue;
        }
        TBoardOutlineObjectList scaled = list;
        ApplyFactor(scaled, 1.0 / targetScaleFactor);
        const bool plated = UpperCase(list.fAttributeName).find("NPTH") == std::string::npos;
        AddDataFromList(plated ? platedMh : nonPlatedMh, scaled);
    }
}

int GetMountingHolesFromTopFaceListAndSendToAd(const BoardWriter& writer, const TShapeList& topFace,
                                               double targetScaleFactor) {
    TBoardOutlineObjectList plated;
    TBoardOutlineObjectList nonPlated;
    ExtractMountingHolesFromTopFaceList(topFace, targetScaleFactor, plated, nonPlated);
    return SendMountingHolesToAd(writer, plated, nonPlated);
}

}  // namespace quorvel
