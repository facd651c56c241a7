/*
 * Takes the parts of a group from one pose to another by way of each point's place in the group's
 * own frame. The CarryData functions pass their points to Carrier in a fixed order, and
 * Destination pairs them with the anchors by that order alone. Changing the order in which a kind
 * hands over its points therefore loses their exact places. A trial computes the same
 * destinations, and so throws the same range errors, but leaves the parts as they are.
 */
#include "standin/board/shapes/carrier.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace quorvel::standin {
namespace {

/// Carried angles keep nine decimals, so that turning there and back gives the very same number.
constexpr double kAngleSteps = 1e9;

constexpr std::array<std::pair<TV6_Layer, TV6_Layer>, 4> kOppositeLayers = {{{eV6_TopLayer, eV6_BottomLayer},
                                                                             {eV6_TopOverlay, eV6_BottomOverlay},
                                                                             {eV6_TopPaste, eV6_BottomPaste},
                                                                             {eV6_TopSolder, eV6_BottomSolder}}};

/// The lowest coordinate has no opposite, and gets the highest.
void MirrorOffset(PadCopper& copper) {
    copper.offset.Y = -std::max(copper.offset.Y, -std::numeric_limits<TCoord>::max());
}

void CarryRing(Ring& ring, Carrier& carrier) {
    for (TCoordPoint& point : ring) {
        carrier.CarryPoint(point.X, point.Y);
    }
}

template <typename Value>
void CarryLayers(std::map<TV7_Layer, Value>& values, const Carrier& carrier) {
    // A second map is needed because top and bottom may both be present: {top: 50, bottom: 60}
    // becomes {bottom: 50, top: 60}. In place, one entry would meet the other's key.
    std::map<TV7_Layer, Value> carried;
    for (const auto& entry : values) {
        TV7_Layer layer = entry.first;
        carrier.CarryLayer(layer);
        carried.emplace(layer, entry.second);
    }
    values = std::move(carried);
}

}  // namespace

TCoordPoint Carrier::Destination(TCoordPoint point) {
    // An anchor counts only while the point still lies where it was last put. A point changed
    // since then, or a new one, gets its local place worked out afresh. The anchors are written in
    // a trial as in a real run.
    const bool known = next_ < anchors_.size() && anchors_[next_].rounded == point;
    if (next_ == anchors_.size()) {
        anchors_.emplace_back();
    }
    Anchor& anchor = anchors_[next_++];
    // Mirroring undoes itself, so one function serves the way into the frame and the way out.
    const auto mirrored = [](Vec offset, const Pose& pose) { return pose.flipped ? Vec{offset.x, -offset.y} : offset; };
    if (!known) {
        anchor.local = mirrored(Turned(ToVec(point) - ToVec(from_.location), -from_.rotation), from_);
    }
    // With the group at (100, 0), a point at (105, 0) turned by 45 degrees goes to (104, 4).
    // Turning back from there would give 5.66 and so (106, 0), but the anchor still holds (5, 0).
    // The offset is rounded before the location is added, so that it rounds alike wherever the
    // group stands.
    anchor.rounded = Rounded(ToVec(to_.location) + ToVec(Rounded(Turned(mirrored(anchor.local, to_), to_.rotation))));
    return anchor.rounded;
}

void Carrier::CarryPoint(TCoord& x, TCoord& y) {
    Put(x, y, Destination({x, y}));
}

void Carrier::Put(TCoord& x, TCoord& y, TCoordPoint point) const {
    if (run_ == Run::Real) {
        x = point.X;
        y = point.Y;
    }
}

void Carrier::CarryAngle(double& degrees, double offset) const {
    // A plain move leaves the angle untouched, without even bringing it into the normal range.
    if (Turns()) {
        const double own = degrees - from_.rotation;
        const double carried = NormalAngle(to_.rotation + (Flips() ? -own : own) + offset);
        // Rounding can lift an angle just below 360 to 360 itself, which the second NormalAngle
        // takes back to 0.
        degrees = NormalAngle(RoundHalfEven(carried * kAngleSteps) / kAngleSteps);
    }
}

