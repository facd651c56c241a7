// Routed nets for the clipper's union: a lattice of pads joined by tracks, the copper of one large net.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "geometry/clipping/clipper_bridge.h"
#include "geometry/vector_math.h"

namespace quorvel::bench {

/// How the pads are joined. A tree unites into one ring without holes, as most routed nets do; loops leave a hole in
/// the union wherever they close.
enum class NetKind { kWithoutLoops, kWithLoops };

/// In editor units: 100 mil between pads, 50 mil pads, 10 mil tracks, so that only joined shapes touch.
inline constexpr double kNetPitch = 1'000'000.0;
inline constexpr double kNetPadSize = 500'000.0;
inline constexpr double kNetTrackWidth = 100'000.0;
/// Of the lattice's edges that the tree leaves out, the share that a net with loops also routes: a hole for about
/// every third pad.
inline constexpr double kLoopShare = 1.0 / 3.0;

inline ClipperPolygon RoundPad(Point centre) {
    const int sides = static_cast<int>(std::lround(kFullTurn / kFeatureChordSweep));
    ClipperPolygon polygon;
    for (int i = 0; i < sides; ++i) {
        polygon.push_back(ToClipperPoint(PolarPoint(centre, kNetPadSize / 2, kFullTurn * i / sides)));
    }
    return polygon;
}

/// Counter-clockwise, from the lower left.
inline ClipperPolygon Rectangle(Point low, Point high) {
    return {ToClipperPoint(low), ToClipperPoint({high.x, low.y}), ToClipperPoint(high),
            ToClipperPoint({low.x, high.y})};
}

inline ClipperPolygon RectangularPad(Point centre) {
    const Point half{kNetPadSize / 2, kNetPadSize * 0.3};
    return Rectangle(centre - half, centre + half);
}

/// A rectangle of the track width from centre to centre; its ends lie inside the pads.
inline ClipperPolygon Track(Point from, Point to) {
    const Point half{from.y == to.y ? 0.0 : kNetTrackWidth / 2, from.x == to.x ? 0.0 : kNetTrackWidth / 2};
    return Rectangle({std::min(from.x, to.x) - half.x, std::min(from.y, to.y) - half.y},
                     {std::max(from.x, to.x) + half.x, std::max(from.y, to.y) + half.y});
}

class DisjointSets {
public:
    explicit DisjointSets(int count) : parent_(count) { std::iota(parent_.begin(), parent_.end(), 0); }

    int Find(int item) {
        while (parent_[item] != item) {
            item = parent_[item] = parent_[parent_[item]];
        }
        return item;
    }

    /// False when the two are joined already.
    bool Join(int a, int b) {
        a = Find(a);
        b = Find(b);
        parent_[a] = b;
        return a != b;
    }

private:
    std::vector<int> parent_;
};

/// About `shapes` pads and tracks on a square lattice, round and rectangular pads in turn, joined along a random
/// spanning tree of the lattice (fixed seed) and, with loops, by some of the other edges too.
inline ClipperPolygons RoutedNet(int shapes, NetKind kind) {
    const double shapesPerPad = kind == NetKind::kWithoutLoops ? 2.0 : 2.0 + kLoopShare;
    const int side = std::max(2, static_cast<int>(std::lround(std::sqrt(shapes / shapesPerPad))));
    const auto centre = [&](int pad) { return Point{kNetPitch * (pad % side), kNetPitch * (pad / side)}; };
    ClipperPolygons polygons;
    for (int pad = 0; pad < side * side; ++pad) {
        polygons.push_back((pad + pad / side) % 2 ? RectangularPad(centre(pad)) : RoundPad(centre(pad)));
    }
    struct Edge {
        int from, to;
    };
    std::vector<Edge> edges;
    for (int pad = 0; pad < side * side; ++pad) {
        if (pad % side + 1 < side) {
            edges.push_back({pad, pad + 1});
        }
        if (pad / side + 1 < side) {
            edges.push_back({pad, pad + side});
        }
    }
    std::mt19937 random(33);
    std::shuffle(edges.begin(), edges.end(), random);
    DisjointSets trees(side * side);
    std::bernoulli_distribution closesLoop(kind == NetKind::kWithLoops ? kLoopShare : 0.0);
    for (const Edge& edge : edges) {
        if (trees.Join(edge.from, edge.to) || closesLoop(random)) {
            polygons.push_back(Track(centre(edge.from), centre(edge.to)));
        }
    }
    return polygons;
}

}  // namespace quorvel::bench
