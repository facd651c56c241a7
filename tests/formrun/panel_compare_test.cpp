// The panel's lists and the small board operations of the 3-D form, run by quorvel-form on the sample boards, with
// Python checking them against the board file itself.
#include <gmock/gmock.h>

#include "base/files.h"
#include "tests/support/files.h"
#include "tests/support/host_run.h"
#include "tests/support/samples.h"

namespace quorvel::test {
namespace {

using testing::HasSubstr;

/// Python that checks the kept lists of PopulateTreeViewList 0, 2, 6 and 8 against the board file: the outline's
/// source, one hole entry per drilled pad and via, and designator=pattern per component in board order.
constexpr char kPanelMatchesTheBoard[] = R"(
import json, sys
board = json.load(open(sys.argv[1]))
lists = [l["lines"] for l in json.load(open(sys.argv[2]))["lists"] if l["name"] == "List"]
outline, holes, components, nothing = lists
assert outline == ["Board Shape"], outline
parts = [o for o in board["objects"] if o["kind"] == "component"]
assert components == [p["designator"] + "=" + p["pattern"] for p in parts], components
pads = [(p["designator"] + ".", o) for p in parts for o in p["objects"] if o["kind"] == "pad" and o.get("hole", 0) > 0]
pads += [("", o) for o in board["objects"] if o["kind"] == "pad" and o.get("hole", 0) > 0]
want = sorted(d + (o.get("name") or "NoDes") + (":0" if o.get("plated", True) else ":1") + "=1" for d, o in pads)
assert sorted(h for h in holes if not h.startswith("Via_")) == want, holes
vias = [h for h in holes if h.startswith("Via_")]
assert len(vias) == sum(o["kind"] == "via" for o in board["objects"]) and all(v.endswith(":0=2") for v in vias)
assert nothing == []
print(len(components), len(want), len(vias))
)";

/// Python that groups the designators of the components by library reference, ignoring case, in board order, only
/// the selected ones when any is, and compares the lines with the kept list.
constexpr char kReferencesMatchTheBoard[] = R"(
import json, sys
board = json.load(open(sys.argv[1]))
lines = [l["lines"] for l in json.load(open(sys.argv[2]))["lists"] if l["name"] == "List"][0]
parts = [o for o in board["objects"] if o["kind"] == "component"]
if any(p.get("selected") for p in parts):
    parts = [p for p in parts if p.get("selected")]
groups = {}
for p in parts:
    reference = p.get("library_reference", "")
    groups.setdefault(reference.upper(), [reference]).append(p["designator"])
assert lines == [g[0] + "=" + ",".join(g[1:]) for g in groups.values()], lines
print(len(lines))
)";

// The tests share a pattern: derive a board, run the form on it with its lists kept in a file,
// then let Python compare that file with the board.
class FormPanelTest : public testing::Test {
protected:
    // The list is taken by value and the program, "--home" and its folder are put in front at 0, 1
    // and 2, so a test passes only what is particular to it. The home is a subfolder, apart from
    // the boards and outputs beside it.
    ProgramRun Run(TStringList arguments) const {
        arguments.Insert(0, BinaryPath("quorvel-form"));
        arguments.Insert(1, "--home");
        arguments.Insert(2, home / "home");
        return RunProgram(arguments);
    }

    /// A copy of a sample board in the test's folder, changed by Python statements on `b`.
    std::string Derive(std::string_view sample, const std::string& name, const std::string& edit = {}) const {
        // The edit is pasted between the load and the dump at the script's top level, so its
        // statements must start without indentation. Even with no edit the file is written anew by
        // Python, so its layout may differ from the sample's. The check is an EXPECT because an
        // ASSERT cannot be used in a function that returns a value; the path is returned even if
        // the script failed.
        const std::string path = home / name;
        const std::string script =
            "import json, sys\nb = json.load(open(sys.argv[1]))\n" + edit + "\njson.dump(b, open(sys.argv[2], 'w'))\n";
        const ProgramRun run = RunProgram({"python3", "-c", script, SamplePath(sample), path});
        EXPECT_EQ(run.status, 0) << run;
        return path;
    }

