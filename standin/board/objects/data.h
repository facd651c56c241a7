// The state of each kind of board object, as plain values. Lengths are editor units, angles degrees.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/text/shared_text.h"
#include "host/pcb/pcb.h"

namespace quorvel::standin {

/// A closed polygon; the first point is not repeated.
using Ring = std::vector<TCoordPoint>;
using Segments = std::vector<TPolySegment>;

/// What every object has.
struct CommonData {
    TV7_Layer layer = eV6_TopLayer;
    TCoord maskExpansion = 0;
    TMaskExpansionMode maskExpansionMode = eMaskExpansionMode_Rule;
    bool selected = false;
    bool moveable = true;
    bool keepout = false;
    bool teardrop = false;
    NetPtr net;
    /// Empty until somebody asks for it.
    SharedText uniqueId;

    bool operator==(const CommonData&) const = default;
};

struct TrackData {
    TCoord x1 = 0;
    TCoord y1 = 0;
    TCoord x2 = 0;
    TCoord y2 = 0;
    TCoord width = 10 * kCoordsPerMil;
};

struct ArcData {
    TCoord x = 0;
    TCoord y = 0;
    TCoord radius = 0;
    double start = 0.0;
    double end = 360.0;
    TCoord width = 10 * kCoordsPerMil;
};

struct FillData {
    TCoord x1 = 0;
    TCoord y1 = 0;
    TCoord x2 = 0;
    TCoord y2 = 0;
    double rotation = 0.0;
};

/// The location is the lower left corner of the text. It is mirrored about that point, left to right, then turned.
struct TextData {
    TCoord x = 0;
    TCoord y = 0;
    TCoord size = 60 * kCoordsPerMil;  ///< The height of a stroke font's capitals, or of a TrueType font's cell.
    TCoord width = 8 * kCoordsPerMil;
    double rotation = 0.0;
    std::string text;
    bool mirror = false;
    int fontId = 1;
    bool trueType = false;
    std::string fontName = "Arial";
    bool bold = false;
    bool italic = false;
    bool inverted = false;
    TCoord invertedBorder = 0;

    bool operator==(const TextData&) const = default;
};

/// How a pad or via meets the internal planes.
struct PlaneData {
    /// A plane that is not listed is not connected.
    std::map<TV7_Layer, TPlaneConnectionStyle> connections;
    TCoord clearance = 20 * kCoordsPerMil;
    TCoord reliefExpansion = 20 * kCoordsPerMil;
    TCoord reliefAirGap = 10 * kCoordsPerMil;
    TCoord reliefConductorWidth = 10 * kCoordsPerMil;
    int reliefEntries = 4;

    bool operator==(const PlaneData&) const = default;
};

/// A pad's copper on one layer.
struct PadCopper {
    TShape shape = eRounded;
    TCoord width = 60 * kCoordsPerMil;
    TCoord height = 60 * kCoordsPerMil;
    /// Of a rounded rectangle; without one, a quarter of the smaller size.
    std::optional<TCoord> cornerRadius;
    TCoordPoint offset;

    bool operator==(const PadCopper&) const = default;
};

struct PadData {
    std::string name;
    TCoord x = 0;
    TCoord y = 0;
    double rotation = 0.0;
    PadCopper top;
    /// The layers whose copper is not `top`. After a change of sides the top layer itself can be one.
    std::map<TV7_Layer, PadCopper> apart;
    TCoord hole = 0;
    THoleType holeType = eRoundHole;
    TCoord holeWidth = 0;
    double holeRotation = 0.0;
    bool plated = true;
    PlaneData planes;
    /// The solder mask covers it on that side.
    bool tentingTop = false;
    bool tentingBottom = false;

    const PadCopper& On(TV7_Layer layer) const {
        const auto found = apart.find(layer);
        return found == apart.end() ? top : found->second;
    }
    PadCopper& On(TV7_Layer layer) { return apart.contains(layer) ? apart.at(layer) : top; }

