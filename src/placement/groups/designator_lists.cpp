/*
 * Groups the records by a key, ignoring case, and gives all records of a group one shared list of
 * their designators, which is filled before it is handed out.
 */
#include "placement/groups/designator_lists.h"

#include "placement/list/placement_index.h"

namespace quorvel {

void PopulateDesListsByKey(TIdfPartPlacementObjectList& list, const RecordKey& keyOf,
                           SharedLines TIdfPartPlacementObject::*lists) {
    const PlacementIndex byKey(list, keyOf, KeyMatch::kIgnoringCase);
    const int firstWithout = byKey.Find("");
    for (const std::vector<int>& group : byKey.Groups()) {
        SharedLines designators;
        // The group of empty keys is known by its first record. Its list stays empty but is still
        // assigned below, which replaces an earlier one.
        if (group.front() != firstWithout) {
            for (const int index : group) {
                designators.Add(list.GetPartRecord(index).Des);
            }
        }
        for (const int index : group) {
            list.GetPartRecord(index).*lists = designators;
        }
    }
}

void PopulateDesListsByComment(TIdfPartPlacementObjectList& list) {
    PopulateDesListsByKey(list, &TIdfPartPlacementObject::Comment, &TIdfPartPlacementObject::DesListByComment);
}

void PopulateDesListsByFootprint(TIdfPartPlacementObjectList& list) {
    PopulateDesListsByKey(list, &TIdfPartPlacementObject::Footprint, &TIdfPartPlacementObject::DesListByFootprint);
}

}  // namespace quorvel
