#include "base/text/text.h"
#include "board3d/features/pipeline/slot_features.h"
#include "standin/file/board_file.h"
#include "tests/board3d/features/pipeline_fixture.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SamplePipeline = PipelineTest;

/// The groups of one side, united.
BoostArea SideArea(const TShapeGroupList& groups, bool top) {
    BoostArea area;
    for (const TShapeList& group : groups) {
        if (!group.empty() && group.First().fTop == top) {
            for (BoostArea::Piece& piece : ShapesArea(group).pieces) {
                area.pieces.push_back(std::move(piece));
            }
        }
    }
    return area;
}

void ExpectClosedAndApart(const TShapeGroupList& groups, const std::string& label) {
    for (const TShapeList& group : groups) {
        const std::string name(group.First().fListName);
        for (const TBoardOutlineObjectList& shape : group) {
            const bool circle = shape.Count() == 1 && shape.First().Element == etCircle;
            EXPECT_TRUE(circle || IsClosedChain(shape, kShapeTolerance)) << label << " " << name;
        }
        const BoostArea area = ShapesArea(group);
        EXPECT_NEAR(area.SumOfAreas() / area.UnitedArea(), 1.0, 1e-6) << label << " " << name << ": overlaps";
    }
}

TEST_F(SamplePipeline, TheClipperRoadGivesEachSidesCopperInClosedShapesThatDoNotOverlap) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    for (const char* sample : {"usb-hub.json", "programmer.json"}) {
        for (const bool combine : {false, true}) {
            const std::string label = std::string(sample) + (combine ? ", combined" : "");
            OpenSample(sample);
            const std::string saved = standin::BoardToText(*board);
            reports = {};
            Prepare();
            TShapeGroupList groups;
            GetCopperPcbFeatureLists(state, 0, combine, false, groups);
            ASSERT_EQ(groups.Count(), combine ? 2 : 6) << label;
            if (combine) {
                EXPECT_EQ(groups[0].First().fListName, "TopConductors") << label;
                EXPECT_EQ(groups[1].First().fListName, "BottomConductors") << label;
            }
            ExpectClosedAndApart(groups, label);
            for (const bool top : {true, false}) {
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
    settings.FDoPolygons = true;
    ASSERT_EQ(stacks.fMultiLayerObjectList->Count(), 3);
    TShapeGroupList groups;
    for (int slot = 0; slot < 3; ++slot) {
        GetCopperPcbFeatureLists(state, slot, true, true, groups);
    }
    TStringList groupNames;
    for (const TShapeList& group : groups) {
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
