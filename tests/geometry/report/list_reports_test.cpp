/*
 * Compares the reports on a whole list, line by line, with fixed text, and checks what reaches the
 * sink when lists are shown or copied. The per-element lines are built with GetInfo and
 * FormattedOutput, so these tests cover only the index in front of them and the lines around them.
 * A recording sink keeps reports and messages apart.
 */
#include "geometry/report/list_reports.h"

#include <gmock/gmock.h>

#include "geometry/report/clipboard_export.h"
#include "geometry/report/element_reports.h"
#include "tests/support/outlines.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

// Two lines of length 3 and 4 with a gap of 0.5 between (4, 1) and (4, 1.5), so that minimum,
// maximum, average and gap all differ.
TBoardOutlineObjectList Body() {
    TBoardOutlineObjectList body;
    body.AddLine({1, 1}, {4, 1});
    body.AddLine({4, 1.5}, {4, 5.5});
    body.fListName = "Body";
    body.fListNetName = "GND";
    body.fListComment = "note";
    body.fLayerName = "Mech 1";
    body.fAttributeName = "Part";
    body.fParameterValue = "U1";
    body.fBodyHeight = 1.5;
    body.fOffSet = 0.25;
    body.fNumLoops = 1;
    body.fColour = 0xFF;
    body.fTop = false;
    body.fOutlineType = otBodyExtruded;
    return body;
}

TEST(ListReports, Readable) {
    const TBoardOutlineObjectList body = Body();
    TStringList lines;
    ShowOutlineObjectsToList(body, lines);
    // The centroid is the middle of the bounding box: (1 + 4) / 2 = 2.5 and (1 + 5.5) / 2 = 3.25.
    // Weighting by length would give another point.
    EXPECT_THAT(lines,
                ElementsAre("Name : Body | Net : GND | Comment : note",
                            "Attribute : Part > U1 | Height : 1.5 | Offset : 0.25 | Loops : 1 | Colour : clRed | "
                            "Layer : Bottom | Layer Name : Mech 1 | Reverse Dir : False | OutlineType : 8",
                            "0" + GetInfo(body[0]), "1" + GetInfo(body[1]), "Min Length : 3.000000000 |  Index : 0",
                            "Max Length : 4.000000000 |  Index : 1", "MaxGap : 0.500000000 |  Index : 0",
                            "Average Length : 3.500000000", "Centroid : 2.500000000 | 3.250000000",
                            "Bounding Rect : 1.000000000 | 1.000000000 ; 4.000000000 | 5.500000000",
                            "x, y size : 3.000000000 | 4.500000000"));
}

TEST(ListReports, NameAndValue) {
    const TBoardOutlineObjectList body = Body();
    TStringList lines;
    FormattedOutputToList(body, lines);
    // This form stops after the elements; it has no measures and no outline type.
    EXPECT_THAT(lines, ElementsAre("Name=Body",
                                   "Attribute=Part>U1|Height=1.5|Offset=0.25|Loops=1|Colour=clRed|Layer=Bottom|"
                                   "Layer Name=Mech 1|Net Name=GND|Comment=note|ReversDir=False",
                                   "0" + FormattedOutput(body[0]), "1" + FormattedOutput(body[1])));
}

TEST(ListReports, ShowListsFallsBackToTheListAndThenToAMessage) {
    test::RecordingSink sink;
    const TBoardOutlineObjectList empty = EmptyListLike(Body());
    // Two empty lists still count as lists: each adds its two heading lines, which makes the
    // report of 4. Without lists the body itself is reported in 11 lines, and if that is empty
    // too, only a message is sent.
    ShowLists(Body(), {empty, empty}, sink);
    ShowLists(Body(), {}, sink);
    ShowLists(empty, {}, sink);
    EXPECT_THAT(sink.reports, ElementsAre(testing::SizeIs(4), testing::SizeIs(11)));
    EXPECT_THAT(sink.messages, ElementsAre("No Objects in List for : Body"));
}

TEST(ListReports, AnElementInMetresIsShownInEditorUnits) {
    test::RecordingSink sink;
    // A radius of 25.4e-6 m is one mil, so the box is 2 mils wide; 20000 means 10000 units per
    // mil.
    CopyToClipboard(TOutlineObject(etCircle, {}, {}, {}, 25.4e-6), sink);
    ASSERT_EQ(sink.reports.Count(), 1);
    EXPECT_EQ(sink.reports[0].Last(), "x, y size : 20000.000000000 | 20000.000000000");
}

}  // namespace
}  // namespace quorvel
