/*
 * Compares a board's shape and mounting holes with what an assembly sends back, all relative to
 * the board's origin. The board shape can be compared only after the export preparation has built
 * the layer stack, so tests call Prepare first. A comparison leaves its result as "Report" entries
 * waiting in the message panel manager; a later flush moves them to the visible panel. The tests
 * therefore look in both places to tell new lines from old ones.
 */
#include <rapidjson/document.h>

#include <fstream>
#include <sstream>

#include "board3d/compare/board_compare.h"
#include "board3d/compare/shape_compare.h"
#include "board3d/prepare/export_preparation.h"
#include "board3d/report/report_flush.h"
#include "geometry/list/list_transforms.h"
#include "tests/board3d/readers/reader_fixture.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The outline of a board file as lines and arcs relative to its origin, read straight from the file.
TBoardOutlineObjectList OutlineOfFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    rapidjson::Document document;
    document.Parse(text.str().c_str());
    // RapidJSON asserts on a missing member, so the file must exist and have an origin and an
    // outline; callers skip the test without samples first.
    const Point origin{document["origin"][0].GetDouble(), document["origin"][1].GetDouble()};
    const auto& vertices = document["outline"].GetArray();
    TBoardOutlineObjectList outline;
    for (rapidjson::SizeType index = 0; index < vertices.Size(); ++index) {
        const auto& from = vertices[index];
        // The modulo joins the last vertex to the first, which closes the outline: with four
        // vertices, index 3 runs to index 0.
        const auto& to = vertices[(index + 1) % vertices.Size()];
        const Point start = Point{from["x"].GetDouble(), from["y"].GetDouble()} - origin;
        const Point end = Point{to["x"].GetDouble(), to["y"].GetDouble()} - origin;
        // An arc belongs to the vertex where it starts, which carries its centre.
        if (from.HasMember("centre")) {
            const Point centre = Point{from["centre"][0].GetDouble(), from["centre"][1].GetDouble()} - origin;
            // The direction is optional and counts as counter-clockwise when absent. The member
            // has to be looked for before it is read.
            const bool clockwise = from.HasMember("clockwise") && from["clockwise"].GetBool();
            outline.Add(TOutlineObject(etArc, start, end, centre, 0.0, 0.0, 0.0, clockwise));
        } else {
            outline.AddLine(start, end);
        }
    }
    return outline;
}

class BoardComparison : public ReaderTest {
protected:
    BoardComparison() { reports.FProductName = "Quorvel"; }

    bool Prepare() {
        // With the reader's own thicknesses and colours.
        const ExportState preparation{context, settings, names, stacks, thicknesses, colours, reports};
        // Builds the layer stack in stacks; CompareBoardShape fails until this has run.
        return PrepareFor3dExport(preparation, DocumentNames::kFromBoard);
    }

    /// The "Report" entries that the comparison left waiting.
    TStringList WaitingReport() const {
        // Reads without clearing, so a test that compares again has to empty the list itself or
        // rely on a flush.
        TStringList lines;
        for (const TMessagePanelObject& entry : reports.fMessagePanelMgr) {
            EXPECT_EQ(entry.Class, "Report");
            EXPECT_EQ(entry.ImageIndex, 3);
            lines.Add(entry.MessageText);
        }
        return lines;
    }
};

TEST_F(BoardComparison, TheSamplesOwnOutlineIsTheSameAndAMovedOneDifferent) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    OpenSample("usb-hub.json");
    ASSERT_TRUE(Prepare());
    // Moves whatever the preparation reported into the panel, so that only the comparison's own
    // line is waiting afterwards.
    DisplayReportsInMessagesPanel(context.FBoard, reports, reports.FProductName);
    const TBoardOutlineObjectList outline = OutlineOfFile(SamplePath("usb-hub.json"));
    ASSERT_TRUE(CompareBoardShape(reader, outline));
    EXPECT_THAT(WaitingReport(), ElementsAre("Board Shapes are the same"));
    const double area = std::abs(SignedArea(outline));
    // Guards against two empty outlines, which would agree without showing anything.
    EXPECT_GT(area, 1e12);
    // The absolute values leave out the winding direction. A difference of 1e6 on more than 1e12
    // is below one part in a million.
    EXPECT_NEAR(std::abs(SignedArea(stacks.fMultiLayerObjectList->fPcbProfile)), area, 1000000.0);

    TBoardOutlineObjectList moved = outline;
    AddOffsetToList(moved, {20000, 0});
    ASSERT_TRUE(CompareBoardShape(reader, moved));
    EXPECT_THAT(WaitingReport(), ElementsAre("Board Shapes are different"));
    // The second comparison flushed the first result into the panel before adding its own line to
    // the waiting ones.
    EXPECT_THAT(panel.Items().Last().MessageText, "Board Shapes are the same");
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

