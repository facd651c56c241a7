// Sorting a placement list in natural order, R2 before R10. Records with equal keys keep their order.
#pragma once

#include <cstdint>

#include "placement/list/placement_list.h"

namespace quorvel {

/// The part number is the comment, and the part name is that of the actual part's file, without its folder.
enum class TSortMethod : std::uint8_t {
    smNONE,
    smDESIGNATOR,
    smIDFPACKAGENAME,
    smIDFPARTNUMBER,
    smPARTNAME,
    smFOOTPRINT
};
using enum TSortMethod;

void SortListAlphaNumeric(TIdfPartPlacementObjectList& list, TSortMethod method);

inline void SortByDesignator(TIdfPartPlacementObjectList& list) {
    SortListAlphaNumeric(list, smDESIGNATOR);
}

inline void SortByPackageName(TIdfPartPlacementObjectList& list) {
    SortListAlphaNumeric(list, smIDFPACKAGENAME);
}

inline void SortByIdfPartNumber(TIdfPartPlacementObjectList& list) {
    SortListAlphaNumeric(list, smIDFPARTNUMBER);
}

inline void SortByPartName(TIdfPartPlacementObjectList& list) {
    SortListAlphaNumeric(list, smPARTNAME);
}

inline void SortByFootprint(TIdfPartPlacementObjectList& list) {
    SortListAlphaNumeric(list, smFOOTPRINT);
}

/// As SortByDesignator, but by PrecedesAlphaNumeric, which also orders R01 and R1.
void SortBydesignatorComplex(TIdfPartPlacementObjectList& list);

}  // namespace quorvel
