// The board readers of the 3-D form, run by quorvel-form on the sample boards, with Python checking what they kept
// against the board file itself.
#include <gmock/gmock.h>

#include "base/files.h"
#include "tests/support/files.h"
#include "tests/support/host_run.h"
#include "tests/support/samples.h"

namespace quorvel::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Python that checks the through holes that were kept against the board's pads and vias, given the mounting-hole
/// prefix, and prints the number of holes in each of the five lists.
constexpr char kHolesMatchTheBoard[] = R"(
import json, sys
from collections import Counter
board = json.load(open(sys.argv[1]))
prefix = sys.argv[3]
ox, oy = board["origin"]
pads, vias = [], []
def walk(objects):
    for o in objects:
        if o["kind"] == "pad":
            pads.append(o)
        elif o["kind"] == "via":
            vias.append(o)
        walk(o.get("objects", []))
walk(board["objects"])
lists = {l["name"]: l for l in json.load(open(sys.argv[2]))["lists"]}["fThroughHoles"]["shapes"]
def cut(name):
    return name[:max(len(prefix), 2)] if len(prefix) != 1 else name[:1]
drilled = [p for p in pads if p.get("hole", 0) > 0]
pins = [p for p in drilled if cut(p.get("name", "")) != prefix]
mounting = [p for p in drilled if cut(p.get("name", "")) == prefix]
def key(x, y, r):
    return (round(x), round(y), round(r))
def holes(shape):
    return Counter(key(e["xc"], e["yc"], e["Rad"]) for e in shape["elements"])
want_pins = Counter(key(p["x"] - ox, p["y"] - oy, p["hole"] / 2) for p in pins if p.get("plated", True))
want_mounting = Counter(key(p["x"] - ox, p["y"] - oy, p["hole"] / 2) for p in mounting if p.get("plated", True))
want_vias = Counter(key(v["x"] - ox, v["y"] - oy, (v["hole"] + 1000) / 2) for v in vias)
assert holes(lists[0]) == want_pins, "pins"
assert holes(lists[2]) == want_mounting, "mounting holes"
assert holes(lists[4]) == want_vias, "vias"
assert all(e["Element"] == "etHole" for s in lists for e in s["elements"])
assert [s["properties"]["fListName"] for s in lists] == [
    "PlatedPinHoles", "NonPlatedPinHoles", "PlatedMountingHoles", "NonPlatedMountingHoles", "ViaHoles"]
print(" ".join(str(len(s["elements"])) for s in lists))
)";

/// Python that measures the outline that was kept as "List": its box and its area, arcs counted exactly, against
/// the board file's own outline vertices. Prints the two areas.
constexpr char kOutlineMatchesTheBoard[] = R"(
import json, math, sys
board = json.load(open(sys.argv[1]))
kept = [l for l in json.load(open(sys.argv[2]))["lists"] if l["name"] == "List"][0]["elements"]
def arc_area(x1, y1, x2, y2, cx, cy, clockwise):
    r = math.hypot(x1 - cx, y1 - cy)
    sweep = math.atan2(y2 - cy, x2 - cx) - math.atan2(y1 - cy, x1 - cx)
    if clockwise and sweep >= 0:
        sweep -= 2 * math.pi
    if not clockwise and sweep <= 0:
        sweep += 2 * math.pi
    return r * r / 2 * (sweep - math.sin(sweep))
def chain_area(edges):
    return abs(sum((x1 * y2 - x2 * y1) / 2 + (arc_area(x1, y1, x2, y2, *c) if c else 0)
                   for x1, y1, x2, y2, c in edges))
vertices = board["outline"]
edges = []
for i, v in enumerate(vertices):
    w = vertices[(i + 1) % len(vertices)]
    centre = (v["centre"][0], v["centre"][1], v.get("clockwise", False)) if "centre" in v else None
    edges.append((v["x"], v["y"], w["x"], w["y"], centre))
expected = chain_area(edges)
ox, oy = board["origin"]
mine = chain_area([(e["X1"], e["Y1"], e["X2"], e["Y2"], (e["xc"], e["yc"], e["IsCW"]) if e["Element"] == "etArc" else None)
                   for e in kept])
assert abs(mine - expected) <= 1e-4 * expected, (mine, expected)
xs = [v["x"] - ox for v in vertices]
ys = [v["y"] - oy for v in vertices]
assert min(e["X1"] for e in kept) >= min(xs) - 2 and min(e["Y1"] for e in kept) >= min(ys) - 2
print(round(mine), round(expected))
)";

