/*
 * Writes placement-record heights to board components, and gathers hole lists for their copper
 * plating. The height update walks the records twice: the first pass refuses the whole list over a
 * single bad height, the second writes the heights that differ. Keeping the passes apart means a
 * refusal comes before the change bracket opens. The plating function shares no state with this
 * and leaves the shapes to CreatePlatingInserts.
 */
#include "placement/update/rules/component_heights.h"

#include <cmath>
#include <limits>

#include "board/access/changes.h"
#include "geometry/list/moving.h"
#include "geometry/shapes/expansion.h"
#include "host/client/status_bar.h"
#include "host/pcb/pcb.h"

namespace quorvel {
namespace {

constexpr int kThroughHoleLists = 5;

bool HeightFits(double height) {
    return std::isfinite(height) && std::abs(height) <= std::numeric_limits<TCoord>::max();
}

/// Nothing when the component keeps its height.
std::optional<TCoord> NewHeight(const TPartPlacementObject& record) {
    const TCoord now = record.fComp->GetState_Height();
    // Both tests are exact. A component at 0 with a record of 100000.0 gives nothing, while one at
    // 50000 with the same record goes on to be compared.
    if (now == 0 && record.Height == kPlacementDefaultHeight) {
        return std::nullopt;
    }
    const TCoord wanted = RoundToCoord(record.Height);
    // The comparison is made after rounding, so a difference that rounding removes causes no
    // modify message.
    return wanted == now ? std::nullopt : std::optional(wanted);
}

}  // namespace

bool UpdateComponentHeightsFromPlaceList(const TPartPlacementObjectList& records, Board3DReports& reports) {
    for (const TPartPlacementObject& record : records) {
        // A record without a component is skipped here as in the second pass, so its height cannot
        // block the others.
        if (record.fComp && !HeightFits(record.Height)) {
            reports.FErrorReportList.Add("Component heights not written: the height of " + record.Des +
                                         " is not finite or out of range");
            return false;
        }
    }
    const ProgressScope progress("Updating Heights", records.Count());
    const ChangeBracket bracket;
    for (const TPartPlacementObject& record : records) {
        if (record.fComp) {
            if (const std::optional<TCoord> height = NewHeight(record)) {
                const ModifyScope modify(record.fComp);
                record.fComp->SetState_Height(*height);
            }
        }
        progress.Step();
    }
    return true;
}

void UpdateComponentsFromPlaceList(const TPartPlacementObjectList& records) {
    for ([[maybe_unused]] const TPartPlacementObject& record : records) {
    }
}

void GetPlatingInsertGeometry(const TMultiLayerObjectList& stack, int slotIndex, double copperThickness,
                              double tolerance, TShapeList& lists) {
    // The loop below reads index 4 without a test of its own and relies on this count.
    if (stack.fThroughHoles.Count() != kThroughHoleLists) {
        return;
    }
    TBoardOutlineObjectList holes;
    for (const int index : {0, 2, 4}) {
        AddDataFromList(holes, stack.fThroughHoles[index]);
    }
    AddDataFromList(holes, stack.GetLayerRecord(slotIndex).fBlindOrBuriedViaHoles);
    CreatePlatingInserts(holes, copperThickness, tolerance, lists);
}

}  // namespace quorvel
