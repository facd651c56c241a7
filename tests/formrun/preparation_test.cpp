// The common start, the reports, the colours and the outline checks of the 3-D form, run by quorvel-form on the
// sample boards as a user runs them, with Python reading what it wrote.
#include <gmock/gmock.h>

#include <filesystem>

#include "base/files.h"
#include "base/text/text.h"
#include "tests/support/host_run.h"
#include "tests/support/samples.h"

namespace quorvel::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// Python that checks that every end of the tracks and arcs of layer 57 lies within 20 units of another end.
constexpr char kEndsMeet[] = R"(
import json, math, sys
objects = json.load(open(sys.argv[1]))["objects"]
ends = []
for o in objects:
    if o.get("layer") != 57:
        continue
    if o["kind"] == "track":
        ends.append([(o["x1"], o["y1"]), (o["x2"], o["y2"])])
    elif o["kind"] == "arc":
        ends.append([(o["x"] + o["radius"] * math.cos(math.radians(a)), o["y"] + o["radius"] * math.sin(math.radians(a)))
                     for a in (o["start"], o["end"])])
assert ends, "no outline"
for i, pair in enumerate(ends):
    for p in pair:
        others = [q for j, other in enumerate(ends) if j != i for q in other]
        assert any(math.dist(p, q) <= 20 for q in others), (i, p)
print(len(ends))
)";

/// Python that names the components whose outline is open, on mechanical 10 or else on the overlay of their side, as
/// the component check decides: one self-closed object alone, or tracks and arcs whose ends all meet another's.
constexpr char kOpenComponents[] = R"(
import json, math, sys
TOLERANCE = 200
def ends(o):
    if o["kind"] == "track":
        return [(o["x1"], o["y1"]), (o["x2"], o["y2"])]
    return [(o["x"] + o["radius"] * math.cos(math.radians(a)), o["y"] + o["radius"] * math.sin(math.radians(a)))
            for a in (o["start"], o["end"])]
def meets(p, q):
    return abs(p[0] - q[0]) <= TOLERANCE and abs(p[1] - q[1]) <= TOLERANCE
def self_closed(o):
    return o["kind"] in ("fill", "region") or (o["kind"] == "arc" and o["start"] == 0 and o["end"] == 360)
def connected(o, outline):
    start = end = False
    for other in outline:
        if other is o or other["kind"] not in ("track", "arc"):
            continue
        a, b = ends(o)
        meets_start = any(meets(a, q) for q in ends(other))
        can_enclose = "arc" in (o["kind"], other["kind"])
        start |= meets_start
        end |= any(meets(b, q) for q in ends(other)) and (can_enclose or not meets_start)
    return start and end
def closed(members, layer):
    outline = [m for m in members if m.get("layer") == layer and m["kind"] in ("track", "arc", "fill", "region")]
    if any(self_closed(m) for m in outline):
        return len(outline) == 1
    return bool(outline) and all(connected(m, outline) for m in outline)
board = json.load(open(sys.argv[1]))
for c in board["objects"]:
    if c["kind"] == "component" and not (closed(c["objects"], 66) or closed(c["objects"], 33 if c["layer"] == 1 else 34)):
        print(c["designator"])
)";

// Fixture for runs of quorvel-form on boards that a test derives into its own folder. Runs within
// one test share a program home, so a setting given with --set in one run still holds in the next;
// separate tests share nothing, because GoogleTest builds a new fixture object for each.
class FormPreparationTest : public testing::Test {
protected:
    // Takes the list by value because it puts the program and its home in front of it.
    // Run({"--board", b}) thus becomes quorvel-form --home <folder>/home --board b, and the
    // caller's list stays as it was.
    ProgramRun Run(TStringList arguments) const {
        arguments.Insert(0, BinaryPath("quorvel-form"));
        arguments.Insert(1, "--home");
        arguments.Insert(2, home / "home");
        return RunProgram(arguments);
    }

    /// A copy of a sample board in the test's folder, changed by Python statements on `b`.
    std::string Derive(std::string_view sample, const std::string& name, const std::string& edit = {}) const {
        // The name matters beyond the path: the program prints it as the document in its messages,
        // so tests that compare those messages choose it to match.
        const std::string path = home / name;
        // The edit lands at the top level of the script, so its statements must start without
        // indentation. Without an edit the board is still loaded and written anew by Python, so
        // the copy need not match the sample byte for byte.
        const std::string script =
            "import json, sys\nb = json.load(open(sys.argv[1]))\n" + edit + "\njson.dump(b, open(sys.argv[2], 'w'))\n";
        const ProgramRun run = RunProgram({"python3", "-c", script, SamplePath(sample), path});
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed script is
        // recorded here and the test goes on with the path.
        EXPECT_EQ(run.status, 0) << run;
        return path;
    }

