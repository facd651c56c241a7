/*
 * Runs whole sample boards through the feature pipeline and compares the results with areas from
 * an independent union of the board's objects, or with a second run that takes another road. Each
 * test opens a sample, then calls Prepare, which reads the stack and switches on pads, vias,
 * tracks and the clipper; settings that differ are changed after that. State, settings and reports
 * belong to the fixture and carry over between passes, so loops reset what they check. Without the
 * samples the tests are skipped.
 */
#include <ostream>
#include <string_view>

#include "base/text/text.h"
#include "board3d/features/pipeline/feature_outlines.h"
#include "board3d/features/pipeline/slot_features.h"
#include "board3d/features/reading.h"
#include "board3d/readers/outline/board_outline.h"
#include "geometry/clipping/strips.h"
#include "geometry/list/list_measures.h"
#include "standin/file/board_file.h"
#include "tests/board3d/features/pipeline_fixture.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using SamplePipeline = PipelineTest;

/// The groups of one side, united.
BoostArea SideArea(const TShapeGroupList& groups, bool top) {
    // Pieces are only collected here; copper shared by two groups is counted once when the caller
    // asks for UnitedArea.
    BoostArea area;
    for (const TShapeList& group : groups) {
        // The first shape speaks for the side of its whole group, and empty groups are passed over
        // because they have no first shape.
        if (!group.empty() && group.First().fTop == top) {
            for (BoostArea::Piece& piece : ShapesArea(group).pieces) {
                area.pieces.push_back(std::move(piece));
            }
        }
    }
    return area;
}

// Needs groups that are not empty, as the name is read from the first shape.
void ExpectClosedAndApart(const TShapeGroupList& groups, const std::string& label) {
    for (const TShapeList& group : groups) {
        const std::string name(group.First().fListName);
        for (const TBoardOutlineObjectList& shape : group) {
            // A lone circle is closed by itself, so it is accepted without the chain test.
            const bool circle = shape.Count() == 1 && shape.First().Element == etCircle;
            EXPECT_TRUE(circle || IsClosedChain(shape, kShapeTolerance)) << label << " " << name;
        }
        const BoostArea area = ShapesArea(group);
        // The sum equals the united area only when nothing overlaps: two shapes of area 10 that
        // share 2 would give 20 / 18, about 1.11.
        EXPECT_NEAR(area.SumOfAreas() / area.UnitedArea(), 1.0, 1e-6) << label << " " << name << ": overlaps";
    }
}

TEST_F(SamplePipeline, TheClipperRoadGivesEachSidesCopperInClosedShapesThatDoNotOverlap) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    for (const char* sample : {"usb-hub.json", "programmer.json"}) {
        for (const bool combine : {false, true}) {
            const std::string label = std::string(sample) + (combine ? ", combined" : "");
            // Opened anew for both settings of combine, so that each pass starts from a fresh copy
            // and the text saved next describes that copy.
            OpenSample(sample);
            const std::string saved = standin::BoardToText(*board);
            // Prepare clears only the status list, so errors from an earlier pass would otherwise
            // show up in this one.
            reports = {};
            Prepare();
            TShapeGroupList groups;
            GetCopperPcbFeatureLists(state, 0, combine, false, groups);
            // Pads, vias and tracks on two sides make six groups; combined, one group per side is
            // left.
            ASSERT_EQ(groups.Count(), combine ? 2 : 6) << label;
            if (combine) {
                EXPECT_EQ(groups[0].First().fListName, "TopConductors") << label;
                EXPECT_EQ(groups[1].First().fListName, "BottomConductors") << label;
            }
            ExpectClosedAndApart(groups, label);
            for (const bool top : {true, false}) {
                // The pours are left out on both sides of the comparison: false here matches the
                // false passed to GetCopperPcbFeatureLists.
                const double expected = CopperOf(top ? eV6_TopLayer : eV6_BottomLayer, false).UnitedArea();
                EXPECT_NEAR(SideArea(groups, top).UnitedArea() / expected, 1.0, 0.005)
                    << label << (top ? " top" : " bottom");
            }
            EXPECT_THAT(reports.FErrorReportList, IsEmpty()) << label;
            EXPECT_EQ(standin::BoardToText(*board), saved) << label;
        }
    }
}

}  // namespace
}  // namespace quorvel::test

