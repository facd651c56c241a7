// Boost's R-tree over board rectangles. It is slow to compile, so no other header includes this one.
#pragma once

// Without this, Boost 1.74 includes headers that it has deprecated itself, and says so.
#define BOOST_ALLOW_DEPRECATED_HEADERS

#include <boost/geometry/algorithms/comparable_distance.hpp>
#include <boost/geometry/algorithms/covered_by.hpp>
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>
#include <boost/iterator/function_output_iterator.hpp>
#include <utility>

#include "host/pcb/types.h"

namespace quorvel::standin {

using TreePoint = boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>;
using TreeBox = boost::geometry::model::box<TreePoint>;

inline constexpr std::size_t kEntriesPerNode = 16;

template <typename Value>
using RTree =
    boost::geometry::index::rtree<std::pair<TreeBox, Value>, boost::geometry::index::quadratic<kEntriesPerNode>>;

inline TreeBox ToBox(const TCoordRect& rectangle) {
    return {TreePoint(rectangle.Left, rectangle.Bottom), TreePoint(rectangle.Right, rectangle.Top)};
}

}  // namespace quorvel::standin
