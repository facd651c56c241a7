// Placing a picture with the real quorvel-host, and the demonstration that ./run.sh gives.
#include <gmock/gmock.h>

#include "base/files.h"
#include "tests/support/host_run.h"
#include "tests/support/metafiles.h"

namespace quorvel::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(PictureEndToEnd, APictureIsSavedWithTheBoardAndADamagedOneFailsTheRun) {
    const HostRunner host;
    const std::string saved = host.home / "saved.json";
    // Both pictures go through the same command line, so the picture alone makes the difference
    // between failure and success.
    const auto place = [&](const std::string& picture) {
        return host.RunHost({"--set", "UseRegionsWithVoids=true", "--set", "PlaceGraphicMode=0", "--set",
                             "PcbScaleFactor=2", "--point", "10,20", "--file", picture, "PlaceQuorvelGraphic", "--save",
                             saved});
    };
    // The two letters that open a bitmap file, with nothing after them.
    WriteFileText(host.home / "damaged.bmp", "BM");
    const ProgramRun refused = place(host.home / "damaged.bmp");
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.err, HasSubstr("damaged.bmp: The picture is damaged"));
    EXPECT_FALSE(FileExists(saved));

    const ProgramRun run = place(SourcePath("tests/data/pictures/colour-interlaced.png"));
    ASSERT_EQ(run.status, 0) << run;
    // At 10000 units a mil, --point 10,20 is (100000, 200000), and a pixel at scale 2 is 20000
    // wide. The hole starts one pixel in, at 120000, and spans three pixels; the region inside it
    // starts two pixels in, at 140000, and covers one.
    EXPECT_THAT(ReadFileText(saved),
                AllOf(HasSubstr(R"("holes":[[[120000,220000],[120000,280000],[180000,280000],[180000,220000]]])"),
                      HasSubstr(R"("contour":[[140000,240000],[160000,240000],[160000,260000],[140000,260000]])")));
}

TEST(PictureEndToEnd, TheDemonstrationGivesTheViewThatTheDocumentsShow) {
    const TempFolder folder;
    const ProgramRun run = RunProgram({SourcePath("scripts/demo"), BinaryPath("quorvel-host"), folder.Path()});
    ASSERT_EQ(run.status, 0) << run;
    for (const char* name : {"blinker.json", "blinker.svg", "blinker.emf"}) {
        EXPECT_THAT(run.out, HasSubstr(folder / name));
    }
    // Compared inside EXPECT_TRUE so that a difference prints the advice below and not two whole
    // drawings.
    EXPECT_TRUE(ReadFileText(folder / "blinker.svg") == ReadFileText(SourcePath("docs/demo.svg")))
        << "If the view is meant to change, run ./run.sh and copy build/demo/blinker.svg to docs/demo.svg";
    EXPECT_THAT(SplitEmf(ReadFileBytes(folder / "blinker.emf")), testing::SizeIs(testing::Gt(100)));
}

}  // namespace
}  // namespace quorvel::test
