// The holes that a feature's boss takes, and the deletion of files that are made again.
#include <gmock/gmock.h>

#include "base/files.h"
#include "placement/update/placement/assignment_report.h"
#include "tests/board3d/readers/reader_fixture.h"

namespace quorvel::test {
namespace {

// Checks which holes AddHolesToBoss appends for an outlining action, and when a created part file
// is deleted. The hole tests share one board with two pads and a via, told apart by their x, so a
// list of x values shows both the choice and the order.
class BossHoles : public ReaderTest {
protected:
    BossHoles() {
        settings.FMountingHolePrefix = "MH";
        AddPad(board, eV6_MultiLayer, {Mils(100), 0}, Mils(80), Mils(80), eRounded, Mils(40), "MH1");
        AddPad(board, eV6_MultiLayer, {Mils(300), 0}, Mils(80), Mils(80), eRounded, Mils(30), "1")->Edit().plated =
            false;
        AddVia(board, {Mils(500), 0});
    }

    /// The x of each hole, in mils, in the order appended.
    std::vector<double> HoleXs(TOutliningAction action) {
        TBoardOutlineObjectList list;
        list.Add({etLine, {-1, -1}, {-2, -2}});  // the caller's own element stays first
        AddHolesToBoss(reader, action, list);
        std::vector<double> xs;
        // Starts at 1 to pass over the caller's element, so only appended holes are returned.
        for (int i = 1; i < list.Count(); ++i) {
            xs.push_back(list[i].xc / Mils(1));
        }
        return xs;
    }
};

TEST_F(BossHoles, PadsViasAndTracksTakeTheirHolesInOrder) {
    EXPECT_THAT(HoleXs(olTOPPADS), testing::ElementsAre(100, 300));
    EXPECT_THAT(HoleXs(olBOTTOMPADS), testing::ElementsAre(100, 300));
    EXPECT_THAT(HoleXs(olTOPVIAS), testing::ElementsAre(500));
    EXPECT_THAT(HoleXs(olTOPTRACKS), testing::IsEmpty());
    // Without this flag the tracks took no holes; with it they take the pads and the via. It stays
    // set for the overlay check, which still gets none.
    settings.FDoPadsWithTracks = true;
    EXPECT_THAT(HoleXs(olBOTTOMTRACKS), testing::ElementsAre(100, 300, 500));
    EXPECT_THAT(HoleXs(olTOPOVERLAY), testing::IsEmpty());
}

TEST(CreatedPartFiles, DeletedUnlessBypassedOrUsedAgain) {
    const TempFolder folder;
    Board3DSettings settings;
    Board3DReports reports;
    const std::string file = folder / "part.prt";
    const struct {
        bool bypass;
        bool reuse;
        bool deleted;
    } cases[] = {{true, false, false}, {false, true, false}, {false, false, true}};
    for (const auto& [bypass, reuse, deleted] : cases) {
        // Written again in each round, because a round that deletes would leave the next one
        // nothing to keep.
        WriteFileText(file, "part");
        settings.FReUseCreatedParts = reuse;
        DeleteExistingPart(settings, reports, file, bypass);
        EXPECT_EQ(FileExists(file), !deleted) << bypass << reuse;
    }
    // Deleting a file that is not there must pass without an error, which the empty report list at
    // the end confirms.
    DeleteExistingPart(settings, reports, folder / "missing.prt", false);
    WriteFileText(file, "part");
    DeleteFileWithErrorLogReport(reports, file);
    DeleteFileWithErrorLogReport(reports, folder / "missing.prt");
    EXPECT_FALSE(FileExists(file));
    EXPECT_THAT(reports.FErrorReportList, testing::IsEmpty());
}

}  // namespace
}  // namespace quorvel::test
