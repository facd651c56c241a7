/*
 * Rebuilds a polygon's copper from the board. The outline becomes an area, the grown areas of the
 * objects in the way are cut from it, and the remaining chords are traced back to lines and arcs.
 * A solid pour flattens those arcs again into longer, equal chords and stores regions; any other
 * hatch stores the edges as tracks and arcs. One AreaMaker draws the outline and the obstacles,
 * since the circles that it gathers are what the tracer recognises chords by.
 */
#include "standin/pour/pour.h"

#include <algorithm>
#include <cmath>

#include "standin/pour/edges.h"

namespace quorvel::standin {
namespace {

/// A solid pour has no shorter edges.
constexpr double kShortestEdge = 3000.0;
/// How much of the arc approximation goes to chords; the rest is room for the merging of short edges.
constexpr double kChordShare = 0.4;
constexpr std::size_t kFewestCorners = 3;

template <typename Class>
const auto& DataOf(const PcbObject& object) {
    // The cast is unchecked, so the caller must have compared Kind() with the class first.
    return static_cast<const Class&>(object).Data();
}

double ClearanceOf(const PcbBoard& board) {
    // The first clearance rule decides and later ones are not looked at. A negative gap counts as
    // 0, and a board without such a rule gets the default gap of RuleData.
    for (const ObjectPtr& object : board.Objects().Items()) {
        if (object->Kind() == eRuleObject) {
            if (const RuleData& rule = DataOf<ObjectWith<RuleData>>(*object); rule.kind == eRule_Clearance) {
                return std::max(rule.gap, 0);
            }
        }
    }
    return RuleData().gap;
}

// An object without a net is in the way even of a polygon that has none: two missing nets do not
// count as the same net.
bool IsInTheWay(const CommonData& object, const CommonData& polygon) {
    const bool onLayer = object.layer == polygon.layer || object.layer == eV6_MultiLayer;
    return onLayer && (!object.net || object.net != polygon.net);
}

// A kind without a case here gives an empty area, which cuts nothing from the pour.
Area AreaAround(const PcbObject& object, TV7_Layer layer, double gap, AreaMaker& maker) {
    switch (object.Kind()) {
    case eTrackObject: return maker.Around(DataOf<PcbTrack>(object), gap);
    case eArcObject: return maker.Around(DataOf<PcbArc>(object), gap);
    case eFillObject: return maker.Around(ShapeOf(DataOf<PcbFill>(object)), gap);
    case ePadObject: return maker.Around(CopperShape(DataOf<PcbPad>(object), DataOf<PcbPad>(object).On(layer)), gap);
    case eRegionObject: return AreaMaker::Around(DataOf<PcbRegion>(object), gap);
    default: return {};
    }
}

template <typename Class, typename State>
void AddTo(PcbPolygon& polygon, State state) {
    const auto member = std::make_shared<Class>();
    member->Edit() = std::move(state);
    member->EditCommon().layer = polygon.Common().layer;
    polygon.AddMember(member);
}

ArcData ArcAlong(const Edge& edge, TCoord width) {
    const TCoordPoint centre = Rounded(edge.circle->centre);
    ArcData arc = {centre.X, centre.Y, RoundToCoord(edge.circle->radius), 0.0, kFullTurn, width};
    // An arc is stored counter-clockwise, so a clockwise edge swaps its ends: one from 90 to 0
    // degrees with a sweep of -90 becomes start 0, end 90. An end at 0 is stored as a full turn,
    // so that 270 to 0 becomes 270 to 360 and the end stays above the start. A whole circle keeps
    // 0 to 360.
    if (std::abs(edge.sweep) < kFullTurn) {
        arc.start = Direction((edge.sweep > 0.0 ? edge.from : edge.to) - edge.circle->centre);
        const double end = Direction((edge.sweep > 0.0 ? edge.to : edge.from) - edge.circle->centre);
        arc.end = end == 0.0 ? kFullTurn : end;
    }
    return arc;
}

void AddEdges(PcbPolygon& polygon, const std::vector<Edge>& edges) {
    const TCoord width = polygon.Data().trackSize;
    for (const Edge& edge : edges) {
        const TCoordPoint from = Rounded(edge.from);
        const TCoordPoint to = Rounded(edge.to);
        if (edge.circle) {
            AddTo<PcbArc>(polygon, ArcAlong(edge, width));
        } else if (from != to) {
            AddTo<PcbTrack>(polygon, TrackData{from.X, from.Y, to.X, to.Y, width});
        }
    }
}

/// As many as the approximation asks for, unless that makes them too short.
int ChordCount(const Edge& arc, double approximation) {
    const double sweep = std::abs(arc.sweep);
    const double radius = arc.circle->radius;
    // Rounding its two ends can shorten a chord by more than a unit.
    const double narrowest = 2 * RadToDeg(std::asin(std::min(1.0, (kShortestEdge + 2) / (2 * radius))));
    // The floor of 1 unit keeps the allowed error above zero when the approximation is tiny or
    // zero.
    const double wanted = std::ceil(sweep / WidestChord(radius, std::max(kChordShare * approximation, 1.0)));
    // The cast rounds down, so that no chord gets narrower than `narrowest`. With a radius of 3002
    // that is 60 degrees, and an arc of 90 degrees gets 90 / 60 = 1.5, thus one chord.
    return std::max(1, static_cast<int>(std::min(wanted, sweep / narrowest)));
}

// Each edge adds its start but not its end, which the next edge's start stands for; the ring is
// not closed by a repeated point. An arc of 90 degrees in 3 chords adds its start and the points
// 30 and 60 degrees on.
Ring Flattened(const std::vector<Edge>& edges, double approximation) {
    Ring ring;
    for (const Edge& edge : edges) {
        ring.push_back(Rounded(edge.from));
        if (edge.circle) {
            const int count = ChordCount(edge, approximation);
            const double start = Direction(edge.from - edge.circle->centre);
            for (int i = 1; i < count; ++i) {
                ring.push_back(Rounded(edge.circle->At(start + edge.sweep * i / count)));
            }
        }
    }
    return ring;
}

// Measures from the last point kept, not from the last one seen: of points at 0, 2000 and 4000 on
// a line, 0 and 4000 stay. The loop at the end does the same for the closing edge, and may leave a
// single point.
Ring WithoutShortEdges(const Ring& ring) {
    Ring kept;
    for (const TCoordPoint point : ring) {
        if (kept.empty() || Distance(kept.back(), point) >= kShortestEdge) {
            kept.push_back(point);
        }
    }
    while (kept.size() > 1 && Distance(kept.back(), kept.front()) < kShortestEdge) {
        kept.pop_back();
    }
    return kept;
}

/// A piece too thin for edges of full length is not poured. Such a hole keeps its short edges: an object lies in it.
void AddRegion(PcbPolygon& polygon, const Area& piece, const EdgeTracer& tracer) {
    const auto ringOf = [&](const Path& path) {
        return Flattened(tracer.Trace(path), polygon.Data().arcApproximation);
    };
    RegionData region = {.contour = WithoutShortEdges(ringOf(piece.front()))};
    if (region.contour.size() < kFewestCorners) {
        return;
    }
    for (const Path& path : piece | std::views::drop(1)) {
        Ring hole = ringOf(path);
        if (Ring merged = WithoutShortEdges(hole); merged.size() >= kFewestCorners) {
            // Merging can shrink a small hole to fewer than three corners. The unmerged ring is
            // then used, because dropping the hole would pour over the object.
            region.holes.push_back(std::move(merged));
        } else if (hole.size() >= kFewestCorners) {
            region.holes.push_back(std::move(hole));
        }
    }
    AddTo<PcbRegion>(polygon, std::move(region));
}

}  // namespace

void Pour(const PcbBoard& board, PcbPolygon& polygon) {
    polygon.DeleteMembers();

    const double gap = ClearanceOf(board);
    AreaMaker maker;
    const Area outline = maker.Inside(polygon.Data().outline);
    std::vector<Area> obstacles;
    for (const ObjectPtr& object : board.Objects().Items()) {
        if (IsInTheWay(object->Common(), polygon.Common())) {
            obstacles.push_back(AreaAround(*object, polygon.Common().layer, gap, maker));
        }
    }
    Area poured = Subtract(outline, std::move(obstacles));

    // Must come after the last area is drawn, since a circle added to the maker later would be
    // unknown to the tracer and its chords would stay lines.
    const EdgeTracer tracer(maker.Circles());
    if (polygon.Data().hatch == ePolySolid) {
        for (const Area& piece : PiecesOf(std::move(poured))) {
            AddRegion(polygon, piece, tracer);
        }
    } else {
        for (const Path& path : poured) {
            AddEdges(polygon, tracer.Trace(path));
        }
    }
}

}  // namespace quorvel::standin
