/*
 * Gathers the board's cut-out regions, fills in missing or repeated names and turns the regions
 * into shapes, which can then be cleaned, chained or fitted with arcs. GetNamedBoardCutoutShapes
 * is the step the later functions share: it sets the names on the regions before it copies them
 * into the lists, so a shape and its region carry the same name. Kind, name and layer stack decide
 * which regions count, and GetRegionsIf applies that choice for the gathering functions.
 */
#include "board/outline/cutouts.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <unordered_set>

#include "base/text/text.h"
#include "board/access/changes.h"
#include "board/access/gather.h"
#include "board/capture/contours.h"
#include "board/coordinates.h"
#include "board/outline/feature_names.h"
#include "geometry/arcs/fitting.h"
#include "geometry/assembly/shapes.h"
#include "geometry/list/deletion.h"
#include "geometry/list/moving.h"
#include "geometry/repair/gaps.h"
#include "host/pcb/areas.h"

namespace quorvel {
namespace {

constexpr char kRegionNamePrefix[] = "CutOut_";
// Used for names in the lists only; the prefix above goes into names written to the board.
constexpr char kShapeNamePrefix[] = "CutOuts_";

template <typename Predicate>
void GetRegionsIf(const BoardPtr& board, TRegionKind kind, PrimitiveList& regions, Predicate wanted) {
    for (const RegionPtr& region :
         ObjectsAs<IPCB_Region>(GetBoardObjectsByObjectAndLayerSet(board, {eRegionObject}, kAllLayers))) {
        if (region->GetState_Kind() == kind && wanted(region)) {
            regions.Add(region);
        }
    }
}

// The layer stack itself is not used: reading it without an exception is the answer. A region that
// is no board region has none.
bool HasLayerStack(const RegionPtr& region) {
    const BoardRegionPtr boardRegion = As<IPCB_BoardRegion>(region);
    if (!boardRegion) {
        return false;
    }
    try {
        boardRegion->LayerStack();
        return true;
    } catch (const std::exception&) {
        return false;  // The editor has no other way to say so.
    }
}

void GiveUniqueNames(const PrimitiveList& regions) {
    // Repeated names are emptied first, so one loop serves both cases: "Slot", "slot" and a
    // nameless region end as "Slot", "CutOut_1" and "CutOut_2". The namer must know the names that
    // are kept before it hands out any.
    TStringList names;
    ClearDuplicateRegionNames(regions, names);
    TRestoreFeatureName namer(kRegionNamePrefix);
    namer.PopulatePreExistingNamesList(names);
    for (const RegionPtr& region : ObjectsAs<IPCB_Region>(regions)) {
        if (region->GetState_Name().empty()) {
            region->SetState_Name(namer.GetNextRestoredFeatureName());
        }
    }
}

}  // namespace

bool IsRigidFlexRegionName(std::string_view name) {
    // A mark counts inside a longer word too: "Flexible slot" is taken for a part.
    constexpr std::array kMarks = {"DEFAULT", "STACK", "RIGID", "FLEX"};
    return std::ranges::any_of(kMarks, [name](const char* mark) { return ContainsText(name, mark); });
}

void GetRegionsOfKind(const BoardPtr& board, TRegionKind kind, PrimitiveList& regions) {
    GetRegionsIf(board, kind, regions, [](const RegionPtr&) { return true; });
}

void GetBoardCutoutRegions(const BoardPtr& board, PrimitiveList& regions) {
    GetRegionsIf(board, eRegionKind_BoardCutout, regions,
                 [](const RegionPtr& region) { return !IsRigidFlexRegionName(region->GetState_Name()); });
}

void GetBoardRegionsWithLayerStack(const BoardPtr& board, PrimitiveList& regions) {
    GetRegionsIf(board, eRegionKind_BoardCutout, regions, HasLayerStack);
}

void RegionsToOutlineLists(const PrimitiveList& objects, TShapeList& shapes) {
    for (const RegionPtr& region : ObjectsAs<IPCB_Region>(objects)) {
        TBoardOutlineObjectList shape;
        AddRegionToOutlineList(*region, shape);
        shape.fListName = region->GetState_Name();
        shape.fSolderMaskExpansion = region->GetState_SolderMaskExpansion();
        shapes.Add(std::move(shape));
    }
}

void ClearDuplicateRegionNames(const PrimitiveList& objects, TStringList& names) {
    // Compared in upper case, while `names` keeps the spelling found. Names the caller passes in
    // count as taken, so even the first region can lose its name to them.
    std::unordered_set<std::string> taken;
    for (const std::string& name : names) {
        taken.insert(UpperCase(name));
    }
    const ChangeBracket bracket;
    for (const RegionPtr& region : ObjectsAs<IPCB_Region>(objects)) {
        const std::string name = region->GetState_Name();
        if (name.empty()) {
            continue;
        }
        if (taken.insert(UpperCase(name)).second) {
            names.Add(name);
        } else {
            const ModifyScope modifying(region);
            region->SetState_Name("");
        }
    }
}

bool CleanShapeLists(TShapeList& shapes, double tolerance, bool linesToArcs) {
    bool cleaned = false;
    for (TBoardOutlineObjectList& shape : shapes) {
        DeleteZeroLengthLines(shape, tolerance);
        cleaned = ReCalculateEndPoints(shape, tolerance) && (!linesToArcs || LinesToArcs(shape, tolerance));
    }
    return cleaned;
}

void GetNamedBoardCutoutShapes(const BoardPtr& board, TShapeList& shapes) {
    PrimitiveList regions;
    GetBoardCutoutRegions(board, regions);
    GiveUniqueNames(regions);
    RegionsToOutlineLists(regions, shapes);
}

void GetBoardCutoutOutlineList(const BoardPtr& board, TBoardOutlineObjectList& list) {
    TShapeList shapes;
    GetNamedBoardCutoutShapes(board, shapes);
    AddObjectListsToList(list, shapes);
}

bool GetCleanedCutoutShapes(const BoardPtr& board, double tolerance, bool linesToArcs, TShapeList& shapes) {
    // Collected in a list of its own, so that shapes the caller already has are not cleaned again.
    TShapeList cutouts;
    GetNamedBoardCutoutShapes(board, cutouts);
    for (TBoardOutlineObjectList& cutout : cutouts) {
        DeleteZeroLengthLines(cutout, tolerance);
        if (linesToArcs) {
            LinesToArcs(cutout, tolerance);
        } else {
            MakeShapeExt(cutout, tolerance);
        }
    }
    shapes.Append(std::move(cutouts));
    return true;
}

bool GetBoardCutoutShapes(const BoardPtr& board, double tolerance, CutoutOptions options, TShapeList& shapes) {
    GetNamedBoardCutoutShapes(board, shapes);
    if (shapes.empty()) {
        return true;
    }
    // The regions gathered above have no such names, so this drops entries that were in `shapes`
    // before the call.
    shapes.DeleteIf([](const TBoardOutlineObjectList& shape) { return IsRigidFlexRegionName(shape.fListName); });
    if (!CleanShapeLists(shapes, tolerance, options.linesToArcs)) {
        return false;
    }
    if (options.nameAndOffset) {
        // The number is the position in the whole list: an unnamed shape in third place becomes
        // "CutOuts_3". The origin is taken off all shapes, so those passed in must still be in
        // board coordinates.
        for (int i = 0; i < shapes.Count(); ++i) {
            if (shapes[i].fListName.empty()) {
                shapes[i].fListName = kShapeNamePrefix + std::to_string(i + 1);
            }
            MakeRelativeToOrigin(board, shapes[i]);
        }
    }
    return true;
}

}  // namespace quorvel
