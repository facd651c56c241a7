/*
 * Basic tests and conversions on which the outline checks rest. Tracks and arcs are first reduced
 * to a pair of ends, and the nearness tests then work on those points without knowing the kind.
 * Arc angles travel as an ArcSpan, whose sweep takes care of the wrap at 360 degrees.
 */
#include "outlining/checks/vocabulary.h"

#include <array>
#include <cmath>

#include "board/access/changes.h"
#include "board/access/queries.h"
#include "geometry/vector_math.h"
#include "outlining/checks/passes.h"
#include "shell/messages/message_texts.h"

namespace quorvel {

std::string ObjectIdToPluralName(TObjectId kind) {
    // In the order of TObjectId. Users know the texts as they stand, spelling included.
    static constexpr std::array kNames = {
        "NoObject",        "Arcs",       "Pads",        "Vias",           "Tracks",       "Text",
        "Fills",           "Connection", "Nets",        "Components",     "Poly",         "Region",
        "ComponentBodies", "Dimensions", "Coordinates", "Classes",        "Rules",        "From Tos",
        "Diff. Pairs",     "Violations", "Embedded",    "Embedded Board", "Split Planes", "Traces",
        "Spare Vias",      "Baord",      "BoardOutline"};
    // Ties the table's length to the last kind, so a kind added to the enum without a text does
    // not compile. The order is not checked: a text in the wrong place would name the wrong kind.
    static_assert(kNames.size() == static_cast<std::size_t>(eBoardOutlineObject) + 1);
    const auto index = static_cast<std::size_t>(kind);
    return index < kNames.size() ? kNames[index] : "";
}

bool PointsMeet(TCoordPoint a, TCoordPoint b, TCoord tolerance) {
    return PointDistance(ToPoint(a), ToPoint(b)) <= tolerance;
}

// Tests each axis by itself, so it accepts a square where PointsMeet accepts a circle: with a
// tolerance of 10, ends that lie 8 apart in both x and y coincide here, but at a distance of about
// 11.3 they do not meet there.
bool EndsCoincide(const CoordEnds& ends, TCoord tolerance) {
    return SameValueWithin(ends.start.X, ends.end.X, tolerance) && SameValueWithin(ends.start.Y, ends.end.Y, tolerance);
}

CoordEnds GetPrimitiveEndPoints(const IPCB_Track& track) {
    return {{track.GetState_X1(), track.GetState_Y1()}, {track.GetState_X2(), track.GetState_Y2()}};
}

CoordEnds GetPrimitiveEndPoints(const IPCB_Arc& arc) {
    return {{arc.GetState_StartX(), arc.GetState_StartY()}, {arc.GetState_EndX(), arc.GetState_EndY()}};
}

std::optional<CoordEnds> GetPrimitiveEndPoints(const PrimitivePtr& primitive) {
    // Null is mapped to eNoObject and so ends in the default case. The casts are to references and
    // throw std::bad_cast if an object's class does not fit its reported kind.
    switch (primitive ? primitive->GetState_ObjectID() : eNoObject) {
    case eTrackObject: return GetPrimitiveEndPoints(dynamic_cast<const IPCB_Track&>(*primitive));
    case eArcObject: return GetPrimitiveEndPoints(dynamic_cast<const IPCB_Arc&>(*primitive));
    default: return std::nullopt;
    }
}

void SetTrackEnd(const TrackPtr& track, PrimitiveEnd end, TCoordPoint point) {
    const ModifyScope modifying(track);
    if (end == PrimitiveEnd::kStart) {
        track->SetState_X1(point.X);
        track->SetState_Y1(point.Y);
    } else {
        track->SetState_X2(point.X);
        track->SetState_Y2(point.Y);
    }
}

TCoordPoint ArcCentre(const IPCB_Arc& arc) {
    return {arc.GetState_CenterX(), arc.GetState_CenterY()};
}

bool OnSameCircle(const IPCB_Arc& first, const IPCB_Arc& second, TCoord tolerance) {
    return WithinTolerance(ArcCentre(first), ArcCentre(second), tolerance) &&
           WithinTolerance(first.GetState_Radius(), second.GetState_Radius(), tolerance);
}

// From 350 to 10 degrees the difference of -340 normalises to 20. From 0 to 360 it normalises to 0
// although the angles differ, which marks a full circle and gives 360; from 90 to 90 it stays 0.
double ArcSpan::Sweep() const {
    const double sweep = NormalisedDegrees(end - start);
    return sweep == 0.0 && !SameValue(start, end) ? kFullTurn : sweep;
}

ArcSpan SpanOf(const IPCB_Arc& arc) {
    return {arc.GetState_StartAngle(), arc.GetState_EndAngle()};
}

void SetSpan(IPCB_Arc& arc, ArcSpan span) {
    arc.SetState_EndAngle(span.end);
    arc.SetState_StartAngle(span.start);
}

void RemoveFromInterfaceList(const PrimitivePtr& primitive, PrimitiveList& list) {
    const int index = list.IndexWhere([&](const PrimitivePtr& entry) { return entry == primitive; });
    if (index != kNotFound) {
        list.Delete(index);
    }
}

bool IsOutlineCheckedComponent(const IPCB_Component& component) {
    return IsFittedComponentKind(component.GetState_ComponentKind());
}

void SelectObjectsInList(const PrimitiveList& objects) {
    if (!objects.empty()) {
        VisitWithProgress(msg::kSelectingObjects, objects,
                          [](const PrimitivePtr& object) { object->SetState_Selected(true); });
    }
}

}  // namespace quorvel