namespace quorvel::test {
namespace {

TEST_F(SamplePipeline, AFourLayerBoardGivesEverySlotsConductorsAndEachOuterSideWithItsPours) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    OpenSample("coldfire.json");
    Prepare();
    // Prepare does not switch pours on, and the expected areas below include them.
    settings.FDoPolygons = true;
    // Four copper layers have three slots between them.
    ASSERT_EQ(stacks.fMultiLayerObjectList->Count(), 3);
    TShapeGroupList groups;
    for (int slot = 0; slot < 3; ++slot) {
        // The groups of all slots pile up in one list in slot order, which is why the first group
        // can be compared with the top layer and the last with the bottom layer.
        GetCopperPcbFeatureLists(state, slot, true, true, groups);
    }
    TStringList groupNames;
    for (const TShapeList& group : groups) {
        // The suffix marks the side, so a group with the right name on the wrong side does not
        // match.
        groupNames.Add(std::string(group.First().fListName) + (group.First().fTop ? "" : " below"));
    }
    EXPECT_THAT(groupNames, testing::Contains("TopConductors"));
    EXPECT_THAT(groupNames, testing::Contains("BottomConductors below"));
    EXPECT_GE(groups.Count(), 4) << LinesToText(groupNames);
    const double top = CopperOf(eV6_TopLayer, true).UnitedArea();
    const double bottom = CopperOf(eV6_BottomLayer, true).UnitedArea();
    EXPECT_NEAR(ShapesArea(groups.First()).UnitedArea() / top, 1.0, 0.005);
    EXPECT_NEAR(ShapesArea(groups.Last()).UnitedArea() / bottom, 1.0, 0.005);
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

}  // namespace
}  // namespace quorvel::test

namespace quorvel::test {
namespace {

TEST_F(SamplePipeline, TheHostPourRoadAgreesWithTheUnionGrownByThePoursClearance) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    for (const char* sample : {"usb-hub.json", "programmer.json"}) {
        OpenSample(sample);
        reports = {};
        Prepare();
        settings.FUseSolidPolygonsForOutlining = true;  // As the stored settings always have it.
        for (const bool top : {true, false}) {
            const std::string label = std::string(sample) + (top ? " top" : " bottom");
            TShapeGroupList groups;
            // Set again on every pass, because the pour run below leaves it false.
            settings.fUsePolygonClipping = true;
            // ProcessLayer returns the index of its group in the list, and a negative value means
            // failure. Both runs add to the same list, so the two indices pick out the clipped and
            // the poured result.
            const int clipped = ProcessLayer(state, 0, olTRACKS, top, false, groups);
            settings.fUsePolygonClipping = false;
            const int poured = ProcessLayer(state, 0, olTRACKS, top, false, groups);
            ASSERT_GE(clipped, 0) << label;
            ASSERT_GE(poured, 0) << label << LinesToText(reports.FErrorReportList)
                                 << LinesToText(reports.FStatusReportList);
            const TV7_Layer layer = top ? eV6_TopLayer : eV6_BottomLayer;
            const BoostArea tracks =
                BoardObjectsArea(*board, layer, MinusOrigin(), [&](const standin::PcbObject& object) {
                    // Everything that lies on this very layer except pads, to match the olTRACKS
                    // action.
                    return object.Common().layer == layer && !dynamic_cast<const standin::PcbPad*>(&object);
                });
            // The poured shapes come out larger by the clearance, so the union is grown by 100
            // units before the areas are compared.
            EXPECT_NEAR(ShapesArea(groups[poured]).UnitedArea() / tracks.UnitedAreaGrownBy(100.0), 1.0, 0.005) << label;
            const auto boxOf = [](const TShapeList& group) {
                // Starts from the first shape's box instead of zeros, so that the origin is not
                // drawn into the frame; the group must not be empty.
                Box box = GetBoundingRectangle(group.First());
                for (const TBoardOutlineObjectList& shape : group) {
                    const Box next = GetBoundingRectangle(shape);
                    box = {std::min(box.xl, next.xl), std::min(box.yl, next.yl), std::max(box.xh, next.xh),
                           std::max(box.yh, next.yh)};
                }
                return box;
            };
            const Box a = boxOf(groups[clipped]);
            const Box b = boxOf(groups[poured]);
            for (const auto& [x, y] : {std::pair{a.xl, b.xl}, {a.yl, b.yl}, {a.xh, b.xh}, {a.yh, b.yh}}) {
                // The tolerance of 200 units leaves room for the 100 by which the poured copper is
                // grown on each side.
                EXPECT_NEAR(x, y, 200.0) << label << ": the same frame";
            }
        }
        // The pours work with temporary boards, and the source has to be the current board again
        // afterwards.
        EXPECT_EQ(server.CurrentBoard(), board);
    }
}

}  // namespace
}  // namespace quorvel::test