    // The arguments reach the script from sys.argv[1] on, as sys.argv[0] is "-c". The caller
    // checks the status, which is nonzero when an assert in the script fails.
    static ProgramRun Python(const std::string& script, const TStringList& arguments) {
        TStringList command = {"python3", "-c", script};
        command.Append(arguments);
        return RunProgram(command);
    }

    // Holds the derived boards and the written files directly, and the program's settings in the
    // subfolder "home", so the two do not mix.
    TempFolder home;
};

// A stack of n conductors gives n - 1 slots. Slot i names conductor i as the one above it, and
// just the last slot names one below: 1, 2, 3, 32 gives three slots, with Bottom Layer appearing
// in Slot 2 alone.
TEST_F(FormPreparationTest, InfoListsTheSlotsOfTheStackWithTheBottomCopperInTheLast) {
    const struct {
        const char* conductors;
        std::vector<std::string> slots;
    } cases[] = {
        {"1, 32", {"Slot 0: Top Layer above, Bottom Layer below"}},
        {"1, 2, 3, 32",
         {"Slot 0: Top Layer above, no conductor below", "Slot 1: Mid Layer 1 above, no conductor below",
          "Slot 2: Mid Layer 2 above, Bottom Layer below"}},
    };
    for (const auto& [conductors, slots] : cases) {
        const std::string board = home / "board.json";
        // The stack is all that this board has, with no objects or outline, so --info must manage
        // with that.
        WriteFileText(board, std::string(R"({"kind": "board", "stack": {"conductors": [)") + conductors + "]}}");
        const ProgramRun run = Run({"--board", board, "--info"});
        EXPECT_EQ(run.status, 0) << run;
        const TStringList lines = TextToLines(run.out);
        const int first = lines.IndexWhere([](const std::string& line) { return line.starts_with("Slot 0:"); });
        // This has to be fatal, because the next line adds the index to begin() and kNotFound
        // would give an invalid iterator.
        ASSERT_NE(first, kNotFound) << run;
        // The comparison runs to the end of the output, so a surplus slot or any text after the
        // slots fails too.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + first, lines.end()), slots) << conductors;
    }
}

TEST_F(FormPreparationTest, TheHeaderOfARealBoardComesInOrderAndChangesNothing) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    const std::string board = Derive("usb-hub.json", "usb-hub.json");
    // The reference is saved by the program itself with no operation given. Comparing with the
    // derived board directly would also compare Python's JSON formatting with the program's.
    ASSERT_EQ(Run({"--board", board, "--save", home / "untouched.json"}).status, 0);
    const ProgramRun run =
        Run({"--board", board, "--set", "MultiLayerMode=true", "--set", "BoardOutlineLayer=Mechanical 1", "--save",
             home / "saved.json", "--lists", home / "lists.json", "AssignIdfSettings", "PrepareFor3dExport:false",
             "ReportPrefSettings", "DisplayReportsInMessagesPanel:Quorvel"});
    EXPECT_EQ(run.status, 0) << run;
    // Status entries that no operation has displayed come out as "Status: " lines, as the tests
    // below expect. Here DisplayReportsInMessagesPanel shows them under the log title, so none may
    // be left over.
    EXPECT_THAT(run.out, AllOf(HasSubstr("PrepareFor3dExport: True\n"),
                               HasSubstr("usb-hub.json | Quorvel Status Log\n"), Not(HasSubstr("Status: "))));
    const std::vector<std::string> inOrder = {"Layer Stack Name : ",
                                              "Two Layer PCB, Multi-layer disabled",
                                              "PCB Filename : usb-hub.json",
                                              "Board Outline Source: Mechanical 1",
                                              "Colors:",
                                              "FAssembly Layer: clOlive",
                                              "Settings:",
                                              "Board Thickness : 60.0 mil | Copper : 1.4 mil"};
    // Each search starts where the previous line was found, which turns the list into a check of
    // order. If the title is missing, the position is npos and the first search fails.
    std::size_t at = run.out.find("Quorvel Status Log");
    for (const std::string& line : inOrder) {
        const std::size_t found = run.out.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << run.out;
        at = found;
    }
    EXPECT_EQ(ReadFileText(home / "saved.json"), ReadFileText(home / "untouched.json"));
    // The thicknesses must agree with the report above at 10000 units to the mil: 60.0 mil is
    // 600000 and 1.4 mil is 14000. Python dictionaries keep insertion order, so the order of the
    // lines in the list is checked as well.
    const ProgramRun lists = Python(R"(
import json, sys
kept = {l["name"]: l for l in json.load(open(sys.argv[1]))["lists"]}
values = dict(line.split("=") for line in kept["ExtrusionThicknesses"]["lines"])
assert [float(v) for v in values.values()] == [600000, 14000, 4000, 4000], values
)",
                                    {home / "lists.json"});
    EXPECT_EQ(lists.status, 0) << lists;
}

