#include "placement/list/sorting.h"

#include <string>
#include <vector>

#include "base/paths.h"
#include "base/text/natural_order.h"

namespace quorvel {
namespace {

using Record = TIdfPartPlacementObject;

std::string SortKey(const Record& record, TSortMethod method) {
    switch (method) {
    case smDESIGNATOR: return record.Des;
    case smIDFPACKAGENAME: return record.PackageName;
    case smIDFPARTNUMBER: return record.Comment;
    case smPARTNAME: return ExtractFileName(record.ActualPart);
    case smFOOTPRINT: return record.Footprint;
    case smNONE: break;
    }
    return {};
}

}  // namespace

void SortListAlphaNumeric(TIdfPartPlacementObjectList& list, TSortMethod method) {
    // Each record is read once, and each key cut once rather than at every comparison.
    std::vector<std::string> keys;
    keys.reserve(static_cast<std::size_t>(list.Count()));
    for (const Record& record : list) {
        keys.push_back(SortKey(record, method));
    }
    list.Reorder(StableOrderAlphaNumeric(keys));
}

void SortBydesignatorComplex(TIdfPartPlacementObjectList& list) {
    list.StableSort(&Record::Des, PrecedesAlphaNumeric);
}

}  // namespace quorvel
