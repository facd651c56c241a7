// What a script can rely on: a run that did not do what it was asked exits 1 and saves nothing, with a line that says
// what to give it; wrong usage exits 2.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "base/files.h"
#include "tests/support/files.h"
#include "tests/support/host_run.h"
#include "tests/support/metafiles.h"

namespace quorvel::test {
namespace {

using testing::HasSubstr;

/// A fill on Mechanical 1, the outline layer of the runs below, within a board outline.
constexpr char kBoard[] = R"({"kind": "board",
 "outline": [{"x": 0, "y": 0}, {"x": 10000000, "y": 0}, {"x": 10000000, "y": 5000000}, {"x": 0, "y": 5000000}],
 "objects": [{"kind": "fill", "layer": 57, "x1": 0, "y1": 0, "x2": 100000, "y2": 100000},
  {"kind": "track", "layer": 1, "x1": 0, "y1": 0, "x2": 1000000, "y2": 0, "width": 100000}]})";

// The second track is the bad one, so the message has to name it by its zero-based place,
// objects[1].width, while the sound track before it draws no complaint.
constexpr char kNegativeWidth[] = R"({"kind": "board", "objects": [
 {"kind": "track", "layer": 1, "x1": 0, "y1": 0, "x2": 1000000, "y2": 0, "width": 100000},
 {"kind": "track", "layer": 1, "x1": 0, "y1": 0, "x2": 1000000, "y2": 0, "width": -100000}]})";

constexpr char kOutlineLayer[] = "BoardOutlineLayer=Mechanical 1";

