// The radius and length that a cylinder body's turns give it, and which turns are reported.
#include <gmock/gmock.h>

#include "board/access/gather.h"
#include "host/pcb/components.h"
#include "placement/bodies/body_outlines.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"

namespace quorvel::test {
namespace {

// Puts one cylinder body at a time on a fresh component, turns it by RotX and RotY, and checks the
// radius, length and error count that BodiesToOutlineList gives.
class CylinderOrientation : public EditorTest {};

TEST_F(CylinderOrientation, UprightLyingAndUnsupportedTurns) {
    // Upright, the radius is half the 40 side and the length is the 20 of height. A Y turn of 90
    // lays it along the width: radius 10 / 2 = 5, length 40. An X turn of 90 gives radius 40 / 2 =
    // 20, length 10. An unsupported 45 is reported and keeps the upright numbers.
    const struct {
        double rx;
        double ry;
        double radius;  // mils, over a rectangle 40 wide and 10 high, 20 between standoff and top
        double length;
        bool reported;
    } cases[] = {{0, 0, 20, 20, false},    {180, 180, 20, 20, false}, {180, 0, 20, 20, false},
                 {0, 180, 20, 20, false},  {359.9, 0, 20, 20, false}, {0, 90, 5, 40, false},
                 {180, 270, 5, 40, false}, {90, 0, 20, 10, false},    {270, 45, 20, 10, false},
                 {0, 45, 20, 20, true},    {45, 0, 20, 20, true}};
    for (const auto& [rx, ry, radius, length, reported] : cases) {
        const auto component = AddComponent(board, "D1", {}, eV6_TopLayer, 0.0, "DO35");
        const auto body = AddBody(component, eV6_Mechanical1, RectangleRing(0, 0, Mils(40), Mils(10)),
                                  {.type = e3DModelType_Cylinder, .placement = {.RotX = rx, .RotY = ry}});
        body->Edit().overallHeight = Mils(20);
        TListOfOutlines lists;
        std::string stepFile;
        // The error list is new in each round, so a count of 1 belongs to this turn alone.
        TStringList errors;
        BodiesToOutlineList(component, ObjectsAs<IPCB_ComponentBody>(GetComponentBodies(component)), lists, stepFile,
                            errors);
        ASSERT_EQ(lists.Count(), 1);
        ASSERT_EQ(lists[0][0].Element, etCylinder) << rx << " " << ry;
        EXPECT_NEAR(lists[0][0].Rad, Mils(radius), 1.0) << rx << " " << ry;
        EXPECT_NEAR(lists[0][0].WidthOrHeight, Mils(length), 1.0) << rx << " " << ry;
        EXPECT_EQ(errors.Count(), reported ? 1 : 0) << rx << " " << ry;
        board->RemovePCBObject(component);
    }
}

}  // namespace
}  // namespace quorvel::test
