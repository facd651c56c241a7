// How one closed polygon lies to another, found without clipping them.
#pragma once

#include <vector>

#include "geometry/point.h"

namespace quorvel {

/// Where the area of one ring lies as seen from another.
struct RingRelation {
    bool inside = false;   ///< Some of it lies inside the other.
    bool outside = false;  ///< Some of it lies outside.
    bool boundariesMeet = false;
};

/// A polygon that keeps a box for each run of its edges, so that a question about a small part of it costs little
/// however many edges it has.
class Ring {
public:
    /// A ring without area.
    Ring() = default;
    /// Either direction; the first vertex is not repeated.
    explicit Ring(std::vector<Point> vertices);

    double Area() const { return area_; }
    const Box& Bounds() const { return bounds_; }

    /// Both rings must have an area. The answer is exact for simple rings with upright edges, and for others unless
    /// a vertex lies within rounding of an edge. A ring that holds this one without meeting it counts as outside.
    RingRelation RelationOf(const Ring& other) const;

private:
    /// The edges from `first` up to `last`; edge i starts at vertex i.
    struct Run {
        int index;
        int first;
        int last;

        int Count() const { return last - first; }
        bool IsShort() const;
        Run Front() const { return {2 * index + 1, first, first + Count() / 2}; }
        Run Back() const { return {2 * index + 2, first + Count() / 2, last}; }
    };

    int Count() const { return static_cast<int>(vertices_.size()); }
    Point Before(int vertex) const { return vertices_[(vertex == 0 ? Count() : vertex) - 1]; }
    Point After(int vertex) const { return vertices_[vertex + 1 == Count() ? 0 : vertex + 1]; }
    Run Whole() const { return {0, 0, Count()}; }
    const Box& BoxOf(Run run) const { return run.index == 0 ? bounds_ : runBoxes_[run.index]; }

    Box MeasureRuns(Run run);
    int WindingAround(Point point, Run run) const;
    void FindContacts(Run run, const Ring& other, Run otherRun, RingRelation& relation) const;
    void NoteContact(int edge, const Ring& other, int otherEdge, RingRelation& relation) const;

    std::vector<Point> vertices_;  ///< Counter-clockwise.
    std::vector<Box> runBoxes_;
    Box bounds_;
    double area_ = 0.0;
};

}  // namespace quorvel