    // Reads lists.json in the test's folder, so the run before it must have written its lists
    // under that name. The script sees the board as its first argument and the lists as its
    // second.
    ProgramRun Check(const char* script, const std::string& board) const {
        return RunProgram({"python3", "-c", script, board, home / "lists.json"});
    }

    TempFolder home;
};

TEST_F(FormPanelTest, PanelListsCountTheBoardsComponentsAndHolesAndChangeNothing) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    for (const char* sample : {"usb-hub.json", "programmer.json"}) {
        SCOPED_TRACE(sample);
        const std::string board = Derive(sample, sample);
        // Saved without any operation as the baseline. The derived file has Python's layout, so
        // comparing a saved board with it could fail on formatting alone; two boards saved by the
        // form differ only if the operations changed something.
        ASSERT_EQ(Run({"--board", board, "--save", home / "untouched.json"}).status, 0);
        // The script unpacks the kept lists into exactly four names, in the order of these four
        // calls, so adding, dropping or moving a PopulateTreeViewList call means changing the
        // script too.
        const ProgramRun run = Run({"--board", board, "--save", home / "saved.json", "--lists", home / "lists.json",
                                    "InitForPopulateTreeViewList", "PopulateTreeViewList:0", "PopulateTreeViewList:2",
                                    "PopulateTreeViewList:6", "PopulateTreeViewList:8"});
        ASSERT_EQ(run.status, 0) << run;
        const ProgramRun check = Check(kPanelMatchesTheBoard, board);
        EXPECT_EQ(check.status, 0) << check;
        // The figures are components, drilled pads and vias. They are fixed here because the
        // script compares the file with the board, and would also agree if both were empty. The
        // sample is turned into a string because comparing the pointers would compare addresses.
        EXPECT_EQ(check.out, std::string(sample) == "usb-hub.json" ? "94 0 87\n" : "63 245 6\n");
        EXPECT_EQ(ReadFileText(home / "saved.json"), ReadFileText(home / "untouched.json"));
    }
}

TEST_F(FormPanelTest, LibraryReferencesGroupTheSelectedComponentsOrAllWhenNoneIs) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    // Components 0, 3, 6 and so on get their pattern in upper case and the others in lower case,
    // so one reference occurs in two spellings and the grouping has to ignore case. The line keeps
    // the spelling of the group's first component.
    const std::string references =
        "parts = [o for o in b['objects'] if o['kind'] == 'component']\n"
        "for i, p in enumerate(parts):\n"
        "    p['library_reference'] = p['pattern'].upper() if i % 3 == 0 else p['pattern'].lower()\n";
    const std::string all = Derive("usb-hub.json", "all.json", references);
    // Selects components 1, 5, 9 and so on, which is 24 of the sample's 94, so the result must
    // differ from that of the board with none selected.
    const std::string some =
        Derive("usb-hub.json", "some.json", references + "for p in parts[1::4]:\n    p['selected'] = True\n");
    for (const std::string& board : {all, some}) {
        // CheckForSelectedComps runs first, as the list depends on whether anything is selected.
        const ProgramRun run =
            Run({"--board", board, "--lists", home / "lists.json", "CheckForSelectedComps", "GetLibRefVersesDesList"});
        EXPECT_THAT(run.out, HasSubstr("GetLibRefVersesDesList:\n")) << run;
        const ProgramRun check = Check(kReferencesMatchTheBoard, board);
        EXPECT_EQ(check.status, 0) << check;
        // The number of groups is fixed for each board, so a run that ignored the selection would
        // show 18 where 10 is expected.
        EXPECT_EQ(check.out, board == all ? "18\n" : "10\n");
    }
}