// Each test gets its own folder. The program's --home is a folder named home inside it, so the
// boards and lists that the tests write beside it do not mix with what the program keeps there.
class FormReadersTest : public testing::Test {
protected:
    // Takes the list by value, so the insertions leave the caller's words alone. They go in at 0,
    // 1 and 2 in turn, which puts the program first, then --home with its folder, then the
    // caller's options and operations in their own order.
    ProgramRun Run(TStringList arguments) const {
        arguments.Insert(0, BinaryPath("quorvel-form"));
        arguments.Insert(1, "--home");
        arguments.Insert(2, home / "home");
        return RunProgram(arguments);
    }

    // With -c, Python puts "-c" in sys.argv[0], so the arguments start at sys.argv[1]: the board
    // file, the lists file and, for the script about holes, the prefix. A failed assert ends
    // Python with status 1 and a traceback on the error stream, which is why the tests look at the
    // status as well as the output.
    static ProgramRun Python(const std::string& script, const TStringList& arguments) {
        TStringList command = {"python3", "-c", script};
        command.Append(arguments);
        return RunProgram(command);
    }

    TempFolder home;
};

TEST_F(FormReadersTest, TheThroughHolesAreThoseOfTheBoardsPadsAndVias) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    // The counts follow the order of the five lists: plated pins, non-plated pins, plated mounting
    // holes, non-plated mounting holes, vias. The prefix only moves holes between pins and
    // mounting holes. On the first board MH matches no pad, so all 245 are pins; HO matches two,
    // which leaves 243 pins and 2 mounting holes.
    const struct {
        const char* sample;
        const char* prefix;
        const char* counts;
    } cases[] = {{"programmer.json", "MH", "245 0 0 0 6\n"},
                 {"programmer.json", "HO", "243 0 2 0 6\n"},
                 {"usb-hub.json", "MH", "0 0 0 0 87\n"}};
    for (const auto& row : cases) {
        const std::string lists = home / "holes.json";
        const ProgramRun run =
            Run({"--board", SamplePath(row.sample), "--set", std::string("MountingHolePrefix=") + row.prefix, "--lists",
                 lists, "PrepareFor3dExport:false", "GetPadAndViaThroughHolesAndScale:1.0,false,false,0",
                 "GetCutOutsFromPcbForIdf"});
        EXPECT_EQ(run.status, 0) << run;  // No IDF cut-outs is a False that answers.
        // Both result lines are matched as one string, so nothing may be printed between them.
        EXPECT_THAT(run.out, HasSubstr("GetPadAndViaThroughHolesAndScale: True\nGetCutOutsFromPcbForIdf: False\n"));
        EXPECT_THAT(run.out, Not(HasSubstr("IDF does not support")));
        EXPECT_THAT(run.err, Not(HasSubstr("Error")));
        const ProgramRun check = Python(kHolesMatchTheBoard, {SamplePath(row.sample), lists, row.prefix});
        // Status 0 means that plated pins, plated mounting holes and vias agree in position and
        // radius, each counted as often as it occurs. The counts below add how many holes that
        // was, and that both non-plated lists are empty, which the script does not compare with
        // the board.
        EXPECT_EQ(check.status, 0) << row.sample << check;
        EXPECT_EQ(check.out, row.counts) << row.sample;
    }
}

// The script works out the expected area from the outline vertices of the board file and never
// looks at the layer. Both values of BoardOutlineLayer must therefore give the same area, to
// within one part in ten thousand.
TEST_F(FormReadersTest, TheOutlineHasTheAreaOfTheBoardFilesOwnOutline) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    for (const char* sample : {"usb-hub.json", "programmer.json"}) {
        for (const char* layer : {"", "Mechanical 1"}) {
            const std::string lists = home / "outline.json";
            const ProgramRun run =
                Run({"--board", SamplePath(sample), "--set", std::string("BoardOutlineLayer=") + layer, "--lists",
                     lists, "PrepareFor3dExport:false", "GetBoardOutlineExt"});
            EXPECT_EQ(run.status, 0) << sample << " " << layer << run;
            EXPECT_THAT(run.out, HasSubstr("GetBoardOutlineExt: True\n"));
            const ProgramRun check = Python(kOutlineMatchesTheBoard, {SamplePath(sample), lists});
            EXPECT_EQ(check.status, 0) << sample << " " << layer << check;
        }
    }
}

}  // namespace
}  // namespace quorvel::test

