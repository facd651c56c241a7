// The files of one run: no output of quorvel-host or quorvel-form is written over a file that the run reads, and a
// write that the system refuses is reported by file and leaves nothing behind.
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "base/files.h"
#include "tests/support/files.h"
#include "tests/support/host_run.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The content of every file under a folder, by its name, the settings and clipboard of `home` left out.
std::map<std::string, Bytes> FilesIn(const std::string& folder) {
    std::map<std::string, Bytes> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().string().starts_with(folder + "/home")) {
            files[entry.path().lexically_relative(folder)] = ReadFileBytes(entry.path());
        }
    }
    return files;
}

class RunFilesTest : public testing::Test {
protected:
    RunFilesTest() {
        WriteFileText(board, ReadFileText(SourcePath("examples/blinker.json")));
        WriteFileBytes(folder / "logo.png", ReadFileBytes(SourcePath("examples/logo.png")));
        WriteFileText(folder / "list.csv", ReadFileText(SourcePath("examples/blinker-assembly.csv")));
        fs::create_symlink("blinker.json", folder / "link.svg");
    }

    ProgramRun Run(const char* program, const TStringList& arguments) const {
        TStringList command = {BinaryPath(program), "--home", folder / "home"};
        command.Append(arguments);
        return RunProgram(command);
    }

    TempFolder folder;
    const std::string board = folder / "blinker.json";
};

TEST_F(RunFilesTest, AnOutputOverAnInputOfTheRunIsRefusedBeforeAnythingRunsNamingBoth) {
    const std::string list = folder / "list.csv";
    const std::string picture = folder / "logo.png";
    const std::string archiveBoard = folder / "blinker.EMZ";
    WriteFileText(archiveBoard, ReadFileText(board));
    const struct {
        const char* program;
        TStringList arguments;
        std::string output;
        std::string input;
    } cases[] = {
        {"quorvel-host", {"--board", board, "--view", board}, "--view \"" + board, "--board \"" + board},
        {"quorvel-host",
         {"--board", board, "--select-all", "--file", board, "CreateEmfFromSelectedObjects"},
         "--file of CreateEmfFromSelectedObjects \"" + board,
         "--board"},
        {"quorvel-host",
         {"--board", board, "--set", "PlaceGraphicMode=2", "--file", picture, "PlaceQuorvelGraphic", "--save", picture},
         "--save \"" + picture,
         "--file of PlaceQuorvelGraphic \"" + picture},
        // Links are followed to the file that they name.
        {"quorvel-host", {"--board", board, "--view", folder / "link.svg"}, "--view", "--board \"" + board},
        {"quorvel-form", {"--board", board, "--lists", board}, "--lists \"" + board, "--board"},
        {"quorvel-form", {"--board", board, "--lists-view", board}, "--lists-view \"" + board, "--board"},
        {"quorvel-form",
         {"--board", board, "CheckForSelectedComps", "PrepareGlobalPlacementList:false",
          "SavePlaceListToCsvFile:" + board},
         "SavePlaceListToCsvFile's aFilename \"" + board,
         "--board"},
        {"quorvel-form",
         {"--board", board, "CheckForSelectedComps", "PrepareGlobalPlacementList:false",
          "ComparePlacementListsForVudedo:" + list + ",true,true,0", "SavePlaceListToCsvFile:" + list},
         "SavePlaceListToCsvFile's aFilename \"" + list,
         "ComparePlacementListsForVudedo's aAssemblyFile \"" + list},
        {"quorvel-form",
         {"--board", board, "PopulateFromCsvFile:" + list, "SavePlaceListToCsvFile:" + list},
         "SavePlaceListToCsvFile's aFilename \"" + list,
         "PopulateFromCsvFile's aFilename \"" + list},
        {"quorvel-form",
         {"--board", board, "PopulateFromCsvFile:" + list, "--save", list},
         "--save \"" + list,
         "PopulateFromCsvFile's aFilename"},
        {"quorvel-form",
         {"--board", archiveBoard, "CheckForSelectedComps", "PopulatePlaceListWithStepModels",
          "CreateStepModelZipFile:" + folder.Path()},
         "CreateStepModelZipFile's archive \"" + archiveBoard,
         "--board \"" + archiveBoard},
    };
    const std::map<std::string, Bytes> before = FilesIn(folder.Path());
    for (const auto& row : cases) {
        SCOPED_TRACE(Join(row.arguments, " "));
        const ProgramRun run = Run(row.program, row.arguments);
        EXPECT_EQ(run.status, 2) << run;
        EXPECT_THAT(run.err, HasSubstr(row.output)) << run;
        EXPECT_THAT(run.err, HasSubstr("is the same file as " + row.input)) << run;
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(FilesIn(folder.Path()) == before) << "a file changed";
        EXPECT_TRUE(fs::is_symlink(folder / "link.svg"));
    }
}

TEST_F(RunFilesTest, ASaveOverTheOpenedBoardAndAFileWrittenBeforeItIsReadStillWork) {
    const std::string written = folder / "written.csv";
    const ProgramRun form =
        Run("quorvel-form", {"--board", board, "CheckForSelectedComps", "PrepareGlobalPlacementList:false",
                             "SavePlaceListToCsvFile:" + written, "PopulateFromCsvFile:" + written, "--save", board});
    EXPECT_EQ(form.status, 0) << form;
    EXPECT_THAT(form.out, HasSubstr("PopulateFromCsvFile: True"));
    // The build gave the components their identities, and the board was saved with them.
    EXPECT_THAT(ReadFileText(board), HasSubstr("\"designator\":\"U1\""));
    EXPECT_NE(ReadFileText(board), ReadFileText(SourcePath("examples/blinker.json")));
    const ProgramRun host = Run("quorvel-host", {"--board", board, "--save", board});
    EXPECT_EQ(host.status, 0) << host;
}

TEST_F(RunFilesTest, AWritePastTheFileSizeLimitIsAClearErrorAndLeavesNoTemporaryFile) {
    const std::string out = folder / "out.json";
    const struct {
        const char* program;
        TStringList arguments;
    } cases[] = {
        {"quorvel-host", {"--board", board, "--save", out}},
        {"quorvel-form", {"--board", board, "--save", out}},
        {"quorvel-form",
         {"--board", board, "CheckForSelectedComps", "PrepareGlobalPlacementList:false", "--lists", out}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(Join(row.arguments, " "));
        // Eight blocks hold what the programs print, not the board.
        TStringList command = {"sh",     "-c",           "ulimit -f 8 && exec \"$0\" \"$@\"", BinaryPath(row.program),
                               "--home", folder / "home"};
        command.Append(row.arguments);
        const ProgramRun run = RunProgram(command);
        EXPECT_EQ(run.status, 1) << run;
        EXPECT_THAT(run.err, HasSubstr("Cannot write file \"" + out + "\": File too large")) << run;
        EXPECT_FALSE(fs::exists(out));
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            EXPECT_FALSE(entry.path().filename().string().starts_with(".quorvel-")) << entry.path();
        }
    }
}

}  // namespace
}  // namespace quorvel::test