TEST_F(FormPanelTest, TheStepCopyIsTheBoardFileAndTheFormGoesOnWithTheReopenedBoard) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    const std::string board = Derive("usb-hub.json", "hub.json");
    // The list is filled after the board was closed and opened again, so its entries must come
    // from the reopened board.
    const ProgramRun run =
        Run({"--board", board, "--lists", home / "lists.json", "SavePcbAsStepFile", "PopulateTreeViewList:6"});
    // The operation prints False here although it succeeded, so the error text is checked as well.
    EXPECT_THAT(run.out, HasSubstr("SavePcbAsStepFile: False\n")) << run;
    EXPECT_THAT(run.err, testing::Not(HasSubstr("Error"))) << run;
    // cmp ends with 0 only if the two files are the same byte for byte. The copy lies beside the
    // board, under its name with another extension.
    const ProgramRun same = RunProgram({"cmp", board, home / "hub.Step"});
    EXPECT_EQ(same.status, 0) << same;
    const ProgramRun check = RunProgram(
        {"python3", "-c",
         "import json, sys\nprint(len([l for l in json.load(open(sys.argv[1]))['lists'] if l['name'] == 'List'][0]"
         "['lines']))",
         home / "lists.json"});
    // All 94 components of the sample are listed, so the reopened board is neither empty nor cut
    // short.
    EXPECT_EQ(check.out, "94\n") << check;

    // The copy from the first run is still there, and the operation must fail and not replace it.
    const ProgramRun again = Run({"--board", board, "SavePcbAsStepFile"});
    EXPECT_EQ(again.status, 1);
    EXPECT_THAT(again.err, HasSubstr("exists already")) << again;
}

/// The board that SavePcbAsStepFile closes and opens again is the one the run goes on with, unchanged.
TEST(FormStepCopy, TheBoardOpenedAgainIsNoChangeAndIsTheOneDrawn) {
    const TempFolder home;
    const std::string board = home / "blinker.json";
    // The example is copied out of the source tree first, since the operation writes its file next
    // to the board it is given.
    WriteFileText(board, ReadFileText(SourcePath("examples/blinker.json")));
    // Both runs go through this helper and differ in their operations and view alone, which makes
    // the two drawings comparable.
    const auto run = [&](const TStringList& operations, const std::string& view) {
        TStringList command = {BinaryPath("quorvel-form"), "--home", home / "home", "--board", board, "--view", view};
        command.Append(operations);
        return RunProgram(command);
    };
    const ProgramRun copied = run({"SavePcbAsStepFile"}, home / "copied.svg");
    EXPECT_THAT(copied.out, HasSubstr("SavePcbAsStepFile: False\n")) << copied;
    // The form reports objects that an operation added, changed or removed under its name; closing
    // and opening the board again must not count as any of these.
    EXPECT_THAT(copied.out, testing::Not(testing::ContainsRegex("SavePcbAsStepFile: (added|changed|removed)")))
        << copied;
    // With no operations the run just draws the board, which gives the reference for the
    // comparison.
    EXPECT_EQ(run({}, home / "plain.svg").status, 0);
    EXPECT_EQ(ReadFileText(home / "copied.svg"), ReadFileText(home / "plain.svg"));
}

TEST_F(FormPanelTest, AGapCheckRunLeavesTheSourceBoardAsItWas) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    const std::string board = Derive("usb-hub.json", "hub.json");
    // The baseline is saved by the form itself, for the same reason as in the panel test above.
    ASSERT_EQ(Run({"--board", board, "--save", home / "untouched.json"}).status, 0);
    // The trailing comma passes an empty second argument; leaving the comma out would give one
    // argument and not two.
    for (const char* run : {"RunCheckForGaps:Traces,", "RunCheckForGaps:pads,", "RunCheckForGaps:Vias,Nowhere"}) {
        const ProgramRun checked = Run({"--board", board, "--save", home / "saved.json", run});
        EXPECT_EQ(checked.status, 0) << checked;
        // Each run starts from the source board and overwrites saved.json, so a difference belongs
        // to the run that is named in the message.
        EXPECT_EQ(ReadFileText(home / "saved.json"), ReadFileText(home / "untouched.json")) << run;
    }
}

}  // namespace
}  // namespace quorvel::test
