// The files of one run: no output of quorvel-host or quorvel-form is written over a file that the run reads, and a
// write that the system refuses is reported by file and leaves nothing behind.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "base/files.h"
#include "base/paths.h"
#include "base/text/text.h"
#include "tests/support/files.h"
#include "tests/support/host_run.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// The content of every file under a folder, by its name, the settings and clipboard of `home` left out unless asked.
std::map<std::string, Bytes> FilesIn(const std::string& folder, bool withHome = false) {
    std::map<std::string, Bytes> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The test on the path is a plain prefix: anything in the folder whose name begins with
        // "home" is left out too. A link to a file counts as a regular file here and is listed
        // with the content of its target.
        if (entry.is_regular_file() && (withHome || !entry.path().string().starts_with(folder + "/home"))) {
            files[entry.path().lexically_relative(folder)] = ReadFileBytes(entry.path());
        }
    }
    return files;
}

/// The names of the files that are new, gone or changed in `after`.
std::string Changes(const std::map<std::string, Bytes>& before, const std::map<std::string, Bytes>& after) {
    TStringList names;
    for (const auto& [name, bytes] : after) {
        // A name is reported when it was not there before or when its bytes differ.
        if (const auto old = before.find(name); old == before.end() || old->second != bytes) {
            names.Add(name);
        }
    }
    for (const auto& [name, bytes] : before) {
        if (!after.contains(name)) {
            names.Add(name);
        }
    }
    // Gives an empty string when nothing changed, which is what the tests compare with. A failure
    // then shows the names, the new and changed ones before those that are gone.
    return Join(names, ", ");
}

// Output without any line gives an empty string, so a check on it fails with a message rather than
// reading outside the list.
std::string LastLine(const std::string& text) {
    const TStringList lines = TextToLines(text);
    return lines.empty() ? std::string() : lines[lines.Count() - 1];
}

/// Gives each component of the board (argument 1) a body whose STEP model names its footprint, and writes the board to
/// argument 2.
constexpr char kAddModels[] = R"(
import base64, json, sys
b = json.load(open(sys.argv[1]))
for c in (o for o in b["objects"] if o["kind"] == "component"):
    step = "ISO-10303-21;\n/* %s */\nEND-ISO-10303-21;\n" % c["pattern"]
    x, y = c["x"], c["y"]
    c["objects"].append({"kind": "body", "layer": c.get("layer", 1), "overall_height": 100000, "standoff_height": 0,
                         "contour": [[x - 1000, y - 1000], [x + 1000, y - 1000], [x + 1000, y + 1000], [x - 1000, y + 1000]],
                         "model": {"type": "generic", "file_name": c["pattern"] + ".step",
                                   "file": base64.b64encode(step.encode()).decode()}})
json.dump(b, open(sys.argv[2], "w"))
)";

// Each test works on its own copies of the example files, so a run that did overwrite an input
// would damage neither the examples nor the next test.
class RunFilesTest : public testing::Test {
protected:
    RunFilesTest() {
        WriteFileText(board, ReadFileText(SourcePath("examples/blinker.json")));
        WriteFileBytes(folder / "logo.png", ReadFileBytes(SourcePath("examples/logo.png")));
        WriteFileText(folder / "list.csv", ReadFileText(SourcePath("examples/blinker-assembly.csv")));
        // The target is relative and so is looked up in the link's own folder: link.svg is the
        // board under a name that does not look like one.
        fs::create_symlink("blinker.json", folder / "link.svg");
    }

    // The home lies inside the test's folder, so settings and clipboard appear there as soon as a
    // run stores them. For this reason FilesIn passes over them by default.
    ProgramRun Run(const char* program, const TStringList& arguments) const {
        TStringList command = {BinaryPath(program), "--home", folder / "home"};
        command.Append(arguments);
        return RunProgram(command);
    }

    // Must stay before board, which is built from it: members are initialised in the order of
    // their declaration.
    TempFolder folder;
    const std::string board = folder / "blinker.json";
};