// The same board reports 60.0 mil and 1.4 mil in the test above. At 0.0254 mm to the mil these are
// 1.524 and 0.03556, which round to 1.52 and 0.04.
TEST_F(FormPreparationTest, AMetricBoardReportsItsThicknessesInMillimetres) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    const std::string board = Derive("usb-hub.json", "metric.json", "b['display_unit'] = 'mm'");
    const ProgramRun run = Run({"--board", board, "PrepareFor3dExport:false", "ReportPrefSettings"});
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out, HasSubstr("Status: Board Thickness : 1.52 mm | Copper : 0.04 mm\n"));
}

// Both runs ask for the colours of the view. Just the board whose view is 3-D yields a list; the
// other gets a message and falls back to the PcbColour setting.
TEST_F(FormPreparationTest, OnlyAThreeDViewGivesItsColours) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    const std::string view3d = Derive("usb-hub.json", "view3d.json", "b['view_is_3d'] = True");
    const ProgramRun in3d = Run({"--board", view3d, "--set", "UseVudedoViewConfigs=true", "--lists",
                                 home / "lists.json", "PrepareFor3dExport:false", "GetColourList"});
    EXPECT_EQ(in3d.status, 0) << in3d;
    EXPECT_THAT(in3d.out, AllOf(HasSubstr("GetColourList:\n  PCB="), HasSubstr("  SOLDERMASKOPACITY=0.8\n"),
                                HasSubstr("Status: PCB: $00CDDBD9\n"), Not(HasSubstr("No 3D View"))));

    const std::string view2d = Derive("usb-hub.json", "view2d.json");
    const ProgramRun in2d = Run({"--board", view2d, "--set", "UseVudedoViewConfigs=true", "--set", "PcbColour=clBlue",
                                 "PrepareFor3dExport:false", "GetColourList"});
    EXPECT_EQ(in2d.status, 0) << in2d;
    // With "Status: " directly after the heading, the colour list is shown to be empty and not
    // merely to lack a PCB entry.
    EXPECT_THAT(in2d.out,
                AllOf(HasSubstr("GetColourList:\nStatus: "), Not(HasSubstr("  PCB=")),
                      HasSubstr("Status: No 3D View Configuation active - using Color assigned in Preferences\n"),
                      HasSubstr("Status: PCB: clBlue\n")));
}

TEST_F(FormPreparationTest, AColourSettingTakesANameOrEightHexadecimalDigitsAndRefusesTheRest) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    const std::string board = Derive("usb-hub.json", "view2d.json");
    // Places the settings before the board and the operations. An empty list gives a run without
    // --set, which shows what earlier runs have stored.
    const auto run = [&](TStringList settings) {
        settings.Append({"--board", board, "PrepareFor3dExport:false", "GetColourList"});
        return Run(settings);
    };
    // Names match whatever their case and are shown in their usual spelling. A number that equals
    // a named colour is shown by that name, so $00008000 becomes clGreen, while $00123456 has no
    // name and stays a number. That value must remain last, as the end of the test expects it to
    // be the stored one.
    const std::pair<const char*, const char*> accepted[] = {
        {"clLime", "clLime"}, {"CLMONEYGREEN", "clMoneyGreen"}, {"$00008000", "clGreen"}, {"$00123456", "$00123456"}};
    for (const auto& [value, shown] : accepted) {
        const ProgramRun set = run({"--set", std::string("PcbColour=") + value});
        EXPECT_EQ(set.status, 0) << set;
        EXPECT_THAT(set.out, HasSubstr(std::string("Status: PCB: ") + shown + "\n")) << value;
    }
    // The refused values include a name without its "cl", too few digits, a digit that is not
    // hexadecimal, nine digits and a decimal number.
    for (const char* refused : {"green", "$FF", "$0000800G", "$000080001", "255", ""}) {
        const ProgramRun set = run({"--set", std::string("PcbColour=") + refused});
        // A refused setting ends with status 2, which keeps it apart from status 1, the result of
        // an operation that fails.
        EXPECT_EQ(set.status, 2) << refused;
        EXPECT_THAT(set.err, AllOf(HasSubstr("PcbColour takes a colour name (clBlack, clMaroon, clGreen"),
                                   HasSubstr("clDefault) or $00BBGGRR"), HasSubstr(std::string("not \"") + refused)))
            << set;
    }
    // What was refused was not stored: the last value that was taken holds.
    const ProgramRun after = run({});
    EXPECT_EQ(after.status, 0) << after;
    EXPECT_THAT(after.out, HasSubstr("Status: PCB: $00123456\n"));
}