TEST_F(BoardComparison, WithoutTheLayerStackTheBoardShapeIsNotCompared) {
    SetOutline(board, RectangleRing(0, 0, Mils(1000), Mils(1000)));
    // The board does have a matching shape; what is lacking is the prepared stack. The cause goes
    // to the error list and no result is left waiting.
    EXPECT_FALSE(CompareBoardShape(reader, RectangleOf({0, 0, Mils(1000), Mils(1000)})));
    EXPECT_THAT(reports.FErrorReportList, SizeIs(1));
    EXPECT_THAT(reports.fMessagePanelMgr, IsEmpty());

    ASSERT_TRUE(Prepare());
    EXPECT_TRUE(CompareBoardShape(reader, RectangleOf({0, 0, Mils(1000), Mils(1000)})));
    EXPECT_THAT(WaitingReport(), ElementsAre("Board Shapes are the same"));
    EXPECT_EQ(stacks.fMultiLayerObjectList->fPcbProfile.Count(), 4) << "replaced, not appended to";
}

class MountingHoleComparison : public BoardComparison {
protected:
    // Has to match the pad names used below, MH1 to MH4, for those pads to count as mounting
    // holes.
    MountingHoleComparison() { settings.FMountingHolePrefix = "MH"; }

    void AddHole(const std::string& name, TCoordPoint at, bool plated) {
        // The hole is 120 mils across, which is why HoleAt gives a radius of 60.
        AddPad(board, eV6_MultiLayer, at, Mils(150), Mils(150), eRounded, Mils(120), name)->Edit().plated = plated;
    }

    /// A hole as the assembly sends it, relative to the board's origin.
    TOutlineObject HoleAt(TCoordPoint at) const { return {etHole, {}, {}, ToPoint(at) - Origin(), Mils(60)}; }
};

TEST_F(MountingHoleComparison, HolesAreUnchangedOnlyWhenEachSideHasTheOthers) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    OpenSample("usb-hub.json");
    // The sample has its own origin, so positions are built from it; HoleAt takes it off again and
    // sends a as (200, 200) mils.
    const TCoordPoint origin{board->GetState_XOrigin(), board->GetState_YOrigin()};
    const TCoordPoint a{origin.X + Mils(200), origin.Y + Mils(200)};
    const TCoordPoint b{origin.X + Mils(1200), origin.Y + Mils(200)};
    const TCoordPoint c{origin.X + Mils(200), origin.Y + Mils(900)};
    AddHole("MH1", a, true);
    AddHole("MH2", b, true);
    AddHole("MH3", c, false);
    const TBoardOutlineObjectList plated{HoleAt(a), HoleAt(b)};
    const TBoardOutlineObjectList unplated{HoleAt(c)};
    EXPECT_TRUE(CompareMountingHoles(reader, plated, unplated));
    EXPECT_THAT(WaitingReport(),
                ElementsAre("Plated Mounting Holes have not changed", "Non-Plated Mounting Holes have not changed"));

    TBoardOutlineObjectList more = plated;
    // Both board holes still find their partner, but the assembly's third has none. Looking only
    // from the board's side would miss this.
    more.Add(HoleAt({origin.X + Mils(700), origin.Y + Mils(700)}));
    reports.fMessagePanelMgr.Clear();
    EXPECT_FALSE(CompareMountingHoles(reader, more, unplated));
    EXPECT_THAT(WaitingReport(),
                ElementsAre("Plated Mounting Holes have changed", "Non-Plated Mounting Holes have not changed"));

    // Now the surplus is on the board, among the unplated holes, so the other direction is tested.
    AddHole("MH4", {origin.X + Mils(700), origin.Y + Mils(700)}, false);
    reports.fMessagePanelMgr.Clear();
    EXPECT_FALSE(CompareMountingHoles(reader, plated, unplated));
    EXPECT_THAT(WaitingReport(),
                ElementsAre("Plated Mounting Holes have not changed", "Non-Plated Mounting Holes have changed"));
}

TEST_F(MountingHoleComparison, ASideWithoutHolesIsReportedAndTheBoardsLackIsAStatusLine) {
    AddHole("MH1", {Mils(100), Mils(100)}, true);
    // Each kind is missing on one side: the assembly has no plated hole, the board no unplated
    // one.
    EXPECT_FALSE(CompareMountingHoles(reader, {}, {HoleAt({Mils(500), Mils(500)})}));
    EXPECT_THAT(WaitingReport(), ElementsAre("There are no Plated Mounting Holes in the Assembly"));
    // The assembly's lack waits as a report entry, while the board's lack is already in the panel.
    // The assertion guards the index 1 below.
    ASSERT_THAT(panel.Items(), SizeIs(2));
    EXPECT_EQ(panel.Items()[1].MessageText, "There are no Non-Plated Mounting Holes in the PCB");

    reports.fMessagePanelMgr.Clear();
    TStringList report;
    // The false asks for the unplated holes. Neither side has them now, and the line goes to the
    // list passed in, not to the message panel manager.
    EXPECT_FALSE(CompareMountingHoleShapes(reader, false, {}, report));
    EXPECT_THAT(report, ElementsAre("There are no Non-Plated Mounting Holes in the PCB or in the Assembly"));
}

}  // namespace
}  // namespace quorvel::test
