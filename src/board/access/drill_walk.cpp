/*
 * The constructor walks the board once, puts vias in one list and hands pads to AddPad, which
 * records prefix and selection and updates two flags for the whole walk. The list methods then
 * filter those records without touching the board's iterator again. Hole size and plating are
 * still read from the pad when a list is asked for.
 */
#include "board/access/drill_walk.h"

#include <utility>

#include "board/access/gather.h"
#include "board/access/names.h"
#include "board/access/selection.h"
#include "host/pcb/pcb.h"

namespace quorvel {

DrillWalk::DrillWalk(const BoardPtr& board, std::string_view prefix) : prefix_(prefix) {
    for (const PrimitivePtr& object : GetBoardObjectsByObjectAndLayerSet(board, {ePadObject, eViaObject}, kAllLayers)) {
        if (object->GetState_ObjectID() == eViaObject) {
            vias_.Add(object);
        } else if (PadPtr pad = As<IPCB_Pad>(object)) {
            AddPad(std::move(pad));
        }
    }
}

/// The selection tests are those of ListHasPadWithNamePrefix: a pad of another prefix also counts when its name is
/// too short to have one.
void DrillWalk::AddPad(PadPtr pad) {
    const std::string own = GetPadNamePrefix(*pad, prefix_);
    const bool hasPrefix = own == prefix_;
    const bool selected = IsPrimitiveSelectedForCopy(*pad);
    prefixSelected_ = prefixSelected_ || (selected && hasPrefix);
    otherSelected_ = otherSelected_ || (selected && (!hasPrefix || own.empty()));
    // The pad is moved last because the lines above still read it. The flags are complete only
    // after the final pad, so each entry keeps its own `selected` and the lists decide later.
    pads_.push_back({std::move(pad), hasPrefix, selected});
}

List<PadPtr> DrillWalk::DrilledPadsByNamePrefix() const {
    List<PadPtr> found;
    for (const PadEntry& entry : pads_) {
        // One selected pad of the prefix narrows the list to selected ones, even if that pad has
        // no hole and drops out itself.
        if (entry.hasPrefix && (!prefixSelected_ || entry.selected) && entry.pad->GetState_HoleSize() > 0) {
            found.Add(entry.pad);
        }
    }
    return found;
}

List<PadPtr> DrillWalk::PadsWithOtherNamePrefixAndPlating(bool plated) const {
    List<PadPtr> found;
    for (const PadEntry& entry : pads_) {
        if (!entry.hasPrefix && (!otherSelected_ || entry.selected) && entry.pad->GetState_Plated() == plated) {
            found.Add(entry.pad);
        }
    }
    return found;
}

}  // namespace quorvel