TEST_F(FormPreparationTest, AColourThatASettingsFileEditedByHandHoldsIsNamedAndTheDefaultApplies) {
    const std::string board = SourcePath("examples/blinker.json");
    // This run stores a valid colour first, so that the settings file exists and holds the exact
    // text that is replaced below. The bad value has to be put into the file because --set would
    // refuse it.
    ASSERT_EQ(Run({"--board", board, "--set", "CopperColour=clBlue"}).status, 0);
    const std::string file = home / "home/settings.conf";
    WriteFileText(file, ReplaceAll(ReadFileText(file), "CopperColour=clBlue", "CopperColour=bogus"));
    // A bad value that is already stored does not stop the run as a bad --set does: the status is
    // 0, and the copper line shows the same default that the message names.
    const ProgramRun run = Run({"--board", board, "PrepareFor3dExport:false"});
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out, AllOf(HasSubstr("Status: CopperColour setting is not a colour : bogus | the default "
                                         "$0032B5E0 applies\n"),
                               HasSubstr("Status: Copper: $0032B5E0\n")));
}

TEST_F(FormPreparationTest, TheColourListTakesOnlyIdentifiersWithColours) {
    const std::string board = SourcePath("examples/blinker.json");
    const ProgramRun taken =
        Run({"--board", board, "--set", "ColourList=R=clYellow,C=$00123456", "GetColourFromReg:R"});
    EXPECT_EQ(taken.status, 0) << taken;
    // Colours are read as $00BBGGRR, so yellow, full red and green without blue, is $0000FFFF, or
    // 65535.
    EXPECT_THAT(taken.out, HasSubstr("GetColourFromReg: 65535\n"));
    // The items fail for different reasons: a second equals sign, a decimal number as colour, and
    // an identifier without a colour. In the last case the valid R=clRed before it does not save
    // the list, which is refused as a whole.
    for (const char* refused : {"R==clRed", "R=255", "R=clRed,C"}) {
        const ProgramRun set = Run({"--board", board, "--set", std::string("ColourList=") + refused});
        EXPECT_EQ(set.status, 2) << refused;
        EXPECT_THAT(set.err, AllOf(HasSubstr("ColourList takes ID=colour items separated by commas"),
                                   HasSubstr(std::string("not \"") + refused)))
            << set;
    }
    // C comes from the list stored by the first run, so the refused lists have replaced nothing.
    // $00123456 is 1193046 in decimal.
    EXPECT_THAT(Run({"--board", board, "GetColourFromReg:C"}).out, HasSubstr("GetColourFromReg: 1193046\n"));
}

TEST_F(FormPreparationTest, TheOutlineLayersOfTheSamplesAreClosedAndStayAsTheyAre) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    for (const char* sample : {"usb-hub.json", "programmer.json"}) {
        const std::string board = Derive(sample, sample);
        ASSERT_EQ(Run({"--board", board, "--save", home / "untouched.json"}).status, 0);
        // The false after the layer name asks for a check alone, so the saved board must equal the
        // untouched one; a later test passes true to have gaps closed.
        const ProgramRun run = Run({"--board", board, "--save", home / "saved.json",
                                    "CheckLayerForErrors:Mechanical 1,false", "DisplayReportsInMessagesPanel:Quorvel"});
        EXPECT_EQ(run.status, 0) << run;
        EXPECT_THAT(run.out, AllOf(HasSubstr("CheckLayerForErrors: True\n"),
                                   HasSubstr("No gap errors on layer : Mechanical 1\n")));
        EXPECT_EQ(ReadFileText(home / "saved.json"), ReadFileText(home / "untouched.json")) << sample;
        // Python measures the outline on its own, so the program's verdict of a closed layer does
        // not rest on the program alone.
        const ProgramRun ends = Python(kEndsMeet, {board});
        EXPECT_EQ(ends.status, 0) << sample << ends;
    }
}

