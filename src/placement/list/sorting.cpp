#include "placement/list/sorting.h"

#include "base/natural_order.h"
#include "base/paths.h"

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
    list.StableSort([&](const Record& a, const Record& b) {
        return CompareAlphaNumeric(SortKey(a, method), SortKey(b, method)) < 0;
    });
}

void SortBydesignatorComplex(TIdfPartPlacementObjectList& list) {
    list.StableSort([](const Record& a, const Record& b) { return PrecedesAlphaNumeric(a.Des, b.Des); });
}

}  // namespace quorvel
