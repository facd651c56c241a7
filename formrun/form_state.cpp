#include "formrun/form_state.h"

namespace quorvel::formrun {
namespace {

PlacementRecords Records(const TPartPlacementObjectList& list) {
    PlacementRecords records;
    for (const TPartPlacementObject& record : list) {
        records.push_back(record);
    }
    return records;
}

}  // namespace

void KeepFormState(const TCommonPcb3DFormAdV8& form, KeptLists& kept) {
    if (const TPartPlacementObjectList& records = form.placement.FPartPlacementList; records.Count() > 0) {
        kept.Keep("FPartPlacementList", Records(records));
    }
}

}  // namespace quorvel::formrun
