#include "geometry/clipping/hole_grouping.h"

#include <algorithm>
#include <numeric>
#include <ranges>

#include "geometry/arcs/stroking.h"
#include "geometry/assembly/loops.h"
#include "geometry/assembly/shapes.h"
#include "geometry/clipping/clipper_bridge.h"
#include "geometry/clipping/ring.h"
#include "geometry/list/contents.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"
#include "geometry/spatial/box_index.h"

namespace quorvel {
namespace {

/// True when chaining would give the list back as it is: lines that meet exactly, and come near their start only at
/// the end. A traced picture has tens of thousands of these.
bool IsFinishedPolygon(const TBoardOutlineObjectList& list, double tolerance) {
    if (list.Count() < 2 || list.Last().End() != list.First().Start() || list.First().Element != etLine) {
        return false;
    }
    const Point start = list.First().Start();
    for (int i = 1; i < list.Count(); ++i) {
        const TOutlineObject& line = list[i];
        if (line.Element != etLine || line.Start() != list[i - 1].End() ||
            PointsEqualExt(line.Start(), start, tolerance)) {
            return false;
        }
    }
    return true;
}

TShapeList ChainEach(TShapeList lists, double tolerance) {
    if (std::ranges::all_of(lists, [&](const auto& list) { return IsFinishedPolygon(list, tolerance); })) {
        for (TBoardOutlineObjectList& list : lists) {
            list.fClosed = true;
        }
        return lists;
    }
    TShapeList shapes;
    for (TBoardOutlineObjectList& list : lists) {
        TShapeList chained;
        CreateShapesWithErrorList(std::move(list), tolerance, chained);
        shapes.Append(std::move(chained));
    }
    return shapes;
}

Ring RingOfShape(const TBoardOutlineObjectList& shape, double tolerance) {
    // An open chain, such as the gap errors, gets no ring: having no area, it neither holds holes nor is one, and
    // comes out as a list of its own.
    if (!shape.fClosed) {
        return {};
    }
    if (ContainsLinesOnly(shape)) {
        return RingOfLines(shape);
    }
    TBoardOutlineObjectList stroked = shape;
    StrokeArcs(stroked, tolerance);
    return ContainsLinesOnly(stroked) ? RingOfLines(stroked) : Ring();
}

/// The order in which rings may become outer shapes: by falling area, equal ones in their own order.
struct LargerFirst {
    const std::vector<Ring>& rings;

