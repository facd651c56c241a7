// From the clipper's chords back to lines and true arcs.
#pragma once

#include <optional>
#include <vector>

#include "standin/pour/area.h"
#include "standin/pour/box_tree.h"

namespace quorvel::standin {

/// A line, or with a circle an arc.
struct Edge {
    Vec from;
    Vec to;
    std::optional<Circle> circle;
    /// Degrees; negative is clockwise, and a whole turn is the circle.
    double sweep = 0.0;
};

class EdgeTracer {
public:
    /// The circles from which the paths got their chords.
    explicit EdgeTracer(std::vector<Circle> circles);

    /// The path as a closed chain in which each edge ends within a unit of the next one's start.
    std::vector<Edge> Trace(const Path& path) const;

private:
    /// One edge for each run of chords, still between vertices of the path.
    std::vector<Edge> Runs(const std::vector<Vec>& points) const;

    std::vector<Circle> circles_;
    BoxTree tree_;
};

}  // namespace quorvel::standin
