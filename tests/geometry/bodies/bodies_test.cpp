/*
 * Checks the geometry of cylinder and sphere bodies, the ordering of outline lists and the sorting
 * of parts. The body tests set a few fields, call one function and read back what it changed in
 * that same body. Expected values are small enough to work out by hand.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "geometry/bodies/body_data.h"
#include "geometry/bodies/list_of_outlines.h"
#include "geometry/bodies/part_list.h"
#include "tests/support/near.h"
#include "tests/support/outlines.h"
#include "tests/support/projections.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;

/// 10 long, at (3, 4) and 2 above the board.
TBoardOutlineObjectList CylinderBody() {
    TBoardOutlineObjectList body{{etCylinder, {}, {}, {3, 4}, 1}};
    body[0].WidthOrHeight = 10;
    body.fOffSet = 2;
    return body;
}

TEST(CylinderBody, TheBasePlaneFollowsTheRotations) {
    const struct {
        double rx, ry, rz, component;
        bool top;
        double newRz;
        const char* plane;
        bool reversed;
    } cases[] = {{0, 0, 0, 0, false, 180, "xy", false},     {90, 0, 0, 360, true, 0, "xz", true},
                 {89.6, 5, 120, 30, true, 90, "yz", false}, {0, 90, 90, 0, false, 270, "xz", true},
                 {0, 90, 0, 180, true, 180, "yz", true},    {180, 90, 90, 0, true, 90, "xy", false}};
    for (const auto& test : cases) {
        // The row's index; it needs `test` to be a reference into `cases`, as a copy would lie
        // outside the array.
        SCOPED_TRACE(&test - cases);
        TBoardOutlineObjectList body;
        body.fCylRx = test.rx;
        body.fCylRy = test.ry;
        body.fCylRz = test.rz;
        // The new rz is rz less the component, plus 180 when not on top, brought into 0 to 360:
        // 120 - 30 = 90 in the third row, 90 - 0 + 180 = 270 in the fourth. The tilt of 89.6 still
        // counts as 90.
        SetVudedoBodyCylinderBasePlaneId(body, test.component, test.top);
        EXPECT_EQ(body.fCylRz, test.newRz);
        EXPECT_EQ(body.fBodyBasePlaneId, test.plane);
        EXPECT_EQ(body.fReverseExtrudeDir, test.reversed);
    }
}

TEST(CylinderBody, TheCentreMovesIntoTheBasePlane) {
    const struct {
        const char* plane;
        bool front;
        std::optional<double> offset;
        Point centre;
    } cases[] = {{"xy", true, 2, {3, 4}},           {"xy", false, -2, {-3, -4}}, {"xz", true, 9, {-3, 2}},
                 {"xz", false, 9, {3, 2}},          {"yz", true, 8, {-2, 4}},    {"yz", false, -8, {4, 2}},
                 {"XY", true, std::nullopt, {3, 4}}};
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        TBoardOutlineObjectList body = CylinderBody();
        body.fBodyBasePlaneId = test.plane;
        // On its side the offset adds half the length to the centre: 4 + 10 / 2 = 9 for "xz", 3 +
        // 5 = 8 for "yz". "XY" matches no plane, so the centre stays, yet the height is set.
        EXPECT_EQ(SetCylinderCenterHeightAndPlaneOffset(body, test.front), test.offset);
        EXPECT_EQ(body[0].Centre(), test.centre);
        EXPECT_EQ(body.fBodyHeight, 10);
    }
}

TEST(CylinderBody, OnItsSideTheOriginMovesByHalfTheLength) {
    TBoardOutlineObjectList body = CylinderBody();
    body.fCylRy = 270;
    SetVudedoBodyCylinderOrigin(body);
    EXPECT_EQ(body[0].Centre(), (Point{8, 4}));
    // Starts from the moved centre, with ry still 270: only y moves now, by 5, so the tilt about x
    // decides first.
    body.fCylRx = 89.95;
    SetVudedoBodyCylinderOrigin(body);
    EXPECT_EQ(body[0].Centre(), (Point{8, 9}));
}

TEST(SphereBody, BecomesAHalfDisc) {
    TBoardOutlineObjectList body{{etSphere, {}, {}, {3, 4}, 2}};
    ASSERT_TRUE(ConvertSphereToElements(body));
    EXPECT_TRUE(IsClosedChain(body));
    EXPECT_NEAR(SignedArea(body), 2 * std::numbers::pi, 1e-9);
}

TEST(ListOfOutlines, TheLargestIsBothWiderAndHigher) {
    TListOfOutlines outlines{RectangleOf({0, 0, 10, 2}), RectangleOf({0, 0, 5, 5})};
    // 5 by 5 has the larger area but is not wider than 10 by 2, so nothing moves; 12 by 3 beats
    // the first in both.
    MoveLargestShapeToStart(outlines);
    outlines.AddSingleList(RectangleOf({0, 0, 12, 3}));
    MoveLargestShapeToStart(outlines);
    EXPECT_THAT(Project(outlines, SignedArea), ElementsAre(36, 20, 25));
}

TEST(PartList, SortsAsTextAndRefusesDuplicates) {
    TPartObjectList parts{{.fName = "r2"}, {.fName = "R10"}, {.fName = "C1"}};
    EXPECT_THAT(Project(SortBydesignator(parts), &TPartObject::fName), ElementsAre("C1", "R10", "r2"));
    // The lookup heeds case, while the sort below takes "r2" and "R2" for duplicates.
    EXPECT_EQ(GetIndexOfObject(parts, "R2"), kNotFound);
    parts.Add({.fName = "R2"});
    EXPECT_THROW(SortBydesignator(parts), std::invalid_argument);
}

}  // namespace
}  // namespace quorvel::test