void Carrier::CarryArc(double& start, double& end) const {
    // A full circle looks the same after a turn, and carrying its angles would lose it: 0 to 360
    // turned by 90 would become 90 to 90.
    if (!Turns() || SweepOf({.start = start, .end = end}) == kFullTurn) {
        return;
    }
    CarryAngle(start);
    CarryAngle(end);
    if (Flips()) {
        // A mirrored arc runs the other way. From 10 to 80 degrees, flipped in an unturned group,
        // gives 350 and 280, which are exchanged to run from 280 to 350.
        std::swap(start, end);
    }
    // An arc from 180 to 270 turned by 90 ends at 0, which is written as 360 so that the end stays
    // above the start.
    if (end == 0.0 && start != 0.0) {
        end = kFullTurn;
    }
}

void Carrier::CarryLayer(TV7_Layer& layer) const {
    for (const auto& [top, bottom] : kOppositeLayers) {
        // No layer stands in two pairs, so a layer exchanged here is not changed back by a later
        // pair.
        if (Flips() && (layer == top || layer == bottom)) {
            layer = layer == top ? bottom : top;
        }
    }
}

void CarryData(TrackData& track, Carrier& carrier) {
    carrier.CarryPoint(track.x1, track.y1);
    carrier.CarryPoint(track.x2, track.y2);
}

void CarryData(ArcData& arc, Carrier& carrier) {
    carrier.CarryPoint(arc.x, arc.y);
    carrier.CarryArc(arc.start, arc.end);
}

void CarryData(FillData& fill, Carrier& carrier) {
    const TCoordPoint centre = CentreOf(fill);
    // Both corners shift as the centre does and are not turned, since the turn is kept in the
    // rotation. A fill uses one anchor.
    const Vec shift = ToVec(carrier.Destination(centre)) - ToVec(centre);
    carrier.Put(fill.x1, fill.y1, Rounded(ToVec({fill.x1, fill.y1}) + shift));
    carrier.Put(fill.x2, fill.y2, Rounded(ToVec({fill.x2, fill.y2}) + shift));
    carrier.CarryAngle(fill.rotation);
}

void CarryData(TextData& text, Carrier& carrier) {
    carrier.CarryPoint(text.x, text.y);
    // A text is mirrored left to right, a group top to bottom: half a turn lies between the two.
    carrier.CarryAngle(text.rotation, carrier.Flips() ? kHalfTurn : 0.0);
    // In an unturned group that flips, a plain text at 30 degrees becomes a mirrored one at 180 -
    // 30 = 150.
    text.mirror = text.mirror != carrier.Flips();
}

void CarryData(PadData& pad, Carrier& carrier) {
    carrier.CarryPoint(pad.x, pad.y);
    carrier.CarryAngle(pad.rotation);
    // Hole rotation and copper offsets are left alone by a turn, and change only when the pad is
    // mirrored.
    if (carrier.Flips()) {
        pad.holeRotation = NormalAngle(-pad.holeRotation);
        MirrorOffset(pad.top);
        CarryLayers(pad.apart, carrier);
        for (auto& [layer, copper] : pad.apart) {
            MirrorOffset(copper);
        }
    }
}

void CarryData(ViaData& via, Carrier& carrier) {
    carrier.CarryPoint(via.x, via.y);
    CarryLayers(via.apart, carrier);
}

void CarryData(RegionData& region, Carrier& carrier) {
    CarryRing(region.contour, carrier);
    for (Ring& hole : region.holes) {
        CarryRing(hole, carrier);
    }
}

void CarryData(PolygonData& polygon, Carrier& carrier) {
    carrier.CarryPoint(polygon.x, polygon.y);
    for (TPolySegment& segment : polygon.outline) {
        carrier.CarryPoint(segment.vx, segment.vy);
        // An arc takes a second anchor, for its centre; a straight segment takes one.
        if (segment.Kind == ePolySegmentArc) {
            carrier.CarryPoint(segment.cx, segment.cy);
            carrier.CarryArc(segment.Angle1, segment.Angle2);
        }
    }
}

void CarryData(ComponentData& component, Carrier& carrier) {
    carrier.CarryPoint(component.x, component.y);
    carrier.CarryAngle(component.rotation);
}

void CarryData(BodyData& body, Carrier& carrier) {
    CarryRing(body.contour, carrier);
}

}  // namespace quorvel::standin
