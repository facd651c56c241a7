// Areas of feature groups measured without the code under test, and a fixture for the groups' operations.
#pragma once

#include <vector>

#include "tests/board3d/features/feature_fixture.h"
#include "tests/support/boost_geometry.h"
#include "tests/support/outlines.h"

namespace quorvel::test {

namespace bg = boost::geometry;
using BgPoint = bg::model::d2::point_xy<double>;
using BgPolygon = bg::model::polygon<BgPoint>;
using BgArea = bg::model::multi_polygon<BgPolygon>;

BgPolygon BgRectangle(Box box);
BgPolygon BgCircle(Point centre, double radius);
/// A rectangle with a rectangular hole.
BgPolygon BgFrame(Box outer, Box inner);
BgArea BgUnion(const std::vector<BgPolygon>& polygons);
BgArea BgDifference(const BgArea& a, const BgArea& b);
BgArea BgIntersection(const BgArea& a, const BgArea& b);

/// The exact area that a group covers: its solids less the lists marked as holes.
double MarkedArea(const TShapeList& group);

/// The box of all the lists' elements.
Box ExtentOf(const TShapeList& group);

/// A rectangle of lines with a counter-clockwise outline and a clockwise hole: what the clipper makes of a frame.
TShapeList FrameShapes(Box outer, Box inner);

/// A feature run with an empty stack of the board's own.
class AreaFeatureTest : public FeatureTest {
protected:
    AreaFeatureTest() { stacks.fMultiLayerObjectList.emplace(); }

    TMultiLayerObjectList& Stack() { return *stacks.fMultiLayerObjectList; }

    /// A group whose first list carries the feature's name and side.
    static TShapeList Group(std::string_view name, bool top, TShapeList shapes) {
        if (!shapes.empty()) {
            shapes.First().fListName = name;
            shapes.First().fTop = top;
        }
        return shapes;
    }
};

}  // namespace quorvel::test
