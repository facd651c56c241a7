// Runs of quorvel-form that fail, as a user meets them: each stops at the operation that failed, exits with 1, and
// leaves the board, the placement list files, the archive and the model folder as they were, byte for byte, although
// the run would save the board over itself and write a list after the failure.
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "base/files.h"
#include "tests/support/files.h"
#include "tests/support/host_run.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// A board of 1000 mil square, with a component of one pad; "%k" stands for further keys of the board, "%s" for
/// further objects.
constexpr char kBoard[] = R"({"kind": "board", %k"origin": [0, 0],
    "outline": [{"x": 0, "y": 0}, {"x": 10000000, "y": 0}, {"x": 10000000, "y": 10000000}, {"x": 0, "y": 10000000}],
    "objects": [{"kind": "component", "designator": "R1", "pattern": "0603", "x": 2000000, "y": 2000000, "rotation": 0,
                 "layer": 1, "objects": [{"kind": "pad", "layer": 1, "name": "1", "x": 2000000, "y": 2000000,
                                          "shape": "rectangle", "width": 300000, "height": 300000, "rotation": 0}]}%s]})";

// The first edge runs from (3000000, 3000000) to (5000000, 5000000) and the third from (5000000,
// 3000000) to (3000000, 5000000), so they cross at (4000000, 4000000). The text begins with a
// comma because it follows the component in the object list.
constexpr char kBowTieCutout[] = R"(, {"kind": "region", "region_kind": "board-cutout", "layer": 74, "name": "Bow",
    "contour": [[3000000, 3000000], [5000000, 5000000], [5000000, 3000000], [3000000, 5000000]]})";
// The centre is the largest signed 32-bit value on both axes. The hole's radius is 625000, so its
// right and upper edges lie beyond what a 32-bit coordinate can hold.
constexpr char kHoleAtTheLimit[] = R"(, {"kind": "pad", "layer": 74, "name": "MH1", "x": 2147483647, "y": 2147483647,
    "shape": "round", "width": 1250000, "height": 1250000, "rotation": 0, "hole": 1250000})";
// Ends with a comma, since it is put in front of the "origin" key.
constexpr char kStackWithoutCopper[] = R"("stack": {"conductors": []}, )";

/// The content of every file under a folder, by its path, so that two states can be compared.
std::map<std::string, Bytes> FilesUnder(const std::string& folder) {
    // Keyed by path, so that a file added, a file removed and a file with one byte changed each
    // make two states unequal. Folders themselves are not recorded, so an empty one that appears
    // goes unnoticed.
    std::map<std::string, Bytes> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The program's own home lies inside the same temporary folder and is left out, because
        // what a run keeps there is not part of the user's files. The test is on the start of the
        // path, so a new fixture file must not have a name that begins with "home".
        if (entry.is_regular_file() && !entry.path().string().starts_with(folder + "/home")) {
            files[entry.path()] = ReadFileBytes(entry.path());
        }
    }
    return files;
}