TEST_F(FormPreparationTest, AShortenedOutlineTrackIsFoundAndClosedWithinTheTolerance) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    // Moves the y2 of the first track on layer 57 down by the given number of units. The list in
    // the edit refers to the objects of the board itself, so the change reaches the file. The
    // distance is part of the name, which keeps the two boards apart.
    const auto shortened = [&](int by) {
        return Derive(
            "programmer.json", "short" + std::to_string(by) + ".json",
            "[o for o in b['objects'] if o['kind'] == 'track' and o['layer'] == 57][0]['y2'] -= " + std::to_string(by));
    };
    const std::string by3000 = shortened(3000);
    const ProgramRun found =
        Run({"--board", by3000, "CheckLayerForErrors:Mechanical 1,false", "DisplayReportsInMessagesPanel:Quorvel"});
    EXPECT_EQ(found.status, 1) << found;
    EXPECT_THAT(found.out, HasSubstr("CheckLayerForErrors: False\n"));
    const std::string gap = "Error | short3000.json | Gap Error (Double Click on this line to zoom to this object)";
    // One moved end gives two entries, since the track and the neighbour it used to touch have
    // each lost a partner. The comparison covers the whole error output, so any further message
    // fails the test.
    EXPECT_EQ(found.err, gap + "\n" + gap +
                             "\nCheckLayerForErrors failed: it added 2 Error entries, the first \"Gap Error (Double "
                             "Click on this line to zoom to this object)\"\n");

    // Starts again from the shortened board, now with true, and saves to another file so that the
    // repaired outline can be measured.
    const ProgramRun fixed =
        Run({"--board", by3000, "--save", home / "fixed.json", "CheckLayerForErrors:Mechanical 1,true"});
    EXPECT_EQ(fixed.status, 0) << fixed;
    EXPECT_THAT(fixed.out, HasSubstr("CheckLayerForErrors: True\n"));
    // The script allows 20 units between ends, far less than the gap of 3000, so it passes only if
    // the ends were really brought together.
    const ProgramRun ends = Python(kEndsMeet, {home / "fixed.json"});
    EXPECT_EQ(ends.status, 0) << ends;

    // A gap of 6000 units is beyond what the operation closes, so even with true the layer still
    // counts as faulty.
    const ProgramRun tooFar = Run({"--board", shortened(6000), "CheckLayerForErrors:Mechanical 1,true"});
    EXPECT_EQ(tooFar.status, 1) << tooFar;
    EXPECT_THAT(tooFar.out, HasSubstr("CheckLayerForErrors: False\n"));
}

TEST_F(FormPreparationTest, TheComponentsWithOpenOutlinesAreThoseThatPythonFinds) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    for (const char* sample : {"usb-hub.json", "programmer.json"}) {
        const std::string board = Derive(sample, sample);
        const ProgramRun run = Run({"--board", board, "CheckCompOutlines", "DisplayReportsInMessagesPanel:Quorvel"});
        // Collects what follows the prefix, which ends at the colon, so the rest of the line must
        // be exactly the designator that Python prints.
        TStringList reported;
        const std::string prefix = "Error | " + std::string(sample) + " | Component Outline with Gap :";
        for (const std::string& line : TextToLines(run.err)) {
            if (line.starts_with(prefix)) {
                reported.Add(line.substr(prefix.size()));
            }
        }
        const ProgramRun python = Python(kOpenComponents, {board});
        ASSERT_EQ(python.status, 0) << python;
        // The lists are compared in order: Python goes through the components as they stand in the
        // board file, and the program must report them in the same sequence.
        EXPECT_EQ(reported, TextToLines(python.out)) << sample;
        // Two empty lists would also be equal, so each sample must have at least one open
        // component for the comparison to mean anything.
        EXPECT_GT(reported.Count(), 0);
    }
}

