/*
 * Finds out whether the area of one polygon lies inside or outside another without computing their
 * intersection. The constructor puts the vertices in counter-clockwise order and builds a binary
 * tree of boxes over runs of edges, and the queries rely on both. RelationOf descends the two
 * trees together to find where the boundaries cross or touch, and judges a touch by comparing the
 * directions that lead into each area. Only if there is no contact does it count the winding
 * around a single vertex. The boxes are measured once, so the vertices must not change after
 * construction.
 */
#include "geometry/clipping/ring.h"

#include <algorithm>

#include "geometry/vector_math.h"

namespace quorvel {
namespace {

// The largest run that is not divided further. A ring of 20 edges splits into 10 and 10, and those
// into four runs of 5.
constexpr int kShortRun = 8;

/// Positive when `point` lies left of the line from `from` to `to`.
double Side(Point from, Point to, Point point) {
    // The size is twice the area of the triangle of the three points: (0,0), (4,0) and (1,3) give
    // 4 * 3 - 0 * 1 = 12. The constructor sums these to get the ring's area.
    return CrossProduct(to - from, point - from);
}

bool OppositeSigns(double a, double b) {
    // Zero has no opposite, so an end point that lies exactly on the other line is no crossing
    // here and is left to the touch test.
    return (a < 0.0 && b > 0.0) || (a > 0.0 && b < 0.0);
}

/// On the edge, its start included and its end not.
bool LiesOnEdge(Point point, Point from, Point to) {
    // Side alone would accept the whole infinite line; the box test limits it to the edge. Leaving
    // out the end gives a vertex to the edge that starts there, not to both of its edges.
    return point != to && Overlaps(BoxAround(from, to), BoxAround(point, point)) && Side(from, to, point) == 0.0;
}

/// The directions counter-clockwise from `from` to `to`: the inside of a ring close to a point of its boundary.
struct Wedge {
    Point from;
    Point to;

    // With the limits swapped, this is the outside of the ring at the same point.
    Wedge Complement() const { return {to, from}; }

    /// `from` belongs to the wedge and `to` does not.
    bool Holds(Point direction) const {
        const bool early = InFirstHalfTurn(direction);
        // Directions in different half turns are ordered by the half alone; within the same half
        // the cross product decides. For a wedge from (1,0) to (0,1), (1,1) gives 1 and is held,
        // (0,1) gives 0 and is not, and (-1,0) falls in the second half and is not.
        return early == InFirstHalfTurn(to) ? CrossProduct(direction, to) > 0.0 : early;
    }

