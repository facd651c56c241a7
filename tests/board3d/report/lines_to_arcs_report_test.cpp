/*
 * Checks the message panel entry that reports a failed lines-to-arcs conversion: its text, its
 * image index and the zoom it carries. The expected process and parameters come from
 * AddWithPcbZoom on a second report object, so the test need not know how a zoom is encoded.
 */
#include "board3d/report/lines_to_arcs_report.h"

#include <gmock/gmock.h>

#include "board/coordinates.h"
#include "tests/board3d/board3d_fixture.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

class LinesToArcsReport : public Board3DTest {};

TEST_F(LinesToArcsReport, TheEntryZoomsOntoTheMiddleOfTheShape) {
    board->Edit().origin = {Mils(1000), Mils(2000)};
    // The middle, (150.5, 100.25) units, rounds half to even: (150, 100).
    const TBoardOutlineObjectList shape = RectangleOf({100.0, 50.0, 201.0, 150.5});
    const struct {
        bool offset;
        Point centre;
    } cases[] = {{false, {150, 100}}, {true, Point{150, 100} + ToPoint(Mils(1000), Mils(2000))}};
    for (const auto& row : cases) {
        Board3DReports expected;
        expected.fMessagePanelMgr.AddWithPcbZoom("Error", {}, {}, "", 12, row.centre, 1000000);
        ReportLinesToArcsFailureWithVuzeze(context, reports, shape, "CutOut", eV6_TopLayer, 3, row.offset);
        // The reports are not cleared between rows, so the second row's entry follows the first
        // and Last() picks the new one.
        const TMessagePanelObject& entry = reports.fMessagePanelMgr.Last();
        EXPECT_EQ(entry.Class, "Error");
        EXPECT_EQ(entry.ImageIndex, 12);
        EXPECT_EQ(entry.MessageText, "Lines to Arcs failure : CutOut | Top Layer | Index 3");
        // Guards the comparison below, which two empty strings would pass as well.
        EXPECT_FALSE(entry.Parameters.empty());
        EXPECT_EQ(entry.Process, expected.fMessagePanelMgr.Last().Process);
        EXPECT_EQ(entry.Parameters, expected.fMessagePanelMgr.Last().Parameters) << row.offset;
    }
}

}  // namespace
}  // namespace quorvel::test