TEST_F(RunFilesTest, AnOutputOverAnInputOfTheRunIsRefusedBeforeAnythingRunsNamingBoth) {
    const std::string list = folder / "list.csv";
    const std::string picture = folder / "logo.png";
    // CreateStepModelZipFile is given only a folder and names its archive after the board. A board
    // called blinker.EMZ in that folder therefore collides with its own archive.
    const std::string archiveBoard = folder / "blinker.EMZ";
    WriteFileText(archiveBoard, ReadFileText(board));
    // The output and input texts are pieces of the message. Several stop before the closing quote,
    // and the input is looked for right after "is the same file as", so the two cannot be swapped
    // unnoticed.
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
    // Taken after the archive board is written and used for all rows: since no run may change a
    // file, there is nothing to restore between them.
    const std::map<std::string, Bytes> before = FilesIn(folder.Path());
    for (const auto& row : cases) {
        SCOPED_TRACE(Join(row.arguments, " "));
        const ProgramRun run = Run(row.program, row.arguments);
        EXPECT_EQ(run.status, 2) << run;
        EXPECT_THAT(run.err, HasSubstr(row.output)) << run;
        EXPECT_THAT(run.err, HasSubstr("is the same file as " + row.input)) << run;
        // The operations in some rows would print a result. Empty output shows that the refusal
        // came before the first of them.
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(FilesIn(folder.Path()) == before) << "a file changed";
        // FilesIn follows links, so it would not notice a link replaced by a file with the same
        // content. This check does.
        EXPECT_TRUE(fs::is_symlink(folder / "link.svg"));
    }
}

// The permitted counterparts of the refusals above: saving over the opened board, and reading a
// file that an earlier operation of the same run has written. In the second case the order
// decides, as the rows above that read the list before writing it are refused.
TEST_F(RunFilesTest, ASaveOverTheOpenedBoardAndAFileWrittenBeforeItIsReadStillWork) {
    const std::string written = folder / "written.csv";
    const ProgramRun form =
        Run("quorvel-form", {"--board", board, "CheckForSelectedComps", "PrepareGlobalPlacementList:false",
                             "SavePlaceListToCsvFile:" + written, "PopulateFromCsvFile:" + written, "--save", board});
    EXPECT_EQ(form.status, 0) << form;
    EXPECT_THAT(form.out, HasSubstr("PopulateFromCsvFile: True"));
    // The build gave the components their identities, and the board was saved with them.
    EXPECT_THAT(ReadFileText(board), HasSubstr("\"designator\":\"U1\""));
    // The status alone would not show that the save reached the board's own file; the changed
    // content does.
    EXPECT_NE(ReadFileText(board), ReadFileText(SourcePath("examples/blinker.json")));
    // Opens what quorvel-form has just saved, so the rewritten board must also be readable by the
    // other program.
    const ProgramRun host = Run("quorvel-host", {"--board", board, "--save", board});
    EXPECT_EQ(host.status, 0) << host;
}

/// Runs of quorvel-form on blinker with a STEP model on each component, which the models' writers write out.
class ModelFilesTest : public RunFilesTest {
protected:
    // Writes the board with models to the given path, then stores the setting in the home by a
    // separate run, so that the test's later runs find it there. A failed ASSERT leaves only this
    // function; the test that called it goes on.
    void MakeModelBoard(const std::string& path) const {
        ForceDirectories(ExtractFilePath(path));
        const ProgramRun made = RunProgram({"python3", "-c", kAddModels, board, path});
        ASSERT_EQ(made.status, 0) << made;
        const ProgramRun set = Run("quorvel-form", {"--set", "CreatePartsFromEmbeddedStepModels=true"});
        ASSERT_EQ(set.status, 0) << set;
    }

    // Must give the same text, byte for byte, as the step string in kAddModels, since the written
    // files are compared with it.
    static std::string Model(const std::string& footprint) {
        return "ISO-10303-21;\n/* " + footprint + " */\nEND-ISO-10303-21;\n";
    }
};