TEST(FormFailingRuns, StopAtTheFailureWithStatusOneAndEveryFileAsItWas) {
    // In the operations "@" stands for the row's temporary folder, whose path is not known until
    // the loop makes it. Rows that need no further board keys leave out the last member and get
    // the empty text.
    const struct {
        const char* name;
        const char* objects;
        TStringList operations;
        const char* said;
        const char* keys = "";
    } cases[] = {
        {"a placement list that its reader refuses ends the run before a list is written",
         "",
         {"PopulateFromCsvFile:@/refused.csv", "SavePlaceListToCsvFile:@/list.csv"},
         "refused.csv"},
        {"a cut-out that crosses itself is not read and so not written back",
         kBowTieCutout,
         {"PrepareFor3dExport:false", "GetBoardShapeAndAllCutOuts", "UpdateBoardOutlineInVudedo:List"},
         "Cut-out Bow crosses itself"},
        {"a mounting hole that cannot be written back costs the board none",
         kHoleAtTheLimit,
         {"PrepareFor3dExport:false", "GetMountingHolesFromVudedo:true", "SendMountingHolesToAd:HoleList,"},
         "not finite or out of range"},
        {"an empty cut-out list clears nothing",
         "",
         {"PrepareFor3dExport:false", "GetCutOutsFromPcb", "UpdateCutOutsInVudedo:List"},
         "there are none to write"},
        {"a board without models leaves the older archive",
         "",
         {"CheckForSelectedComps", "PopulatePlaceListWithStepModels", "CreateStepModelZipFile:@/archive"},
         "was left as it was"},
        {"a model file that is missing is named",
         "",
         {"CheckForSelectedComps", "PrepareGlobalPlacementList:false",
          "UpdateFootprintsWithStepModelAndInitRotationsAndOffsets:0,@/board.STEP_MODELS/missing.step"},
         "board.STEP_MODELS/missing.step\": No such file or directory"},
        {"a stack without copper is said to be one",
         "",
         {"PrepareFor3dExport:false", "GetCopperPcbFeatureLists:0,true,false", "SaveStepModelsToFolder"},
         "has no copper layers",
         kStackWithoutCopper},
    };
    // Each row gets a folder of its own, so what one run leaves behind cannot hide or cause a
    // change in the next.
    for (const auto& row : cases) {
        const TempFolder folder;
        const std::string board = folder / "board.json";
        std::string text = kBoard;
        // Both marks are replaced in each row, with empty text if need be, since a mark left in
        // place would make the board invalid JSON and the run would fail for the wrong reason.
        text.replace(text.find("%s"), 2, row.objects);
        text.replace(text.find("%k"), 2, row.keys);
        WriteFileText(board, text);
        // One line serves twice: as the older list that must survive and, copied to refused.csv,
        // as the input that the first row's run refuses.
        WriteFileText(folder / "list.csv", "R1,0603,10 k,abc,200,0,T,,,,\r\n");
        WriteFileText(folder / "refused.csv", ReadFileText(folder / "list.csv"));
        ForceDirectories(folder / "archive");
        // Plain text is enough for the archive, as the test compares its bytes and does not unpack
        // it.
        WriteFileText(folder / "archive/board.EMZ", "an older archive");
        ForceDirectories(folder / "board.STEP_MODELS");
        WriteFileText(folder / "board.STEP_MODELS/0603.step", "ISO-10303-21; 0603");
        // Taken after the last fixture file is written and before the program starts, so a
        // difference can come from the run alone.
        const std::map<std::string, Bytes> before = FilesUnder(folder.Path());

        TStringList command = {
            BinaryPath("quorvel-form"), "--home", folder / "home", "--yes", "--board", board, "--save", board};
        // Taken by value because the row is const and the "@" is replaced in the copy. One "@" per
        // operation is replaced, so a word with two would keep the second.
        for (std::string operation : row.operations) {
            if (const std::size_t at = operation.find('@'); at != std::string::npos) {
                operation.replace(at, 1, folder.Path());
            }
            command.Add(operation);
        }
        command.Add("SavePlaceListToCsvFile:" + folder / "list.csv");  // Would write the list, did the run go on.
        const ProgramRun run = RunProgram(command);
        EXPECT_EQ(run.status, 1) << row.name << run;
        // Output and error text are searched together, so a row need not say on which of the two
        // its message appears.
        EXPECT_THAT(run.out + run.err, HasSubstr(row.said)) << row.name << run.out;
        // The operation's name would show in the output had it been reached. The first row lists
        // it as well, directly after the one that fails, so there neither of the two may start.
        EXPECT_THAT(run.out, Not(HasSubstr("SavePlaceListToCsvFile"))) << row.name << run.out;
        // Compared within EXPECT_TRUE, so that a failure prints the row and the program's output
        // and not the bytes of both states.
        EXPECT_TRUE(FilesUnder(folder.Path()) == before) << row.name << ": a file changed\n" << run.out;
    }
}

// Opening a pipe that nobody writes to blocks, and /dev/zero has no end, so a program that read
// first and checked later would hang here or fill its memory instead of failing.
TEST(FormFailingRuns, WhatIsNotARegularFileIsRefusedByNameBeforeItIsRead) {
    const TempFolder folder;
    const std::string board = folder / "board.json";
    std::string text = kBoard;
    text.replace(text.find("%s"), 2, "");
    text.replace(text.find("%k"), 2, "");
    WriteFileText(board, text);
    const std::string pipe = folder / "pipe";
    // Asserted, as the rows below would otherwise fail for a missing file and not for its type.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ForceDirectories(folder / "piped-home");
    // A home whose settings file is itself a pipe; the last row uses it to check the program's own
    // files as well as those named on the command line.
    ASSERT_EQ(::mkfifo((folder / "piped-home/settings.conf").c_str(), 0600), 0);
    // The home is relative to the temporary folder, and the last member is the path that the error
    // must quote. The rows cover the board, the placement list, the model file and the settings.
    const struct {
        std::string home;
        TStringList words;
        std::string named;
    } cases[] = {
        {"home", {"--board", pipe, "AssignIdfSettings"}, pipe},
        {"home", {"--board", "/dev/zero", "AssignIdfSettings"}, "/dev/zero"},
        {"home", {"--board", board, "PopulateFromCsvFile:" + pipe}, pipe},
        {"home", {"--board", board, "PopulateFromCsvFile:/dev/zero"}, "/dev/zero"},
        {"home",
         {"--board", board, "CheckForSelectedComps", "PrepareGlobalPlacementList:false",
          "UpdateFootprintsWithStepModelAndInitRotationsAndOffsets:0," + pipe},
         pipe},
        {"piped-home", {"--board", board, "AssignIdfSettings"}, folder / "piped-home/settings.conf"},
    };
    for (const auto& row : cases) {
        TStringList command = {BinaryPath("quorvel-form"), "--home", folder / row.home};
        command.Append(row.words);
        const ProgramRun run = RunProgram(command);
        EXPECT_EQ(run.status, 1) << row.named << run;
        // The message is looked for with the path in quotes, so a refusal that names another file
        // does not pass.
        EXPECT_THAT(run.err, HasSubstr("\"" + row.named + "\": it is not a regular file")) << run;
    }
}

}  // namespace
}  // namespace quorvel::test
