// The placement list's file and groupings as quorvel-form runs them, with Python reading what it wrote.
#include <gmock/gmock.h>

#include "base/files.h"
#include "tests/support/files.h"
#include "tests/support/host_run.h"

namespace quorvel::test {
namespace {

using testing::HasSubstr;

TEST(FormPlacementFiles, AListFileLoadsGroupsAndSavesAgain) {
    const TempFolder home;
    const std::string list =
        "R1,0603,\"10k 1%\",,1000,2000.5,90,100000,True,r,Default\r\n"
        "C1,0805,\"a \"\"b\"\"\",,-1500.25,1E-6,-90,0,False,,\r\n"
        "R2,0603,\"10K 1%\",,0,0,370,1E20,True,,\r\n";
    WriteFileText(home / "in.csv", list);
    const ProgramRun run =
        RunProgram({BinaryPath("quorvel-form"), "--home", home / "home", "--board", SourcePath("examples/blinker.json"),
                    "--lists", home / "lists.json", "PopulateFromCsvFile:" + home / "in.csv",
                    "AssignObjectsToSubAssemblies:0", "SavePlaceListToCsvFile:" + home / "out.csv"});
    ASSERT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out, HasSubstr("PopulateFromCsvFile: True"));
    EXPECT_THAT(run.out, HasSubstr("R_SubAssy_1"));
    EXPECT_EQ(ReadFileText(home / "out.csv"), list);
    const ProgramRun python = RunProgram({"python3", "-c",
                                          "import csv, json, sys\n"
                                          "rows = list(csv.reader(open(sys.argv[1], newline='')))\n"
                                          "kept = json.load(open(sys.argv[2]))\n"
                                          "print(len(rows), rows[1][2], rows[2][6])\n",
                                          home / "out.csv", home / "lists.json"});
    EXPECT_EQ(python.status, 0) << python;
    EXPECT_EQ(python.out, "3 a \"b\" 370\n");
}

}  // namespace
}  // namespace quorvel::test