// The name of the output comes from the data: the footprint "Header 1x2" and the ending ".json"
// make exactly the board's file name. The refusal thus comes from the operation itself, whose name
// opens the message, and not from a check of the options.
TEST_F(ModelFilesTest, AModelFileNamedAfterAPackageIsRefusedOverTheBoardAtTheMomentItIsWritten) {
    const std::string named = folder / "dir/Header 1x2.json";
    MakeModelBoard(named);
    const std::map<std::string, Bytes> before = FilesIn(folder.Path());
    const ProgramRun run =
        Run("quorvel-form", {"--board", named, "CheckForSelectedComps", "PopulatePlaceListWithStepModels",
                             "SaveStepModelsToFiles:" + folder / "dir" + ",.json", "--save", folder / "saved.json"});
    EXPECT_EQ(run.status, 2) << run;
    EXPECT_THAT(run.err,
                HasSubstr("SaveStepModelsToFiles: Cannot write file \"" + named + "\": it is the same file as --board"))
        << run;
    EXPECT_THAT(LastLine(run.err), HasSubstr("\"" + named + "\"")) << run;
    // The operation stops at the file that it may not write, and the run saves nothing.
    EXPECT_EQ(Changes(before, FilesIn(folder.Path())), "");
}

TEST_F(ModelFilesTest, AModelFolderFileOverAListJustReadIsRefusedAndTheOtherModelsAreWritten) {
    const std::string modelBoard = folder / "models/blinker.json";
    MakeModelBoard(modelBoard);
    // The place where SaveStepModelsToFolder puts the model of footprint 0805: a folder named
    // after the board with the ending .STEP_MODELS, beside the board. The list is put there so
    // that reading it makes this path an input of the run.
    const std::string list = folder / "models/blinker.STEP_MODELS/0805.step";
    ForceDirectories(ExtractFilePath(list));
    WriteFileText(list, ReadFileText(folder / "list.csv"));
    const std::map<std::string, Bytes> before = FilesIn(folder.Path());
    const std::string saved = folder / "saved.json";
    const ProgramRun run = Run("quorvel-form", {"--board", modelBoard, "CheckForSelectedComps",
                                                "ComparePlacementListsForVudedo:" + list + ",true,true,0",
                                                "SaveStepModelsToFolder", "--save", saved});
    // The status is that of a refused output although the run went on: the other models and the
    // board are written, as checked below.
    EXPECT_EQ(run.status, 2) << run;
    EXPECT_THAT(run.err, HasSubstr("Failed to save Step Model : " + list + " | Cannot write file \"" + list +
                                   "\": it is the same file as ComparePlacementListsForVudedo's aAssemblyFile \"" +
                                   list + "\", which the run reads"))
        << run;
    EXPECT_THAT(LastLine(run.err),
                HasSubstr("not written, being the same file as an input of the run: \"" + list + "\""))
        << run;
    std::map<std::string, Bytes> after = FilesIn(folder.Path());
    // The file names have underscores where the footprints have spaces, while the text inside
    // keeps the footprint as it is: "LED 3 mm" is written to LED_3_mm.step.
    for (const auto& [file, footprint] :
         {std::pair{"Header_1x2", "Header 1x2"}, {"SO-8", "SO-8"}, {"LED_3_mm", "LED 3 mm"}}) {
        const std::string model = fmt::format("models/blinker.STEP_MODELS/{}.step", file);
        EXPECT_EQ(ReadFileText(folder / model), Model(footprint));
        // Takes each expected file out of the new state, so that what is left can be compared with
        // the state before the run.
        after.erase(model);
    }
    // The board is saved as after a record that could not be done.
    EXPECT_TRUE(after.erase("saved.json"));
    // With the models and the saved board taken out, nothing may differ: the list is intact, and
    // no further file was left in the folder.
    EXPECT_EQ(Changes(before, after), "");
}

TEST_F(ModelFilesTest, AModelFileEndingThatWouldLeaveTheFolderIsRefusedBeforeAnythingRuns) {
    const std::string modelBoard = folder / "models/blinker.json";
    MakeModelBoard(modelBoard);
    ForceDirectories(folder / "models/dir");
    const std::map<std::string, Bytes> before = FilesIn(folder.Path());
    // A path with slashes, one with backslashes, and an ending that has no separator but starts
    // with two dots. All three must be refused for the ending itself, before any model is looked
    // at.
    for (const char* ending : {"/../../escaped.txt", "\\..\\escaped.txt", "..stp"}) {
        SCOPED_TRACE(ending);
        const ProgramRun run =
            Run("quorvel-form", {"--board", modelBoard, "CheckForSelectedComps", "PopulatePlaceListWithStepModels",
                                 "SaveStepModelsToFiles:" + folder / "models/dir" + "," + ending});
        EXPECT_EQ(run.status, 2) << run;
        EXPECT_THAT(run.err, HasSubstr(std::string("aStepFileExt \"") + ending +
                                       "\" is refused: it would lead out of "
                                       "the folder"))
            << run;
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(FilesIn(folder.Path()) == before) << "a file changed";
        // FilesIn lists files and not folders, so an empty subfolder made by the run would escape
        // it. This check finds one.
        EXPECT_TRUE(fs::is_empty(folder / "models/dir"));
    }
}

