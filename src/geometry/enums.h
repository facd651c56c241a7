// The enumerations of the outline model. Their order is stored in files and relied on by range tests.
#pragma once

#include <cstdint>

namespace quorvel {

/// The kind of an outline element.
enum class TElementType : std::uint8_t {
    etLine,
    etArc,
    etCircle,
    etRectangle,
    etSquare,
    etOval,
    etSlot,
    etCircularPad,
    etRectangularPad,
    etOctagonalPad,
    etText,
    etHole,
    etCylinder,
    etSphere,
    etRoundedRectangle,
    etChampheredRectangle
};
using enum TElementType;

/// What an outline list stands for.
enum class TOutlineType : std::uint8_t {
    otBoardOutline,
    otBoardCutOut,
    otPlaceKeepout,
    otPlaceOutline,
    otRouteKeepout,
    otRouteOutline,
    otViaKeepout,
    otPlaceRegion,
    otBodyExtruded,
    otBodyCylinder,
    otBodySphere,
    otOtherOutline,
    otUnknown
};
using enum TOutlineType;

/// What a hole is for.
enum class TIdfHoleType : std::uint8_t { htIdfNONE, htIdfPin, htIdfVia, htIdfMounting, htIdfTooling, htIdfOther };
using enum TIdfHoleType;

/// Horizontal justification of a text.
enum class THorJust : std::uint8_t { hjLeft, hjCenter, hjRight };
using enum THorJust;

/// Vertical justification of a text.
enum class TVerJust : std::uint8_t { vjUpper, vjMiddle, vjLower };
using enum TVerJust;

/// The board feature that an outlining run turns into outlines.
enum class TOutliningAction : std::uint8_t {
    olALLSELECTED,
    olPADS,
    olTOPPADS,
    olBOTTOMPADS,
    olVIAS,
    olTOPVIAS,
    olBOTTOMVIAS,
    olTRACKS,
    olTOPTRACKS,
    olBOTTOMTRACKS,
    olOVERLAYS,
    olTOPOVERLAY,
    olBOTTOMOVERLAY,
    olOVERLAYTEXT,
    olTOPOVERLAYTEXT,
    olBOTTOMOVERLAYTEXT,
    olASSEMBLYLAYERGRAPHICS,
    olTOPASSEMBLYLAYERGRAPHICS,
    olBOTTOMASSEMBLYLAYERGRAPHICS,
    olASSEMBLYLAYERTEXT,
    olTOPASSEMBLYLAYERTEXT,
    olBOTTOMASSEMBLYLAYERTEXT,
    olPOLYGONS,
    olTOPPOLYGONS,
    olBOTTOMPOLYGONS,
    olASSEMBLYDATA,
    olTOPASSEMBLYDATA,
    olBOTTOMASSEMBLYDATA,
    olTOPASSEMBLYDATATEXT,
    olBOTTOMASSEMBLYDATATEXT,
    olPLANES,
    olTOPPLANES,
    olBOTTOMPLANES,
    olPADSPOURS,
    olSOLDERMASK,
    olTOPSOLDERMASK,
    olBOTTOMSOLDERMASK,
    olSOLDERMASKPOLYGONS,
    olNONE
};
using enum TOutliningAction;

/// The board data that an update from an assembly writes.
enum class TUpdateAction : std::uint8_t {
    uaBOARDOUTLINE,
    uaCUTOUTS,
    uaBOARDTHICKNESS,
    uaCOPPERTHICKNESS,
    uaROUTEOULINE,
    uaKEEPOUTS,
    uaHEIGHTRULES,
    uaPLATEDHOLES,
    uaNONPLATEDHOLES,
    uaPLATEDMTGHOLES,
    uaNONPLATEDMTGHOLES,
    uaVIAHOLES,
    uaOUTLINETOPPADS,
    uaOUTLINEBOTTOMPADS,
    uaOUTLINEVIAS,
    uaOUTLINETOPTRACKS,
    uaOUTLINEBOTTOMTRACKS,
    uaOUTLINETOPPOLYGONS,
    uaOUTLINEBOTTOMPOLYGONS,
    uaOUTLINETOPPLANES,
    uaOUTLINEBOTTOMPLANES,
    uaANYPCBFEATURE,
    uaOUTLINETOPSOLDERMASK,
    uaOUTLINEBOTTOMSOLDERMASK,
    uaOUTLINETOPSILKSCREEN,
    uaOUTLINEBOTTOMSILKSCREEN,
    uaOUTLINETOPSILKTEXT,
    uaOUTLINEBOTTOMSILKTEXT,
    uaOUTLINETOPASSEMBLYGRAPHICS,
    uaOUTLINEBOTTOMASSEMBLYGRAPHICS,
    uaOUTLINETOPASSEMBLYTEXT,
    uaOUTLINEBOTTOMASSEMBLYTEXT,
    uaNOACTION
};
using enum TUpdateAction;

}  // namespace quorvel
