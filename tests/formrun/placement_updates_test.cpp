// The placement update as quorvel-form runs it, with Python comparing the saved boards.
#include <gmock/gmock.h>

#include "base/files.h"
#include "tests/support/files.h"
#include "tests/support/host_run.h"
#include "tests/support/samples.h"

namespace quorvel::test {
namespace {

using testing::HasSubstr;

/// Prints the objects that only one of two saved boards has, identities left out.
constexpr char kCompareBoards[] = R"(
import collections, json, sys
def objects(path):
    def strip(value):
        if isinstance(value, dict):
            return {k: strip(v) for k, v in value.items() if k != "id"}
        if isinstance(value, list):
            return [strip(v) for v in value]
        return value
    return collections.Counter(json.dumps(strip(o), sort_keys=True) for o in json.load(open(path))["objects"])
a, b = objects(sys.argv[1]), objects(sys.argv[2])
print(sum(a.values()), len(list((a - b).elements())), len(list((b - a).elements())))
)";

class FormPlacementUpdate : public testing::Test {
protected:
    ProgramRun Form(TStringList arguments) const {
        TStringList command{BinaryPath("quorvel-form"), "--home", home / "home", "--board", SamplePath("usb-hub.json")};
        command.Append(arguments);
        return RunProgram(command);
    }

    std::string Compare(const std::string& first, const std::string& second) const {
        const ProgramRun python = RunProgram({"python3", "-c", kCompareBoards, first, second});
        EXPECT_EQ(python.status, 0) << python;
        return python.out;
    }

    TempFolder home;
};

TEST_F(FormPlacementUpdate, ThePlacementListFileComesBackAsTheAssemblyAndChangesNothing) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    const ProgramRun out = Form({"CheckForSelectedComps", "PrepareGlobalPlacementList:false",
                                 "SavePlaceListToCsvFile:" + home / "assembly.csv", "--save", home / "before.json"});
    ASSERT_EQ(out.status, 0) << out;
    const ProgramRun back = Form({"CheckForSelectedComps", "PrepareGlobalPlacementList:false",
                                  "ComparePlacementListsForVudedo:" + home / "assembly.csv" + ",true,true,0",
                                  "SetTopPartsToMove", "SetBottomPartsToMove", "ApplyUpdatePlacementFromAssembly",
                                  "DisplayReportsInMessagesPanel:Quorvel", "--save", home / "after.json"});
    ASSERT_EQ(back.status, 0) << back;
    EXPECT_THAT(back.out, HasSubstr("Moved"));
    EXPECT_EQ(Compare(home / "before.json", home / "after.json"), Compare(home / "before.json", home / "before.json"));
    EXPECT_THAT(Compare(home / "before.json", home / "after.json"), testing::EndsWith(" 0 0\n"));
}

TEST_F(FormPlacementUpdate, ReportsWriteNothing) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    ASSERT_EQ(Form({"--save", home / "plain.json"}).status, 0);
    WriteFileText(home / "assembly.csv", "R1,1005_C,,,0,0,0,0,True,,\r\nNEW1,1005_C,,,0,0,0,0,True,,\r\n");
    const ProgramRun report =
        Form({"CheckForSelectedComps", "PrepareGlobalPlacementList:false",
              "ComparePlacementListsForVudedo:" + home / "assembly.csv" + ",false,true,0", "ReportPlacementDifferences",
              "Show3dPartAssignment:false", "Show3dPartAssignment:true", "--save", home / "report.json"});
    ASSERT_EQ(report.status, 0) << report;
    EXPECT_THAT(report.out, HasSubstr("R1 Moved"));
    EXPECT_THAT(report.out, HasSubstr("NEW1 deleted from PCB"));
    EXPECT_THAT(report.out, HasSubstr("U1 missing from Assembly"));
    EXPECT_THAT(report.out, HasSubstr("Double click in the row to Jump to the Component"));
    // The build gives components their identities; nothing else changes.
    EXPECT_THAT(Compare(home / "plain.json", home / "report.json"), testing::EndsWith(" 0 0\n"));
}

}  // namespace
}  // namespace quorvel::test