// The shell sends the program's standard output to the end of the board file, so each of the
// stream names leads to the board. Its path is not in the name given to --save, and the program
// has to find out where the stream goes.
TEST_F(RunFilesTest, ASaveThroughAStreamThatLeadsToTheOpenedBoardIsRefused) {
    const Bytes original = ReadFileBytes(board);
    for (const char* program : {"quorvel-host", "quorvel-form"}) {
        for (const char* stream : {"/proc/self/fd/1", "/dev/stdout", "/dev/fd/1"}) {
            SCOPED_TRACE(std::string(program) + " --save " + stream);
            // The word after the script is $0 and the board is $1. After the shift, what remains
            // is the program with its arguments. The redirection appends, because a plain one
            // would empty the board before the program could open it.
            const ProgramRun run =
                RunProgram({"sh", "-c", "board=$1; shift; exec \"$@\" >> \"$board\"", "sh", board, BinaryPath(program),
                            "--home", folder / "home", "--board", board, "--save", stream});
            EXPECT_EQ(run.status, 2) << run;
            EXPECT_THAT(run.err, HasSubstr(std::string("--save \"") + stream + "\" leads to the opened board of " +
                                           "--board \"" + board + "\""))
                << run;
            // Standard output is the board itself here, so an unchanged board also proves that the
            // program printed nothing to that stream.
            EXPECT_TRUE(ReadFileBytes(board) == original) << "the board holds " << fs::file_size(board) << " bytes";
        }
    }
}

TEST_F(RunFilesTest, ASaveOverTheOpenedBoardByALinkWritesTheBoardsOwnFile) {
    const std::string original = ReadFileText(board);
    for (const char* program : {"quorvel-host", "quorvel-form"}) {
        SCOPED_TRACE(program);
        // The previous program has rewritten the board, so the original is put back; otherwise the
        // comparison below would test the second program against nothing new.
        WriteFileText(board, original);
        const ProgramRun run = Run(program, {"--board", board, "--save", folder / "link.svg"});
        EXPECT_EQ(run.status, 0) << run;
        // The save has to go to the file behind the link. Replacing the link would leave the board
        // old and make a second file.
        EXPECT_TRUE(fs::is_symlink(folder / "link.svg"));
        // Blinker's file is written by hand: the saved board has the writer's own layout.
        EXPECT_NE(ReadFileText(board), original);
        EXPECT_THAT(ReadFileText(board), HasSubstr("\"designator\":\"U1\""));
    }
}

