// The placement list of the sample boards, built by quorvel-form, with Python checking the kept records against the
// board file itself.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/files.h"
#include "tests/support/files.h"
#include "tests/support/host_run.h"
#include "tests/support/samples.h"

namespace quorvel::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// Python that checks the records against the components of the board file, given their number and how many are on
/// top. The board saved afterwards must equal the one saved without the build, but for the unique ids, which the
/// editor gives its objects when they are first asked for. Prints the number of automatic parts.
constexpr char kRecordsMatchTheBoard[] = R"(
import json, re, sys
board = json.load(open(sys.argv[1]))
ox, oy = board["origin"]
components = [o for o in board["objects"] if o["kind"] == "component"]
records = [l for l in json.load(open(sys.argv[2]))["lists"] if l["name"] == "FPartPlacementList"][0]["records"]
assert len(records) == len(components) == int(sys.argv[3]), len(records)
legal = lambda name: re.sub(r'["*/@\\: ]', "_", name)
top = 0
for record, component in zip(records, components):
    on_top = component.get("layer", 1) != 32
    top += on_top
    assert record["Des"] == component["designator"]
    assert record["X"] == component["x"] - ox and record["Y"] == component["y"] - oy, record["Des"]
    assert record["Top"] == on_top and (record["Z"] == 0) == on_top, record["Des"]
    assert record["PartName"] == legal(component["pattern"]), record["Des"]
    assert record["AutoPart"] and record["ActualPart"].endswith("/" + legal(component["pattern"])), record["ActualPart"]
    assert bool(record["OutlineList"].get("elements")) == bool(component.get("objects")), record["Des"]
assert top == int(sys.argv[4]), top
def without_ids(node):
    if isinstance(node, dict):
        return {k: without_ids(v) for k, v in node.items() if k != "id"}
    if isinstance(node, list):
        return [without_ids(v) for v in node]
    return node
assert without_ids(json.load(open(sys.argv[5]))) == without_ids(json.load(open(sys.argv[6]))), "the board changed"
print(sum(r["AutoPart"] for r in records))
)";

class FormPlacementBuildTest : public testing::Test {
protected:
    ProgramRun Run(TStringList arguments) const {
        arguments.Insert(0, BinaryPath("quorvel-form"));
        arguments.Insert(1, "--home");
        arguments.Insert(2, home / "home");
        return RunProgram(arguments);
    }

    TempFolder home;
};

TEST_F(FormPlacementBuildTest, EveryComponentOfTheSamplesHasItsRecordRelativeToTheOrigin) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    const struct {
        const char* sample;
        const char* components;
        const char* onTop;
    } cases[] = {{"usb-hub.json", "94", "37"}, {"programmer.json", "63", "62"}};
    for (const auto& row : cases) {
        const std::string board = home / "board.json";
        WriteFileText(board, ReadFileText(SamplePath(row.sample)));
        const std::string lists = home / "lists.json";
        const std::string saved = home / "saved.json";
        const std::string untouched = home / "untouched.json";
        ASSERT_EQ(Run({"--board", board, "--select-all", "--save", untouched}).status, 0);
        const ProgramRun run = Run({"--board", board, "--select-all", "--save", saved, "--lists", lists,
                                    "PrepareFor3dExport:false", "PrepareGlobalPlacementList:false"});
        EXPECT_EQ(run.status, 0) << run;
        EXPECT_THAT(run.out, HasSubstr("PrepareGlobalPlacementList\n"));
        TStringList check = {"python3", "-c",     kRecordsMatchTheBoard, board, lists, row.components, row.onTop,
                             saved,     untouched};
        const ProgramRun checked = RunProgram(check);
        EXPECT_EQ(checked.status, 0) << row.sample << checked;
        EXPECT_EQ(checked.out, std::string(row.components) + "\n") << "every record is an automatic part";
        EXPECT_TRUE(DirectoryExists(home / "board.AUTO_PARTS")) << "and their folder is made beside the board";
    }
}

/// Python that finds every overlay track of the board's components among the lines of the view, in mils from the
/// origin; the view has them only when it turns, mirrors and moves each record's outline back onto the board.
constexpr char kViewHasTheComponentOutlines[] = R"py(
import json, re, sys
board = json.load(open(sys.argv[1]))
ox, oy = board["origin"]
number = r"(-?[0-9.]+)"
lines = [tuple(map(float, m)) for m in re.findall(r'<path d="M{0} {0}L{0} {0}"'.format(number), open(sys.argv[2]).read())]
near = lambda a, b: all(abs(p - q) < 0.01 for p, q in zip(a, b))
found = 0
for component in board["objects"]:
    for track in component["objects"]:
        ends = [((track[x] - ox) / 1e4, (track[y] - oy) / 1e4) for x, y in (("x1", "y1"), ("x2", "y2"))]
        wanted = ends[0] + ends[1], ends[1] + ends[0]
        assert any(near(line, w) for line in lines for w in wanted), (component["designator"], ends)
        found += 1
print(found)
)py";

TEST_F(FormPlacementBuildTest, TheListsViewDrawsEachRecordWhereItsComponentLies) {
    // Two outlines on the overlays, of a part turned by 30 degrees on top and one turned by 90 on the bottom.
    const auto outline = [](int layer, std::vector<std::pair<int, int>> corners) {
        std::string tracks;
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const auto [x1, y1] = corners[index];
            const auto [x2, y2] = corners[(index + 1) % corners.size()];
            tracks += fmt::format(R"({}{{"kind": "track", "layer": {}, "x1": {}, "y1": {}, "x2": {}, "y2": {}}})",
                                  index ? ", " : "", layer, x1, y1, x2, y2);
        }
        return tracks;
    };
    const std::string board = home / "board.json";
    WriteFileText(
        board,
        fmt::format(
            R"({{"kind": "board", "origin": [10000000, 10000000], "objects": [
        {{"kind": "component", "layer": 1, "x": 11000000, "y": 12000000, "rotation": 30, "designator": "U1",
          "pattern": "P1", "objects": [{}]}},
        {{"kind": "component", "layer": 32, "x": 14000000, "y": 11000000, "rotation": 90, "designator": "U2",
          "pattern": "P2", "objects": [{}]}}]}})",
            outline(33, {{10800000, 11900000}, {11500000, 12100000}, {11300000, 12600000}}),
            outline(34, {{13800000, 10900000}, {14600000, 10900000}, {14600000, 11200000}, {13800000, 11400000}})));
    const std::string view = home / "lists.svg";
    const ProgramRun run =
        Run({"--board", board, "CheckForSelectedComps", "PrepareGlobalPlacementList:false", "--lists-view", view});
    ASSERT_EQ(run.status, 0) << run;
    const ProgramRun checked = RunProgram({"python3", "-c", kViewHasTheComponentOutlines, board, view});
    EXPECT_EQ(checked.status, 0) << checked;
    EXPECT_EQ(checked.out, "7\n");
    EXPECT_THAT(ReadFileText(view), AllOf(HasSubstr(">U1</text>"), HasSubstr(">U2</text>"), HasSubstr(">mil</text>")))
        << "designators and rulers in mils";
}

}  // namespace
}  // namespace quorvel::test
