// What the stand-in tells a person who works in it: which layer, where things are, and what each command changed.
#include <gmock/gmock.h>

#include "base/files.h"
#include "tests/support/host_run.h"
#include "tests/support/metafiles.h"

namespace quorvel::test {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// Coordinates are in units of 1/10000 mil, so the origin lies at 1000, 500 mil and the track, 10
// mil wide, runs from there to 3000, 1500 mil.
constexpr char kBoard[] = R"({"kind": "board", "origin": [10000000, 5000000], "objects": [
    {"kind": "track", "layer": 1, "x1": 10000000, "y1": 5000000, "x2": 30000000, "y2": 15000000, "width": 100000},
    {"kind": "component", "layer": 32, "x": 13000000, "y": 9005000, "rotation": 90, "designator": "R1",
     "pattern": "0603", "objects": [
      {"kind": "pad", "layer": 32, "x": 13000000, "y": 9005000, "width": 200000, "height": 200000}]}]})";

// Writes a small board into the run's home folder before each test and starts the host program on
// it. The tests judge a run by its exit status, its output and the file it saves.
class DesignerTest : public testing::Test, public HostRunner {
protected:
    DesignerTest() { WriteFileText(board, kBoard); }

    // Runs two commands in one go: one places a picture, the other changes nothing, so the output
    // can show that only a change gets a line.
    ProgramRun Place(const std::string& layer) const {
        return RunHost({"--board", board, "--layer", layer, "--set", "PlaceGraphicMode=0", "--point", "10,20", "--file",
                        SourcePath("tests/data/pictures/colour-interlaced.png"), "PlaceQuorvelGraphic", "AboutQuorvel",
                        "--no", "--save", saved});
    }

    const std::string board = home / "board.json";
    const std::string saved = home / "saved.json";
};

TEST_F(DesignerTest, TheLayerOptionChoosesTheCurrentLayerAndALineSaysWhatEachCommandAdded) {
    // A layer can be given by name, in either case, or by number, with spaces around it allowed.
    for (const auto& [layer, name, number] : {std::tuple{"top overlay", "Top Overlay", "33"},
                                              {" 34 ", "Bottom Overlay", "34"},
                                              {"Mechanical 1", "Mechanical 1", "57"}}) {
        const ProgramRun run = Place(layer);
        ASSERT_EQ(run.status, 0) << run;
        EXPECT_THAT(run.out, ContainsRegex(std::string("^PlaceQuorvelGraphic: added [0-9]+ fills on ") + name + "\n"));
        EXPECT_THAT(run.out, Not(HasSubstr("AboutQuorvel:"))) << "a command that changes nothing says nothing";
        // The saved board must show the number twice: on the new fills and as the current layer,
        // which is saved along with the objects.
        EXPECT_THAT(ReadFileText(saved), AllOf(HasSubstr(std::string(R"("kind":"fill","layer":)") + number),
                                               HasSubstr(std::string(R"("current_layer":)") + number)));
    }
    // An unknown name and numbers that belong to no layer are refused with status 2, apart from
    // the status 1 of a command that did nothing. The message quotes the text as it was given.
    for (const char* unknown : {"Nowhere", "0", "99"}) {
        const ProgramRun refused = Place(unknown);
        EXPECT_EQ(refused.status, 2) << unknown;
        EXPECT_THAT(refused.err, HasSubstr(std::string("no layer \"") + unknown + "\""));
    }
}

TEST_F(DesignerTest, APictureWithNothingToPlaceSaysSoAndTheRunFails) {
    // The picture is a valid file whose one listed record only makes a pen, so it can be read but
    // draws nothing.
    WriteFileBytes(home / "empty.emf", MakeEmf({{kEmrPen, {1, 0, 7, 0, 0}}}));
    const ProgramRun run =
        RunHost({"--board", board, "--file", home / "empty.emf", "PlaceQuorvelGraphic", "--save", saved});
    EXPECT_EQ(run.status, 1) << run;
    EXPECT_EQ(run.out,
              "The picture holds nothing that Quorvel can place: it has no lines, shapes or text that it reads\n");
    EXPECT_THAT(run.err, HasSubstr("PlaceQuorvelGraphic did nothing; give --file"));
    // The failed command ends the run before --save is carried out.
    EXPECT_FALSE(FileExists(saved));
}

TEST_F(DesignerTest, InfoTellsTheOriginTheExtentTheLayersAndTheComponents) {
    const ProgramRun run = RunHost({"--board", board, "--info"});
    ASSERT_EQ(run.status, 0) << run;
    // The extent includes the track's width: it runs from 0, 0 to 2000, 1000 mil from the origin,
    // and half of 10 mil on each side gives -5 to 2005 and -5 to 1005. The component's x is
    // (13000000 - 10000000) / 10000 = 300 mil and its y is 4005000 / 10000 = 400.5 mil. The two
    // texts come with the component, although the board text does not list them.
    EXPECT_EQ(run.out,
              "Origin: 1000, 500 mil\n"
              "Current layer: Top Layer (1)\n"
              "Extent: -5, -5 to 2005, 1005 mil from the origin, 2010 x 1010 mil\n"
              "Layer Top Layer (1): 1 object: 1 track\n"
              "Layer Bottom Layer (32): 2 objects: 1 component, 1 pad\n"
              "Layer Bottom Overlay (34): 2 objects: 2 texts\n"
              "Component R1 (0603) at 300, 400.5 mil from the origin, Bottom Layer, 90 degrees\n");
}

TEST_F(DesignerTest, TheFormProgramTakesTheSameOptionsAndSaysWhatAnOperationChanged) {
    // Replaces the board that the constructor wrote. The second track starts where the first ends
    // and runs back almost on top of it, only 2 mil away at its far end.
    WriteFileText(board, R"({"kind": "board", "objects": [
        {"kind": "track", "layer": 1, "x1": 0, "y1": 0, "x2": 10000000, "y2": 0, "width": 100000},
        {"kind": "track", "layer": 1, "x1": 10000000, "y1": 0, "x2": 0, "y2": 20000, "width": 100000}]})");
    // The current layer is the bottom one while the operation names the top one, so the reported
    // layer must come from where the tracks changed and not from the current layer.
    const ProgramRun run =
        RunProgram({BinaryPath("quorvel-form"), "--home", home.Path(), "--board", board, "--layer", "Bottom Layer",
                    "--info", "CheckLayerForErrors:Top Layer,true", "--save", saved});
    EXPECT_THAT(run.out, AllOf(HasSubstr("Current layer: Bottom Layer (32)\n"),
                               ContainsRegex("\nCheckLayerForErrors: changed [0-9]+ tracks? on Top Layer\n")))
        << run;
}

}  // namespace
}  // namespace quorvel::test