    bool operator()(int a, int b) const { return std::pair(-rings[a].Area(), a) < std::pair(-rings[b].Area(), b); }
};

bool ShareArea(const Box& a, const Box& b) {
    const Box common = Intersected(a, b);
    return common.Width() > 0.0 && common.Height() > 0.0;
}

/// The larger rings that overlap a ring, from the next larger outwards. The first that holds all of it shields it
/// from the rest.
std::vector<int> FindOverlapping(const std::vector<Ring>& rings, const BoxIndex& index, int subject) {
    const Ring& ring = rings[subject];
    const LargerFirst largerFirst{rings};
    std::vector<int> candidates = index.Overlapping(ring.Bounds());
    std::erase_if(candidates,
                  [&](int i) { return !largerFirst(i, subject) || !ShareArea(rings[i].Bounds(), ring.Bounds()); });
    std::vector<int> overlapping;
    std::ranges::make_heap(candidates, largerFirst);
    for (; !candidates.empty(); candidates.pop_back()) {
        std::ranges::pop_heap(candidates, largerFirst);
        const Ring& larger = rings[candidates.back()];
        const RingRelation relation = larger.RelationOf(ring);
        if (relation.inside) {
            overlapping.push_back(candidates.back());
        }
        if (!relation.outside && larger.Area() > ring.Area()) {
            break;
        }
    }
    return overlapping;
}

/// For each ring, the outer ring that it is a hole of, or kNotFound. `order` is that of LargerFirst.
std::vector<int> FindOwners(const std::vector<Ring>& rings, const std::vector<int>& order) {
    std::vector<Box> boxes(rings.size());
    std::ranges::transform(rings, boxes.begin(), &Ring::Bounds);
    const BoxIndex index(boxes);
    // Searching in the rings' own order is faster, as neighbours in it tend to be neighbours in the plane.
    std::vector<std::vector<int>> overlapping(rings.size());
    for (int i = 0; i < std::ssize(rings); ++i) {
        if (rings[i].Area() > 0.0) {
            overlapping[i] = FindOverlapping(rings, index, i);
        }
    }

    std::vector<int> owners(rings.size(), kNotFound);
    for (const int i : order) {
        for (const int larger : overlapping[i]) {
            if (owners[larger] == kNotFound) {
                owners[i] = larger;
            }
        }
    }
    return owners;
}

/// Takes the outer shape and its holes out of `shapes`.
TBoardOutlineObjectList MergeLoops(TShapeList& shapes, int outer, const std::vector<int>& holes) {
    TBoardOutlineObjectList merged = std::move(shapes[outer]);
    SetLoopLabelsToZero(merged);
    if (holes.empty()) {
        return merged;
    }
    OutlineProperties properties = shapes[holes.front()];
    properties.fListName = merged.fListName;
    properties.fBodyHeight = merged.fBodyHeight;
    // The count includes the outer loop, so each hole's label, from 1, is the count before it is added.
    properties.fNumLoops = 1;
    AddListProperties(merged, properties);

    int elementCount = merged.Count();
    for (const int hole : holes) {
        elementCount += shapes[hole].Count();
    }
    merged.Reserve(elementCount);
    for (const int hole : holes) {
        AssignLoopLabelForList(shapes[hole], merged.fNumLoops++);
        merged.Append(shapes[hole].TakeItems());
    }
    return merged;
}

/// A list as the clipper sees it.
struct ScaledShape {
    ClipperPolygons polygon;  ///< One, or none when the list cannot be clipped.
    Ring ring;
    Box bounds;
};

ScaledShape ScaleForClipping(TBoardOutlineObjectList list, double scaleFactor) {
    ApplyFactor(list, scaleFactor);
    StrokeArcs(list, 0.0);
    if (!ContainsLinesOnly(list)) {
        return {};
    }
    ScaledShape shape{.polygon = {OutlineListToClipperPolygon(list)}};
    std::vector<Point> vertices;
    for (const ClipperPoint vertex : shape.polygon.front()) {
        const Box spot = BoxAround(vertex.ToPoint(), vertex.ToPoint());
        shape.bounds = vertices.empty() ? spot : United(shape.bounds, spot);
        vertices.push_back(vertex.ToPoint());
    }
    shape.ring = Ring(std::move(vertices));
    return shape;
}

bool MeetInOnePiece(const ScaledShape& shape, const ScaledShape& other) {
    if (shape.polygon.empty() || other.polygon.empty()) {
        return false;
    }
    // What lies wholly inside is its own intersection, so a large shape need not be clipped for each of its voids.
    bool enclosed = false;
    if (shape.ring.Area() > 0.0 && other.ring.Area() > 0.0) {
        const RingRelation relation = shape.ring.RelationOf(other.ring);
        enclosed = relation.inside && !relation.boundariesMeet;
    }
    ClipperPolygons pieces;
    const bool clipped = enclosed ? ClipClipperPolygons(other.polygon, {}, ClipType::Union, pieces)
                                  : ClipClipperPolygons(other.polygon, shape.polygon, ClipType::Intersection, pieces);
    return clipped && pieces.size() == 1;
}

}  // namespace

Ring RingOfLines(const TBoardOutlineObjectList& lines) {
    std::vector<Point> vertices;
    vertices.reserve(lines.size());
    for (const TOutlineObject& line : lines) {
        vertices.push_back(line.Start());
    }
    return Ring(std::move(vertices));
}

bool GroupShapesWithHoles(TShapeList lists, double tolerance, TShapeList& shapes) {
    TShapeList chained = ChainEach(std::move(lists), tolerance);
    std::vector<Ring> rings;
    rings.reserve(chained.size());
    for (TBoardOutlineObjectList& shape : chained) {
        shape.fArea = rings.emplace_back(RingOfShape(shape, tolerance)).Area();
    }
    std::vector<int> order(rings.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, LargerFirst{rings});
    const std::vector<int> owners = FindOwners(rings, order);
    rings = std::vector<Ring>();

    std::vector<std::vector<int>> holes(owners.size());
    for (int i = 0; i < chained.Count(); ++i) {
        if (owners[i] != kNotFound) {
            holes[owners[i]].push_back(i);
        }
    }
    TShapeList merged;
    merged.Reserve(static_cast<int>(std::ranges::count(owners, kNotFound)));
    for (const int i : order) {
        if (owners[i] == kNotFound) {
            merged.Add(MergeLoops(chained, i, holes[i]));
        }
    }
    shapes.Append(std::move(merged));
    return !shapes.empty();
}

void AddVoidsToShapes(TShapeList& lists, double scaleFactor) {
    std::vector<ScaledShape> scaled;
    std::vector<Box> boxes;
    for (const TBoardOutlineObjectList& list : lists) {
        boxes.push_back(scaled.emplace_back(ScaleForClipping(list, scaleFactor)).bounds);
    }
    const BoxIndex index(boxes);

    TShapeList remaining;
    std::vector<bool> isVoid(lists.size());
    for (int i = 0; i < lists.Count(); ++i) {
        if (isVoid[i]) {
            continue;
        }
        const std::vector<int> neighbours = index.Overlapping(boxes[i]);
        for (const int later : neighbours | std::views::reverse) {
            if (later > i && !isVoid[later] && MeetInOnePiece(scaled[i], scaled[later])) {
                isVoid[later] = true;
                AddFromList(lists[i], lists[later]);
            }
        }
        remaining.Add(std::move(lists[i]));
    }
    lists = std::move(remaining);
}

}  // namespace quorvel