// Gives each test its own home folder with the boards, pictures and pipes that the cases name. The
// home comes from HostRunner, a base class, so it exists before board and saved are built from it.
class ExitStatusTest : public testing::Test, public HostRunner {
protected:
    ExitStatusTest() {
        WriteFileText(board, kBoard);
        WriteFileText(home / "negative.json", kNegativeWidth);
        WriteFileBytes(home / "photo.jpg", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J', 'F', 'I', 'F', 0});
        // This metafile creates a pen and draws nothing with it, so it can be read yet has nothing
        // to place.
        WriteFileBytes(home / "empty.emf", MakeEmf({{kEmrPen, {1, 0, 7, 0, 0}}}));
        // No process ever writes to these pipes. Opening a pipe for reading normally blocks until
        // a writer comes, so a program that opened one like a file would hang here rather than
        // exit with 1.
        mkfifo((home / "pipe.png").c_str(), S_IRUSR | S_IWUSR);
        mkfifo((home / "pipe.json").c_str(), S_IRUSR | S_IWUSR);
    }

    // Mirrors RunHost for the other program. Passing the same home keeps settings and clipboard
    // inside the test's own folder.
    ProgramRun RunForm(const TStringList& arguments) const {
        TStringList command = {BinaryPath("quorvel-form"), "--home", home.Path()};
        command.Append(arguments);
        return RunProgram(command);
    }

    const std::string board = home / "board.json";
    const std::string saved = home / "saved.json";
};

TEST_F(ExitStatusTest, ARunThatDidNotDoItsWorkSavesNothingAndSaysWhatToGive) {
    const std::string white = SourcePath("tests/data/pictures/white.png");
    // Half of the 1024 x 1024 pixels are dark, and no two of them share an edge: 1048576 / 2 gives
    // the 524288 fills that the message below expects.
    const std::string checkerboard = SourcePath("tests/data/pictures/checkerboard-1024.png");
    // With this mode the placing rows need no --point. The row that sets mode 0 instead stops at
    // the question for a location.
    const std::string atOrigin = "PlaceGraphicMode=2";
    struct Case {
        bool form;  ///< quorvel-form rather than quorvel-host.
        TStringList arguments;
        int status;
        std::string message;
    };
    // Each row holds the program to run, its arguments, the exit status and a piece of the output.
    // The pair with --yes and --no shows that the answer decides the result: Yes leaves the run
    // with status 1, No lets it remove the fill and end with 0.
    const Case cases[] = {
        // A question that nobody answers stops the command before it deletes the fill.
        {true,
         {"--set", kOutlineLayer, "CheckForObjectsOnOutlineLayer"},
         1,
         "CheckForObjectsOnOutlineLayer: The question \"Exit now?\" is not answered; give --yes or --no"},
        {true,
         {"--set", kOutlineLayer, "PrepareFor3dExport:false", "GetBoardShapeAndAllCutOuts",
          "UpdateBoardOutlineInVudedo:List"},
         1,
         "The question \"Exit now?\" is not answered"},
        {true, {"--set", kOutlineLayer, "--yes", "CheckForObjectsOnOutlineLayer"}, 1, "Exit now?\nYes\n"},
        {true, {"--set", kOutlineLayer, "--no", "CheckForObjectsOnOutlineLayer"}, 0, "removed 1 fill on Mechanical 1"},
        {false, {"AboutQuorvel"}, 1, "\"Do you want to copy this to the Windows Clipboard?\" is not answered"},
        {false, {"--yes", "--no", "AboutQuorvel"}, 2, "--yes excludes --no"},
        // Answers that are missing or of no use.
        {false, {"PlaceQuorvelGraphic"}, 1, "Browse for Graphics File: not answered; give --file PATH"},
        {false,
         {"--set", "PlaceGraphicMode=0", "--file", white, "PlaceQuorvelGraphic"},
         1,
         "Choose Location for Graphic (X,Y in mils): not answered; give --point X,Y"},
        {false,
         {"--file", home / "photo.jpg", "PlaceQuorvelGraphic"},
         1,
         "Only .bmp, .png, .emf and .wmf files can be placed"},
        {false,
         {"--set", atOrigin, "--file", white, "PlaceQuorvelGraphic"},
         1,
         "nothing that Quorvel can place: every pixel is white or nearly white\n"
         "PlaceQuorvelGraphic did nothing; give --file a .bmp or .png picture that is not all white"},
        {false, {"--file", home / "empty.emf", "PlaceQuorvelGraphic"}, 1, "it has no lines, shapes or text"},
        {false,
         {"--set", atOrigin, "--file", checkerboard, "PlaceQuorvelGraphic"},
         1,
         "The 1024 x 1024 pixel picture would make about 524288 fills, and Quorvel places at most 200000"},
        {false, {"--set", atOrigin, "--file", home / "pipe.png", "PlaceQuorvelGraphic"}, 1, "not a regular file"},
        {false, {"CopyToWindowsClipBoard"}, 1, "CopyToWindowsClipBoard did nothing; select what it copies"},
        {false, {"PasteFromWindowsClipBoard"}, 1, "Quorvel does not recognise the data on the Clipboard"},
        // The board.
        {false, {"--board", home / "negative.json"}, 1, "objects[1].width: a size cannot be negative"},
        {false, {"--board", home / "pipe.json"}, 1, "not a regular file"},
        {false, {"--layer", "2", "--info"}, 2, "the board's layer stack has no layer \"2\" (Mid Layer 1)"},
        {false,
         {"--no", "--point", "1,2", "--file", white, "AboutQuorvel"},
         0,
         "no file dialog took --file \"" + white + "\"\nWarning: no pick took --point 1,2\n"},
    };
    for (const auto& [form, arguments, status, message] : cases) {
        SCOPED_TRACE(Join(arguments, " "));
        // A row that ends with 0 leaves a saved board behind, which would make the next failing
        // row look as if it had saved.
        std::filesystem::remove(saved);
        TStringList all = {"--save", saved};
        // The rows that test a bad board bring their own --board; the others get the sound one.
        if (IndexOfText(arguments, "--board") == kNotFound) {
            all.Append({"--board", board});
        }
        all.Append(arguments);
        const ProgramRun run = form ? RunForm(all) : RunHost(all);
        EXPECT_EQ(run.status, status) << run;
        // The two streams are joined because the expected text may be on either: a dialog's
        // question and answer, a report or an error.
        EXPECT_THAT(run.out + run.err, HasSubstr(message));
        // Checks both directions: the file must be there after status 0 and must be absent after 1
        // or 2.
        EXPECT_EQ(FileExists(saved), status == 0);
    }
}

// Neither a small bitmap nor plain text is a drawing, so the paste has to fail although the
// clipboard is not empty.
TEST_F(ExitStatusTest, AClipboardThatHoldsNothingToPasteFailsTheRun) {
    const struct {
        const char* file;
        Bytes contents;
        // Compared with the whole standard output, so the empty string for the text row means that
        // nothing at all may be printed there.
        std::string shown;
    } cases[] = {
        {"bitmap", ReadFileBytes(SourcePath("tests/data/pictures/1-bit-grey.png")), "Place Bitmap\n"},
        {"text.txt", Bytes{'R', '1'}, ""},
    };
    for (const auto& [file, contents, shown] : cases) {
        SCOPED_TRACE(file);
        // Clears the file of the previous case; otherwise the text case would still find the
        // bitmap.
        std::filesystem::remove_all(home / "clipboard");
        ForceDirectories(home / "clipboard");
        WriteFileBytes(home / "clipboard/" + file, contents);
        const ProgramRun run = RunHost({"--board", board, "PasteFromWindowsClipBoard", "--save", saved});
        EXPECT_EQ(run.status, 1) << run;
        EXPECT_EQ(run.out, shown);
        EXPECT_THAT(run.err, HasSubstr("PasteFromWindowsClipBoard did nothing; copy a drawing to the clipboard first"));
        EXPECT_FALSE(FileExists(saved));
    }
}

TEST_F(ExitStatusTest, ARefusedDrawingOnTheClipboardGetsOneLine) {
    std::vector<Emr> records{{kEmrPen, {1, 0, 7, 0, 0}}};
    // One line more than the 200000 objects that Quorvel places at most, so the drawing is well
    // formed and refused for its count alone.
    records.insert(records.end(), 200'001, Emr{kEmrLineTo, {5, 5}});
    ForceDirectories(home / "clipboard");
    const Bytes tooMany = MakeEmf(records);
    // The first 200 bytes of the same metafile: it begins correctly and breaks off long before its
    // last record.
    const Bytes damaged(tooMany.begin(), tooMany.begin() + 200);
    for (const Bytes& picture : {tooMany, damaged}) {
        WriteFileBytes(home / "clipboard/picture.emf", picture);
        const ProgramRun run = RunHost({"--board", board, "PasteFromWindowsClipBoard", "--save", saved});
        EXPECT_EQ(run.status, 1) << run;
        // One matcher in ElementsAre demands exactly one line. ElementsAre has no using
        // declaration in this file; it is found through the type of its HasSubstr argument, so a
        // plain string in that place would not compile.
        EXPECT_THAT(TextToLines(run.err), ElementsAre(HasSubstr("Nothing was placed."))) << run;
        EXPECT_FALSE(FileExists(saved));
    }
}

}  // namespace
}  // namespace quorvel::test