namespace quorvel::test {
namespace {

/// A board whose outline is `outline` (vertices as the board file holds them) with `objects` after its own.
std::string BoardWith(const std::string& outline, const std::string& objects = "") {
    // Pastes JSON text without checking it: `outline` must be a whole array with its brackets,
    // `objects` the bare objects separated by commas, as the brackets are added here. The origin
    // is zero, so positions in the file are also positions relative to the origin.
    return R"({"kind": "board", "origin": [0, 0], "outline": )" + outline + R"(, "objects": [)" + objects + "]}";
}

// A sound outline for the rows whose fault lies in the cut-out. The last vertex does not repeat
// the first, because the outline closes by itself.
constexpr char kSquare[] = R"([{"x": 0, "y": 0}, {"x": 10000000, "y": 0}, {"x": 10000000, "y": 10000000},
    {"x": 0, "y": 10000000}])";

// The contour is an array of [x, y] pairs, unlike the outline, whose vertices are objects with x
// and y. The name given here is the one that the expected messages quote, as in "Cut-out Hole
// crosses itself".
std::string CutoutOf(const std::string& contour) {
    return R"({"kind": "region", "region_kind": "board-cutout", "layer": 74, "name": "Hole", "contour": )" + contour +
           "}";
}

// Both bow ties have a signed area of exactly zero, because their two halves run opposite ways and
// cancel: for the outline the cross products are 0, -1e14, 1e14 and 0. They must still be reported
// as crossing themselves, not as enclosing no area, so the two faults have to be told apart by
// more than the area.
TEST_F(FormReadersTest, AnOutlineOrCutOutThatBoundsNoAreaIsNamedByEveryReader) {
    const struct {
        const char* name;
        std::string board;
        const char* said;
        // Chooses the readers to run. The rows about the outline leave it out and get false.
        bool cutout = false;
    } boards[] = {
        {"two vertices", BoardWith(R"([{"x": 0, "y": 0}, {"x": 10000000, "y": 0}])"),
         "The board outline encloses no area"},
        {"three collinear", BoardWith(R"([{"x": 0, "y": 0}, {"x": 5000000, "y": 0}, {"x": 10000000, "y": 0}])"),
         "The board outline encloses no area"},
        {"a circle of no radius", BoardWith(R"([{"x": 0, "y": 0, "centre": [0, 0]}])"),
         "The board outline encloses no area"},
        {"a bow tie", BoardWith(R"([{"x": 0, "y": 0}, {"x": 10000000, "y": 10000000}, {"x": 10000000, "y": 0},
                       {"x": 0, "y": 10000000}])"),
         "The board outline crosses itself"},
        {"a cut-out of two vertices", BoardWith(kSquare, CutoutOf("[[1000000, 1000000], [2000000, 1000000]]")),
         "Cut-out Hole encloses no area", true},
        {"a bow-tie cut-out",
         BoardWith(kSquare,
                   CutoutOf("[[1000000, 1000000], [2000000, 2000000], [2000000, 1000000], [1000000, 2000000]]")),
         "Cut-out Hole crosses itself", true},
    };
    for (const auto& [name, text, said, cutout] : boards) {
        const std::string board = home / "board.json";
        WriteFileText(board, text);
        // These three have to report a bad outline and a bad cut-out alike, so they run for every
        // row. The branches below add the readers that apply to one of the two faults.
        TStringList readers = {"GetBoardShapeAndAllCutOuts", "GetBoardShapeAndAllCutOutShapes",
                               "GetBoardOutlineData:false"};
        if (cutout) {
            readers.Append({"GetCutOutsFromPcbAndScale:false,1", "GetCutOutListForPanelTreeView"});
        } else {
            readers.Append({"GetBoardOutlineExt", "GetBoardOutlineShapeData"});
        }
        // Each reader gets a run of its own: a failing operation ends the run, so in a shared run
        // the later readers would not get their turn.
        for (const std::string& reader : readers) {
            const ProgramRun run = Run({"--board", board, "PrepareFor3dExport:false", reader});
            // Status 1 is a failed operation. A misspelt reader would give 2, so this also shows
            // that the reader was known and started.
            EXPECT_EQ(run.status, 1) << name << ", " << reader << run;
            EXPECT_THAT(run.err, HasSubstr(said)) << name << ", " << reader << run;
        }
    }
}

}  // namespace
}  // namespace quorvel::test
