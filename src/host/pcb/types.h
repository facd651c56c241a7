// The plain values of the editor's board interface. Lengths are TCoord, angles degrees counter-clockwise.
#pragma once

#include <cstdint>

#include "base/numbers.h"
#include "host/pcb/enum_set.h"

namespace quorvel {

/// The kind of a board object.
enum class TObjectId : std::uint8_t {
    eNoObject,
    eArcObject,
    ePadObject,
    eViaObject,
    eTrackObject,
    eTextObject,
    eFillObject,
    eConnectionObject,
    eNetObject,
    eComponentObject,
    ePolyObject,
    eRegionObject,
    eComponentBodyObject,
    eDimensionObject,
    eCoordinateObject,
    eClassObject,
    eRuleObject,
    eFromToObject,
    eDifferentialPairObject,
    eViolationObject,
    eEmbeddedObject,
    eEmbeddedBoardObject,
    eSplitPlaneObject,
    eTraceObject,
    eSpareViaObject,
    eBoardObject,
    eBoardOutlineObject
};
using enum TObjectId;

using TObjectSet = EnumSet<TObjectId, 32>;

inline const TObjectSet kAllObjects = TObjectSet::Range(eArcObject, eSplitPlaneObject);
inline const TObjectSet kTracksAndArcs = {eTrackObject, eArcObject};

/// What IPCB_Board::DispatchMessage tells a board about an object.
enum class BoardMessage : std::uint8_t {
    BeginModify = 1,
    Registration = 2,
    EndModify = 3,
    Repour = 10,  ///< A polygon's settings have changed.
};

/// Whether a board iterator also gives the members of components and polygons.
enum class TIterationMethod : std::uint8_t { eProcessAll, eProcessFree };
using enum TIterationMethod;

enum class TDimensionKind : std::uint8_t { eNoDimension };
using enum TDimensionKind;

enum class TObjectCreationMode : std::uint8_t { eCreate_Default };
using enum TObjectCreationMode;

/// The unit in which a board shows lengths.
enum class TUnit : std::uint8_t { eMetric, eImperial };
using enum TUnit;

/// The shape of a pad.
enum class TShape : std::uint8_t { eNoShape, eRounded, eRectangular, eOctagonal, eRoundedRectangular };
using enum TShape;

enum class THoleType : std::uint8_t { eRoundHole, eSquareHole, eSlotHole };
using enum THoleType;

enum class TPlaneConnectionStyle : std::uint8_t { ePlaneNoConnect, ePlaneReliefConnect, ePlaneDirectConnect };
using enum TPlaneConnectionStyle;

enum class TMaskExpansionMode : std::uint8_t {
    eMaskExpansionMode_NoMask,
    eMaskExpansionMode_Rule,
    eMaskExpansionMode_Manual
};
using enum TMaskExpansionMode;

enum class TRegionKind : std::uint8_t {
    eRegionKind_Copper,
    eRegionKind_Cutout,
    eRegionKind_NamedRegion,
    eRegionKind_BoardCutout
};
using enum TRegionKind;

enum class TPolygonType : std::uint8_t { eSignalLayerPolygon, eSplitPlanePolygon };
using enum TPolygonType;

enum class TPolyHatchStyle : std::uint8_t {
    ePolyHatch90,
    ePolyHatch45,
    ePolyVHatch,
    ePolyHHatch,
    ePolyNoHatch,
    ePolySolid
};
using enum TPolyHatchStyle;

enum class TPolygonRepourMode : std::uint8_t { eNeverRepour, eAlwaysRepour };
using enum TPolygonRepourMode;

enum class TPolySegmentType : std::uint8_t { ePolySegmentLine, ePolySegmentArc };
using enum TPolySegmentType;

enum class TComponentKind : std::uint8_t {
    eComponentKind_Standard,
    eComponentKind_Mechanical,
    eComponentKind_Graphical,
    eComponentKind_NetTie_BOM,
    eComponentKind_NetTie_NoBOM,
    eComponentKind_Standard_NoBOM,
    eComponentKind_Jumper
};
using enum TComponentKind;

/// A generic model stands for a model file.
enum class T3DModelType : std::uint8_t {
    e3DModelType_Extruded,
    e3DModelType_Generic,
    e3DModelType_Cylinder,
    e3DModelType_Sphere
};
using enum T3DModelType;

struct TCoordPoint {
    TCoord X = 0;
    TCoord Y = 0;

    bool operator==(const TCoordPoint&) const = default;
};

struct TCoordRect {
    TCoord Left = 0;
    TCoord Bottom = 0;
    TCoord Right = 0;
    TCoord Top = 0;

    bool operator==(const TCoordRect&) const = default;
};

/// One vertex of a polygon, room or board outline, and the edge from it to the next. An arc covers the angles
/// from Angle1 counter-clockwise to Angle2, whichever of its ends the vertex is.
struct TPolySegment {
    TPolySegmentType Kind = ePolySegmentLine;
    TCoord vx = 0;
    TCoord vy = 0;
    TCoord cx = 0;
    TCoord cy = 0;
    TCoord Radius = 0;
    double Angle1 = 0.0;
    double Angle2 = 0.0;

    bool operator==(const TPolySegment&) const = default;
};

/// To three decimals.
inline double CoordToMils(TCoord length) {
    return RoundHalfEven(length * 1e3 / kCoordsPerMil) / 1e3;
}

/// To five decimals.
inline double CoordToMMs(TCoord length) {
    constexpr double kMillimetresPerMil = 0.0254;
    return RoundHalfEven(length * kMillimetresPerMil * 1e5 / kCoordsPerMil) / 1e5;
}

}  // namespace quorvel