    // Two such wedges overlap exactly when one of them holds the start of the other. Wedges that
    // merely share a limit do not, as the end is excluded.
    bool SharesAreaWith(const Wedge& other) const { return Holds(other.from) || other.Holds(from); }

private:
    bool InFirstHalfTurn(Point direction) const {
        const double turn = CrossProduct(from, direction);
        return turn > 0.0 || (turn == 0.0 && DotProduct(from, direction) > 0.0);
    }
};

/// At `point` of the edge from `from` to `to`, which follows the vertex `before`.
Wedge WedgeAt(Point point, Point before, Point from, Point to) {
    // In a counter-clockwise ring the inside lies between the way on and the way back. In the
    // middle of an edge the way back leads to `from`, which makes a half turn. `point` must not be
    // `to`, or the first direction would be zero.
    return {to - point, (point == from ? before : from) - point};
}

}  // namespace

bool Ring::Run::IsShort() const {
    return Count() <= kShortRun;
}

Ring::Ring(std::vector<Point> vertices) : vertices_(std::move(vertices)) {
    // Repeated neighbours would make edges of no length, which have no direction to build a wedge
    // from.
    vertices_.erase(std::unique(vertices_.begin(), vertices_.end()), vertices_.end());
    if (Count() > 1 && vertices_.back() == vertices_.front()) {
        vertices_.pop_back();
    }
    double twiceArea = 0.0;
    for (int i = 2; i < Count(); ++i) {
        // A fan of triangles from vertex 0. A square of side 4 gives 16 + 16 = 32, hence an area
        // of 16; the sum is negative for clockwise input and 0 for fewer than three vertices.
        twiceArea += Side(vertices_[0], vertices_[i - 1], vertices_[i]);
    }
    if (twiceArea == 0.0 || !std::isfinite(twiceArea)) {
        vertices_.clear();
        return;
    }
    if (twiceArea < 0.0) {
        std::ranges::reverse(vertices_);
    }
    area_ = std::abs(twiceArea) / 2.0;
    // Must come last, since the runs refer to the final count and order of the vertices.
    bounds_ = MeasureRuns(Whole());
}

Box Ring::MeasureRuns(Run run) {
    if (run.IsShort()) {
        // A run's last edge ends at the first vertex of the next run, so that end point has to be
        // in the box too.
        Box box = BoxAround(vertices_[run.first], After(run.last - 1));
        for (int i = run.first + 1; i < run.last; ++i) {
            box = United(box, BoxAround(vertices_[i], vertices_[i]));
        }
        return box;
    }
    const Box back = MeasureRuns(run.Back());
    const Box front = MeasureRuns(run.Front());
    // The children of run i have the indices 2i + 1 and 2i + 2. The recursion may already have
    // stored deeper runs, so the vector may only grow. The whole ring's box is not stored here but
    // returned for `bounds_`.
    runBoxes_.resize(std::max<std::size_t>(runBoxes_.size(), run.Back().index + 1));
    runBoxes_[run.Front().index] = front;
    runBoxes_[run.Back().index] = back;
    return United(front, back);
}

// The result describes `other`: `inside` means that some of its area lies within this ring.
RingRelation Ring::RelationOf(const Ring& other) const {
    // Boundaries that meet show there how the areas lie. If they do not, one point speaks for the whole ring.
    RingRelation relation;
    FindContacts(Whole(), other, other.Whole(), relation);
    if (!relation.boundariesMeet) {
        relation.inside = Encloses(bounds_, other.bounds_) && WindingAround(other.vertices_[0], Whole()) != 0;
        relation.outside = !relation.inside;
    }
    return relation;
}

/// The edges that cross the ray to the right of `point` upwards, less those that cross it downwards.
int Ring::WindingAround(Point point, Run run) const {
    const Box& box = BoxOf(run);
    // The upper limit is excluded because an edge crosses only if exactly one of its ends is
    // higher than the point. A vertex at the point's own height is thus not counted twice.
    if (point.y < box.yl || point.y >= box.yh || point.x > box.xh) {
        return 0;
    }
    const auto netRise = [point](Point from, Point to) { return int{to.y > point.y} - int{from.y > point.y}; };
    if (point.x < box.xl) {
        // With the whole run to the right, all its crossings count and cancel out to the
        // difference of its ends. For a point at height 2, heights 0, 5, 1, 6 give 1 - 1 + 1 = 1,
        // the same as going from 0 to 6.
        return netRise(vertices_[run.first], After(run.last - 1));
    }
    if (!run.IsShort()) {
        return WindingAround(point, run.Front()) + WindingAround(point, run.Back());
    }
    int winding = 0;
    for (int i = run.first; i < run.last; ++i) {
        const int rise = netRise(vertices_[i], After(i));
        // Rising edges need the point on their left and falling ones on their right; both mean
        // that the crossing lies to the right of the point.
        if (rise * Side(vertices_[i], After(i), point) > 0.0) {
            winding += rise;
        }
    }
    return winding;
}

void Ring::FindContacts(Run run, const Ring& other, Run otherRun, RingRelation& relation) const {
    // Once both flags are set no further contact can change the answer, so the search ends.
    if ((relation.inside && relation.outside) || !Overlaps(BoxOf(run), other.BoxOf(otherRun))) {
        return;
    }
    // The longer run is divided first, which keeps the boxes compared similar in size. When
    // neither branch applies, both runs are short.
    if (!run.IsShort() && run.Count() >= otherRun.Count()) {
        FindContacts(run.Front(), other, otherRun, relation);
        FindContacts(run.Back(), other, otherRun, relation);
    } else if (!otherRun.IsShort()) {
        FindContacts(run, other, otherRun.Front(), relation);
        FindContacts(run, other, otherRun.Back(), relation);
    } else {
        for (int edge = run.first; edge < run.last; ++edge) {
            if (Overlaps(BoxAround(vertices_[edge], After(edge)), other.BoxOf(otherRun))) {
                for (int otherEdge = otherRun.first; otherEdge < otherRun.last; ++otherEdge) {
                    NoteContact(edge, other, otherEdge, relation);
                }
            }
        }
    }
}

void Ring::NoteContact(int edge, const Ring& other, int otherEdge, RingRelation& relation) const {
    const Point from = vertices_[edge];
    const Point to = After(edge);
    const Point otherFrom = other.vertices_[otherEdge];
    const Point otherTo = other.After(otherEdge);
    if (!Overlaps(BoxAround(from, to), BoxAround(otherFrom, otherTo))) {
        return;
    }
    if (OppositeSigns(Side(from, to, otherFrom), Side(from, to, otherTo)) &&
        OppositeSigns(Side(otherFrom, otherTo, from), Side(otherFrom, otherTo, to))) {
        // Edges that properly cross have area of the other ring on both sides, so this one pair
        // settles everything.
        relation = {.inside = true, .outside = true, .boundariesMeet = true};
        return;
    }
    const bool touchedByOther = LiesOnEdge(otherFrom, from, to);
    if (touchedByOther || LiesOnEdge(from, otherFrom, otherTo)) {
        const Point contact = touchedByOther ? otherFrom : from;
        const Wedge own = WedgeAt(contact, Before(edge), from, to);
        const Wedge others = WedgeAt(contact, other.Before(otherEdge), otherFrom, otherTo);
        // Flags are only ever added, as different contacts can show different sides. Two squares
        // side by side that share an edge show `outside` but never `inside`, because their wedges
        // meet only at a limit.
        relation.inside |= own.SharesAreaWith(others);
        relation.outside |= own.Complement().SharesAreaWith(others);
        relation.boundariesMeet = true;
    }
}

}  // namespace quorvel
