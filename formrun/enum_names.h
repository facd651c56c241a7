// The names of the enumerations that quorvel-form reads as arguments and writes into --lists, in the order of
// their values.
#pragma once

#include <span>
#include <string_view>

#include "geometry/enums.h"

namespace quorvel::formrun {

// NameOf looks a name up by value, so 1 gives "etArc". A value inserted in the middle of the
// enumeration needs its name at the same place here.
inline constexpr std::string_view kElementTypeNames[] = {
    "etLine",     "etArc",         "etCircle",           "etRectangle",          "etSquare", "etOval",
    "etSlot",     "etCircularPad", "etRectangularPad",   "etOctagonalPad",       "etText",   "etHole",
    "etCylinder", "etSphere",      "etRoundedRectangle", "etChampheredRectangle"};

// otUnknown has to stay last, since the assertion below derives the expected size from it.
inline constexpr std::string_view kOutlineTypeNames[] = {
    "otBoardOutline", "otBoardCutOut",  "otPlaceKeepout", "otPlaceOutline", "otRouteKeepout",
    "otRouteOutline", "otViaKeepout",   "otPlaceRegion",  "otBodyExtruded", "otBodyCylinder",
    "otBodySphere",   "otOtherOutline", "otUnknown"};

// The lists file carries these texts as they stand, so a changed spelling changes what its readers
// find.
inline constexpr std::string_view kIdfHoleTypeNames[] = {"htIdfNONE",     "htIdfPin",     "htIdfVia",
                                                         "htIdfMounting", "htIdfTooling", "htIdfOther"};

// Where such a table serves as a parameter's names, ReadChoice returns the position of the match:
// "olPADS" becomes 1 and "olNONE" 38.
inline constexpr std::string_view kOutliningActionNames[] = {
    "olALLSELECTED",
    "olPADS",
    "olTOPPADS",
    "olBOTTOMPADS",
    "olVIAS",
    "olTOPVIAS",
    "olBOTTOMVIAS",
    "olTRACKS",
    "olTOPTRACKS",
    "olBOTTOMTRACKS",
    "olOVERLAYS",
    "olTOPOVERLAY",
    "olBOTTOMOVERLAY",
    "olOVERLAYTEXT",
    "olTOPOVERLAYTEXT",
    "olBOTTOMOVERLAYTEXT",
    "olASSEMBLYLAYERGRAPHICS",
    "olTOPASSEMBLYLAYERGRAPHICS",
    "olBOTTOMASSEMBLYLAYERGRAPHICS",
    "olASSEMBLYLAYERTEXT",
    "olTOPASSEMBLYLAYERTEXT",
    "olBOTTOMASSEMBLYLAYERTEXT",
    "olPOLYGONS",
    "olTOPPOLYGONS",
    "olBOTTOMPOLYGONS",
    "olASSEMBLYDATA",
    "olTOPASSEMBLYDATA",
    "olBOTTOMASSEMBLYDATA",
    "olTOPASSEMBLYDATATEXT",
    "olBOTTOMASSEMBLYDATATEXT",
    "olPLANES",
    "olTOPPLANES",
    "olBOTTOMPLANES",
    "olPADSPOURS",
    "olSOLDERMASK",
    "olTOPSOLDERMASK",
    "olBOTTOMSOLDERMASK",
    "olSOLDERMASKPOLYGONS",
    "olNONE",
};

// A value added to the enumeration behind uaNOACTION would still pass the assertion, and NameOf
// would then give "?" for it.
inline constexpr std::string_view kUpdateActionNames[] = {
    "uaBOARDOUTLINE",
    "uaCUTOUTS",
    "uaBOARDTHICKNESS",
    "uaCOPPERTHICKNESS",
    "uaROUTEOULINE",
    "uaKEEPOUTS",
    "uaHEIGHTRULES",
    "uaPLATEDHOLES",
    "uaNONPLATEDHOLES",
    "uaPLATEDMTGHOLES",
    "uaNONPLATEDMTGHOLES",
    "uaVIAHOLES",
    "uaOUTLINETOPPADS",
    "uaOUTLINEBOTTOMPADS",
    "uaOUTLINEVIAS",
    "uaOUTLINETOPTRACKS",
    "uaOUTLINEBOTTOMTRACKS",
    "uaOUTLINETOPPOLYGONS",
    "uaOUTLINEBOTTOMPOLYGONS",
    "uaOUTLINETOPPLANES",
    "uaOUTLINEBOTTOMPLANES",
    "uaANYPCBFEATURE",
    "uaOUTLINETOPSOLDERMASK",
    "uaOUTLINEBOTTOMSOLDERMASK",
    "uaOUTLINETOPSILKSCREEN",
    "uaOUTLINEBOTTOMSILKSCREEN",
    "uaOUTLINETOPSILKTEXT",
    "uaOUTLINEBOTTOMSILKTEXT",
    "uaOUTLINETOPASSEMBLYGRAPHICS",
    "uaOUTLINEBOTTOMASSEMBLYGRAPHICS",
    "uaOUTLINETOPASSEMBLYTEXT",
    "uaOUTLINEBOTTOMASSEMBLYTEXT",
    "uaNOACTION",
};

// The last value plus one must equal the number of names, which holds while the values start at 0
// and leave no gaps. A missing or surplus name stops the build, but two names that have changed
// places do not, so the order has to be checked by eye.
static_assert(std::size(kElementTypeNames) == static_cast<std::size_t>(etChampheredRectangle) + 1);
static_assert(std::size(kOutlineTypeNames) == static_cast<std::size_t>(otUnknown) + 1);
static_assert(std::size(kIdfHoleTypeNames) == static_cast<std::size_t>(htIdfOther) + 1);
static_assert(std::size(kOutliningActionNames) == static_cast<std::size_t>(olNONE) + 1);
static_assert(std::size(kUpdateActionNames) == static_cast<std::size_t>(uaNOACTION) + 1);

/// The name of a value of one of these enumerations.
template <typename Enum, std::size_t size>
std::string_view NameOf(const std::string_view (&names)[size], Enum value) {
    // The bound is deduced from the array, so no caller passes it. A negative value becomes a huge
    // index through the unsigned conversion and ends in "?", just as one past the end does.
    const auto index = static_cast<std::size_t>(value);
    return index < size ? names[index] : std::string_view("?");
}

}  // namespace quorvel::formrun