namespace quorvel::test {
namespace {

// Compared as a whole, and printable so that a failed comparison shows the three counts.
struct ElementCounts {
    int lines = 0;
    int arcs = 0;
    int circles = 0;

    bool operator==(const ElementCounts&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const ElementCounts& counts) {
        return out << counts.lines << " lines, " << counts.arcs << " arcs, " << counts.circles << " circles";
    }
};

// Adds to the counts it is given, so that the groups of a copper sheet can be summed over several
// calls.
void CountElements(const TShapeList& shapes, ElementCounts& counts) {
    for (const TBoardOutlineObjectList& shape : shapes) {
        for (const TOutlineObject& element : shape) {
            // Each comparison adds 1 or 0.
            counts.lines += element.Element == etLine;
            counts.arcs += element.Element == etArc;
            counts.circles += element.Element == etCircle;
        }
    }
}

/// One sheet of a sample board: the copper of a slot (with pads, vias and tracks, combined, without pours) or a
/// solder mask cut to the board.
struct SampleSheet {
    const char* board;
    const char* sheet;  ///< "copper", "top mask" or "bottom mask"
    // A mask belongs to an outer slot: the four-layer board has its bottom mask in slot 2, while
    // the other boards use slot 0 for both masks.
    int slot;
};

// Rows of the same board stand together, because the test opens and prepares a board only when the
// name changes from one row to the next.
constexpr SampleSheet kSampleSheets[] = {
    {"coldfire.json", "copper", 0},     {"coldfire.json", "copper", 1},        {"coldfire.json", "copper", 2},
    {"coldfire.json", "top mask", 0},   {"coldfire.json", "bottom mask", 2},   {"programmer.json", "copper", 0},
    {"programmer.json", "top mask", 0}, {"programmer.json", "bottom mask", 0}, {"tube-amp.json", "copper", 0},
    {"tube-amp.json", "top mask", 0},   {"tube-amp.json", "bottom mask", 0},   {"usb-hub.json", "copper", 0},
    {"usb-hub.json", "top mask", 0},    {"usb-hub.json", "bottom mask", 0},
};

// Any fill that agrees with the whole one gives its counts: a vertex that a strip line adds or moves on a round pad's
// edge changes how arcs are fitted there.
TEST_F(SamplePipeline, EverySheetOfTheSampleBoardsClosesEachShapeAndFitsArcsAsTheWholeFillDoes) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    std::string opened;
    for (const SampleSheet& sample : kSampleSheets) {
        const std::string label = std::string(sample.board) + " " + sample.sheet + " " + std::to_string(sample.slot);
        if (opened != sample.board) {
            OpenSample(sample.board);
            Prepare();
            // Set after Prepare and once per board; the outline read next is what the sheets are
            // cut to.
            settings.fExcludeElementsOutsideBoardArea = true;
            ASSERT_TRUE(GetBoardOutlineOnlyAndScale(ReaderOf(state), 1.0)) << label;
            opened = sample.board;
        }
        const auto countSheet = [&] {
            // Cleared first, so that the messages checked at the end come from this count alone.
            reports.fMessagePanelMgr.Clear();
            ElementCounts counts;
            if (std::string_view(sample.sheet) == "copper") {
                TShapeGroupList groups;
                GetCopperPcbFeatureLists(state, sample.slot, true, false, groups);
                EXPECT_FALSE(groups.empty()) << label;
                for (const TShapeList& group : groups) {
                    CountElements(group, counts);
                }
            } else {
                TShapeList sheet;
                // The result is checked as well, since a failed call could leave an empty sheet in
                // both runs, and equal counts of zero would pass.
                EXPECT_TRUE(GetOutlineListsFromVudedoForUpdate(state, sample.slot, olSOLDERMASK,
                                                               std::string_view(sample.sheet) == "top mask", sheet))
                    << label;
                CountElements(sheet, counts);
            }
            for (const TMessagePanelObject& entry : reports.fMessagePanelMgr) {
                EXPECT_THAT(entry.MessageText, Not(HasSubstr("Close Shape failure"))) << label;
            }
            return counts;
        };
        const ElementCounts inStrips = countSheet();
        // Works through its lifetime: from here to the end of this pass fills are made whole. The
        // strip count therefore has to be taken before it, and the next sheet starts with strips
        // again.
        const WholeFillsOnly whole;
        EXPECT_EQ(inStrips, countSheet()) << label;
    }
}

}  // namespace
}  // namespace quorvel::test