TEST_F(FormPreparationTest, TheOutlineLayerIsClearedForANewOutlineUnlessTheUserStops) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    // Hides layer 57, which is Mechanical 1, so that the check at the end can tell that clearing
    // the layer also displays it again.
    const std::string board =
        Derive("usb-hub.json", "usb-hub.json", "b.setdefault('layers', {})['57'] = {'displayed': False}");
    const TStringList outline = {"--board", board, "--set", "BoardOutlineLayer=Mechanical 1"};
    // Append changes the list it is called on, so both runs extend their own copy of the common
    // arguments.
    TStringList stopping = outline;
    // Answering yes to the question about the objects means stopping, and no means going on to
    // clear the layer. The second operation is there to show whether anything runs after the stop.
    stopping.Append({"--yes", "CheckForObjectsOnOutlineLayer", "CheckLayerForErrors:Mechanical 1,false"});
    const ProgramRun stopped = Run(stopping);
    EXPECT_EQ(stopped.status, 1) << stopped;
    EXPECT_THAT(stopped.out, AllOf(HasSubstr("There are 20 objects on Mechanical 1"),
                                   HasSubstr("CheckForObjectsOnOutlineLayer: False\n"),
                                   Not(HasSubstr("CheckLayerForErrors"))));  // The user's stop ends the run.

    TStringList clearing = outline;
    clearing.Append({"--no", "--save", home / "cleared.json", "CheckForObjectsOnOutlineLayer"});
    const ProgramRun cleared = Run(clearing);
    EXPECT_EQ(cleared.status, 0) << cleared;
    // The total must fall by exactly the 20 objects of the layer, which shows that nothing
    // elsewhere was removed. A layer without a "displayed" entry counts as displayed.
    const ProgramRun python = Python(R"(
import json, sys
before, after = (json.load(open(path)) for path in sys.argv[1:])
on57 = lambda b: [o for o in b["objects"] if o.get("layer") == 57 and o["kind"] in ("track", "arc", "fill", "region")]
assert len(on57(before)) == 20 and on57(after) == [], len(on57(after))
assert len(after["objects"]) == len(before["objects"]) - 20
assert after.get("layers", {}).get("57", {}).get("displayed", True), after.get("layers")
)",
                                     {board, home / "cleared.json"});
    EXPECT_EQ(python.status, 0) << python;
}

TEST_F(FormPreparationTest, ThePanelIsSavedBesideTheBoardAsTabSeparatedRows) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    // The report is written beside the board, so the board is a copy in the test's folder.
    const std::string board = Derive("usb-hub.json", "usb-hub.json");
    // The panel is displayed twice on purpose of the check below: the saved file must still hold
    // the three messages once, numbered 0 to 2.
    const ProgramRun run =
        Run({"--board", board, "CheckLayerForErrors:Mechanical 1,false", "DisplayReportsInMessagesPanel:Quorvel",
             "DisplayReportsInMessagesPanel:Quorvel", "SaveMessagePanelReport"});
    EXPECT_EQ(run.status, 0) << run;
    const std::size_t at = run.out.find("SaveMessagePanelReport: ");
    ASSERT_NE(at, std::string::npos) << run;
    // 24 is the length of "SaveMessagePanelReport: ", so what remains of that line is the path of
    // the saved file.
    const std::string saved = TextToLines(run.out.substr(at + 24))[0];
    EXPECT_EQ(std::filesystem::path(saved).parent_path(), std::filesystem::path(home.Path()));
    // The file is opened with newline="" as the csv module requires, which leaves line ends to the
    // reader. Column 3 holds the message and column 6 its number, and the date and time are not
    // compared because they change from run to run.
    const ProgramRun python = Python(R"(
import csv, os, sys
name = os.path.basename(sys.argv[1])
assert name.startswith("MsgPanel_") and name.endswith(".txt") and ":" not in name, name
rows = list(csv.reader(open(sys.argv[1], newline=""), delimiter="\t"))
assert rows[0] == ["Class", "Document", "Source", "Message", "Date", "Time", "No."], rows[0]
assert [row[3] for row in rows[1:]] == ["Quorvel Status Log", "Checking Layer : Mechanical 1",
                                        "No gap errors on layer : Mechanical 1"], rows
assert [row[6] for row in rows[1:]] == ["0", "1", "2"]
)",
                                     {saved});
    EXPECT_EQ(python.status, 0) << python;
}

}  // namespace
}  // namespace quorvel::test
