// The designators of the records that share a text, given to each of them as one shared list.
#pragma once

#include "placement/list/placement_list.h"

namespace quorvel {

/// Sets `lists` of every record to the designators, in list order, of all records whose `keyOf` is the same, ignoring
/// case. The records of one key share one list; a record with an empty key gets none. Earlier lists are replaced.
void PopulateDesListsByKey(TIdfPartPlacementObjectList& list, const RecordKey& keyOf,
                           SharedLines TIdfPartPlacementObject::*lists);

/// By the part number into DesListByComment.
void PopulateDesListsByComment(TIdfPartPlacementObjectList& list);
/// By the footprint into DesListByFootprint.
void PopulateDesListsByFootprint(TIdfPartPlacementObjectList& list);

}  // namespace quorvel