TEST_F(RunFilesTest, AnOutputOntoTheSettingsFileOrTheClipboardIsRefusedAndBothStayAsTheyWere) {
    // One run creates both files that the cases aim at: the setting makes settings.conf and the
    // copy makes the picture.
    const ProgramRun copy =
        Run("quorvel-host", {"--set", "PcbScaleFactor=3", "--board", board, "--select-all", "CopyToWindowsClipBoard"});
    ASSERT_EQ(copy.status, 0) << copy;
    const std::string settings = folder / "home/settings.conf";
    const std::string clipboard = folder / "home/clipboard/picture.emf";
    ASSERT_TRUE(fs::exists(settings) && fs::exists(clipboard));
    // Includes the home this time, since the files that must not change are inside it.
    const std::map<std::string, Bytes> before = FilesIn(folder.Path(), true);
    const struct {
        const char* program;
        const char* option;
        std::string output;
        const char* input;
    } cases[] = {
        {"quorvel-host", "--save", settings, "the settings file"},
        {"quorvel-host", "--view", settings, "the settings file"},
        {"quorvel-form", "--save", settings, "the settings file"},
        {"quorvel-form", "--view", settings, "the settings file"},
        {"quorvel-form", "--lists", settings, "the settings file"},
        {"quorvel-host", "--save", clipboard, "the clipboard"},
        {"quorvel-form", "--save", clipboard, "the clipboard"},
        {"quorvel-host", "--save", folder / "home/clipboard/text.txt", "the clipboard"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.program) + " " + row.option + " " + row.output);
        const ProgramRun run = Run(row.program, {"--board", board, row.option, row.output});
        EXPECT_EQ(run.status, 2) << run;
        // The path appears twice because output and input are the same file; the words before the
        // second one tell which part of the home is concerned.
        EXPECT_THAT(run.err, HasSubstr(fmt::format("{} \"{}\" is the same file as {} \"{}\"", row.option, row.output,
                                                   row.input, row.output)))
            << run;
        EXPECT_TRUE(FilesIn(folder.Path(), true) == before) << "a file changed";
    }
    // Goes beyond the comparison of bytes: after the refused runs the clipboard must still serve
    // its purpose.
    const ProgramRun paste = Run("quorvel-host", {"--board", board, "PasteFromWindowsClipBoard"});
    EXPECT_EQ(paste.status, 0) << paste;
    EXPECT_THAT(paste.err, Not(HasSubstr("damaged")));
}

// The shared file does not exist yet, so the clash has to be found from the names before either
// output is made. Without the refusal the later output would replace the earlier one, and the run
// would end as if both had been written.
TEST_F(RunFilesTest, TwoOutputsOfTheOptionsOnOneFileAreRefusedAndStreamsMayShareOne) {
    const std::string out = folder / "out.svg";
    const struct {
        const char* program;
        TStringList arguments;
        std::string output;
        std::string other;
    } cases[] = {
        {"quorvel-host", {"--view", out, "--save", out}, "--view", "--save"},
        {"quorvel-form", {"--view", out, "--save", out}, "--view", "--save"},
        {"quorvel-form", {"--lists", out, "--lists-view", out}, "--lists-view", "--lists"},
        {"quorvel-form",
         {"CheckForSelectedComps", "PrepareGlobalPlacementList:false", "SavePlaceListToCsvFile:" + out, "--save", out},
         "--save",
         "SavePlaceListToCsvFile's aFilename"},
        {"quorvel-host",
         {"--select-all", "--file", out, "CreateEmfFromSelectedObjects", "--view", out},
         "--view",
         "--file of CreateEmfFromSelectedObjects"},
    };
    const std::map<std::string, Bytes> before = FilesIn(folder.Path());
    for (const auto& row : cases) {
        SCOPED_TRACE(Join(row.arguments, " "));
        TStringList arguments = {"--board", board};
        arguments.Append(row.arguments);
        const ProgramRun run = Run(row.program, arguments);
        EXPECT_EQ(run.status, 2) << run;
        EXPECT_THAT(run.err, HasSubstr(fmt::format("{} \"{}\" is the same file as {} \"{}\", which the run also writes",
                                                   row.output, out, row.other, out)))
            << run;
        // Also makes sure that the check did not leave an empty file behind, which would change
        // the conditions of the next row.
        EXPECT_FALSE(fs::exists(out));
        EXPECT_TRUE(FilesIn(folder.Path()) == before) << "a file changed";
    }
    // A stream such as /dev/null holds no file that one output could take from another, so using
    // it twice is allowed.
    const ProgramRun sunk = Run("quorvel-form", {"--board", board, "--view", "/dev/null", "--save", "/dev/null"});
    EXPECT_EQ(sunk.status, 0) << sunk;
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
        // The command line is in order and the system refuses the write, hence 1 and not the 2 of
        // the refusals above.
        EXPECT_EQ(run.status, 1) << run;
        EXPECT_THAT(run.err, HasSubstr("Cannot write file \"" + out + "\": File too large")) << run;
        EXPECT_FALSE(fs::exists(out));
        // Looks in the folder of the output for names that begin with .quorvel-, the mark of a
        // temporary file, so that a failed write is seen to clean up after itself.
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            EXPECT_FALSE(entry.path().filename().string().starts_with(".quorvel-")) << entry.path();
        }
    }
}

}  // namespace
}  // namespace quorvel::test
