#include "geometry/shapes/shape_faults.h"

#include <gmock/gmock.h>

#include "geometry/list/list_transforms.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

TBoardOutlineObjectList CircleOf(Point centre, double radius) {
    TBoardOutlineObjectList list;
    list.Add(TOutlineObject(etCircle, {}, {}, centre, radius));
    return list;
}

TBoardOutlineObjectList HalfDisc() {
    TBoardOutlineObjectList list = PolygonOf({{-50, 0}, {50, 0}});
    list.Delete(1);
    list.Add(ArcOf({0, 0}, 50, 0, 180));
    return list;
}

TEST(ShapeFaults, AShapeBoundsAnAreaUnlessItIsFlatOrCrossesItself) {
    const struct {
        const char* name;
        TBoardOutlineObjectList shape;
        ShapeFault fault;
    } cases[] = {
        {"square", RectangleOf({0, 0, 100, 100}), ShapeFault::kNone},
        {"concave", PolygonOf({{0, 0}, {100, 0}, {100, 100}, {50, 10}, {0, 100}}), ShapeFault::kNone},
        {"rounded", RoundedRectangleOf({0, 0, 100, 60}, 10), ShapeFault::kNone},
        {"half disc", HalfDisc(), ShapeFault::kNone},
        {"circle", CircleOf({5, 5}, 3), ShapeFault::kNone},
        {"two vertices", PolygonOf({{0, 0}, {100, 0}}), ShapeFault::kNoArea},
        {"three collinear", PolygonOf({{0, 0}, {50, 0}, {100, 0}}), ShapeFault::kNoArea},
        {"collinear with a repeated corner", PolygonOf({{0, 0}, {100, 100}, {100, 100}, {30, 30}}),
         ShapeFault::kNoArea},
        {"circle of no radius", CircleOf({5, 5}, 0), ShapeFault::kNoArea},
        {"bow tie", PolygonOf({{0, 0}, {100, 100}, {100, 0}, {0, 100}}), ShapeFault::kCrossesItself},
        {"lopsided bow tie", PolygonOf({{0, 0}, {300, 100}, {300, 0}, {0, 100}}), ShapeFault::kCrossesItself},
        {"figure of eight over a corner", PolygonOf({{0, 0}, {100, 0}, {100, 100}, {200, 100}, {200, 200}, {50, -50}}),
         ShapeFault::kCrossesItself},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(FindShapeFault(row.shape, 0.1), row.fault) << row.name;
        // Neither the place, the scale nor the direction of travel changes the answer.
        TBoardOutlineObjectList moved = row.shape;
        ApplyFactor(moved, 10000.0);
        AddOffsetToList(moved, {2e9, -2e9});  // Near the largest coordinate a board holds.
        EXPECT_EQ(FindShapeFault(moved, 1000.0), row.fault) << row.name << ", scaled and moved";
    }
}

}  // namespace
}  // namespace quorvel::test
