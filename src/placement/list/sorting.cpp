#include "placement/list/sorting.h"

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
    list.StableSort([&](const Record& record) { return SortKey(record, method); },
                    [](std::string_view a, std::string_view b) { return CompareAlphaNumeric(a, b) < 0; });
}

void SortBydesignatorComplex(TIdfPartPlacementObjectList& list) {
    list.StableSort(&Record::Des, PrecedesAlphaNumeric);
}

}  // namespace quorvel