    /// Along the hole's x axis. A round hole, and one that was given no width, is as wide as its size.
    TCoord HoleWidth() const { return holeType != eRoundHole && holeWidth > 0 ? holeWidth : hole; }
};

struct ViaData {
    TCoord x = 0;
    TCoord y = 0;
    TCoord size = 50 * kCoordsPerMil;
    TCoord hole = 28 * kCoordsPerMil;
    TV7_Layer startLayer = eV6_TopLayer;
    TV7_Layer stopLayer = eV6_BottomLayer;
    /// The layers on which its size is not `size`.
    std::map<TV7_Layer, TCoord> apart;
    PlaneData planes;
    bool tentingTop = false;
    bool tentingBottom = false;
};

struct RegionData {
    Ring contour;
    std::vector<Ring> holes;
    TRegionKind kind = eRegionKind_Copper;
    SharedText name;
    /// The name of the board's stack or of a sub-stack makes it a rigid or flexible part of the board.
    SharedText stack;
};

/// Of polygons, split planes and the board outline.
struct PolygonData {
    TCoord x = 0;
    TCoord y = 0;
    Segments outline;
    TPolygonType type = eSignalLayerPolygon;
    TPolyHatchStyle hatch = ePolySolid;
    bool removeDead = false;
    bool useOctagons = false;
    bool pourOver = false;
    bool primitiveLock = true;
    TCoord grid = 20 * kCoordsPerMil;
    TCoord trackSize = 8 * kCoordsPerMil;
    TCoord minTrack = 3 * kCoordsPerMil;
    TCoord neckWidthThreshold = 5 * kCoordsPerMil;
    TCoord arcApproximation = kCoordsPerMil / 2;
    double islandAreaThreshold = 0.0;

    bool operator==(const PolygonData&) const = default;
};

struct DimensionData {
    TCoord x = 0;
    TCoord y = 0;
};

struct ComponentData {
    TCoord x = 0;
    TCoord y = 0;
    double rotation = 0.0;
    std::string pattern;
    std::string description;
    TComponentKind kind = eComponentKind_Standard;
    bool nameOn = true;
    bool commentOn = false;
    TCoord height = 0;
    std::string libReference;
    std::string sourceUniqueId;
    std::string defaultModel;
};

struct FootprintData {
    TCoord x = 0;
    TCoord y = 0;
    std::string pattern;
};

struct ModelData {
    T3DModelType type = e3DModelType_Generic;
    ModelPlacement placement;
    TCoordPoint origin;
    TColor colour = 0;
    TCoord minZ = 0;  ///< Of an extruded model.
    TCoord maxZ = 0;
    TCoord radius = 0;  ///< Of a cylinder or sphere.
    TCoord height = 0;
    std::string fileName;  ///< Of a generic model.
    Bytes file;
    bool embedded = true;
};

struct BodyData {
    Ring contour;
    std::string identifier;
    std::string name;
    TRegionKind kind = eRegionKind_Copper;
    TCoord overallHeight = 0;
    TCoord standoffHeight = 0;
    TColor colour = 0x808080;
    double opacity = 1.0;
};

struct NetData {
    std::string name;
};

/// Each kind of rule uses the first fields and its own.
struct RuleData {
    TRuleKind kind = eRule_Clearance;
    std::string name;
    std::string comment;
    std::string scope1 = "All";
    std::string scope2 = "All";
    TNetScope netScope = eNetScope_AnyNet;
    TRuleLayerKind layerKind = eRuleLayerKind_SameLayer;

    TCoord gap = 10 * kCoordsPerMil;

    TConfinementStyle confinement = eConfineIn;
    Segments outline;

    TCoord minHeight = 0;
    TCoord maxHeight = 0;
    TCoord preferredHeight = 0;

    // A layer that is not listed has 0.
    std::map<TV7_Layer, TCoord> minGaps;
    std::map<TV7_Layer, TCoord> maxGaps;
    std::map<TV7_Layer, TCoord> preferredGaps;
    std::map<TV7_Layer, TCoord> preferredWidths;
};

}  // namespace quorvel::standin
