// The writers back into the board, run by quorvel-form on the sample boards: what they read and write back straight
// away leaves every object as it was, which Python checks object by object against the opened file.
#include <gmock/gmock.h>

#include "tests/support/files.h"
#include "tests/support/host_run.h"
#include "tests/support/samples.h"

namespace quorvel::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Python that copies a board (argument 1) to argument 2 with four free "MH" pads, a cut-out, a top keep-out region
/// and a room with its height rule "Tall".
constexpr char kAddUpdateObjects[] = R"py(
import json, sys
board = json.load(open(sys.argv[1]))
ox, oy = board["origin"]
xs = [v["x"] for v in board["outline"]]; ys = [v["y"] for v in board["outline"]]
left, bottom, right, top = min(xs), min(ys), max(xs), max(ys)
mil = 10000
def at(fx, fy):
    return left + round((right - left) * fx), bottom + round((top - bottom) * fy)
objects = board["objects"]
for number, (fx, fy) in enumerate([(0.05, 0.1), (0.95, 0.1), (0.05, 0.9), (0.95, 0.9)], 1):
    x, y = at(fx, fy)
    objects.append({"kind": "pad", "layer": 74, "name": "MH%d" % number, "x": x, "y": y, "shape": "round",
                    "width": 125 * mil, "height": 125 * mil, "rotation": 0, "hole": 125 * mil})
x, y = at(0.5, 0.5)
objects.append({"kind": "region", "region_kind": "board-cutout", "layer": 74, "name": "CutOut_1",
                "contour": [[x, y], [x + 80 * mil, y], [x + 80 * mil, y + 50 * mil], [x, y + 50 * mil]]})
x, y = at(0.2, 0.6)
objects.append({"kind": "region", "layer": 1, "keepout": True,
                "contour": [[x, y], [x + 100 * mil, y], [x + 100 * mil, y + 60 * mil], [x, y + 60 * mil]]})
x, y = at(0.7, 0.2)
room = [{"x": x, "y": y}, {"x": x + 200 * mil, "y": y}, {"x": x + 200 * mil, "y": y + 150 * mil}, {"x": x, "y": y + 150 * mil}]
objects.append({"kind": "rule", "rule": "room", "name": "RoomDefForTall", "layer": 1,
                "scope1": "TouchesRoom(RoomDefForTall)", "outline": room})
objects.append({"kind": "rule", "rule": "height", "name": "Tall", "max_height": 3000000, "preferred_height": 3000000,
                "scope1": "OnLayer('Top Layer') and TouchesRoom(RoomDefForTall)"})
json.dump(board, open(sys.argv[2], "w"))
)py";

/// Python that compares two board files object by object, ignoring order and ids, with geometry within 1 unit, and
/// the outlines by area and vertices. Prints what differs and fails then.
constexpr char kSameObjects[] = R"py(
import json, math, sys
def load(path):
    return json.load(open(path))
def strip(value):
    if isinstance(value, dict):
        return {k: strip(v) for k, v in value.items() if k != "id"}
    if isinstance(value, list):
        return [strip(v) for v in value]
    return value
def ring_canonical(points):
    pts = [tuple(p) for p in points]
    if len(pts) > 1 and pts[0] == pts[-1]:
        pts = pts[:-1]
    area = sum(x1 * y2 - x2 * y1 for (x1, y1), (x2, y2) in zip(pts, pts[1:] + pts[:1]))
    if area < 0:
        pts.reverse()
    start = min(range(len(pts)), key=lambda i: pts[i])
    return [list(p) for p in pts[start:] + pts[:start]]
def canonical(obj):
    obj = strip(obj)
    if obj.get("region_kind") == "board-cutout":
        obj.pop("name", None)  # Cut-outs come back in loops, which carry no names.
    if obj.get("kind") == "region":
        obj["contour"] = ring_canonical(obj["contour"])
        obj["holes"] = sorted(ring_canonical(h) for h in obj.get("holes", []))
    if obj.get("kind") == "rule" and "outline" in obj:
        obj["outline"] = [{"x": p[0], "y": p[1]} for p in ring_canonical([(v["x"], v["y"]) for v in obj["outline"]])]
    if "objects" in obj:
        obj["objects"] = sorted((canonical(o) for o in obj["objects"]), key=lambda o: json.dumps(o, sort_keys=True))
    return obj
def near(a, b, tol):
    if isinstance(a, (int, float)) and isinstance(b, (int, float)) and not isinstance(a, bool):
        return abs(a - b) <= tol
    if isinstance(a, dict) and isinstance(b, dict):
        return a.keys() == b.keys() and all(near(a[k], b[k], tol) for k in a)
    if isinstance(a, list) and isinstance(b, list):
        return len(a) == len(b) and all(near(x, y, tol) for x, y in zip(a, b))
    return a == b
def unmatched(before, after, tol):
    key = lambda o: json.dumps(o, sort_keys=True)
    rest_after = {}
    for o in after:
        rest_after.setdefault(key(o), []).append(o)
    left = []
    for o in before:
        bucket = rest_after.get(key(o))
        if bucket:
            bucket.pop()
        else:
            left.append(o)
    right = [o for bucket in rest_after.values() for o in bucket]
    still = []
    for o in left:
        found = next((i for i, p in enumerate(right) if near(o, p, tol)), None)
        if found is None:
            still.append(o)
        else:
            right.pop(found)
    return still, right
def outline_area(vertices):
    area = 0.0
    for v, w in zip(vertices, vertices[1:] + vertices[:1]):
        area += v["x"] * w["y"] - w["x"] * v["y"]
        if "centre" in v:
            cx, cy = v["centre"]
            r = math.hypot(v["x"] - cx, v["y"] - cy)
            sweep = math.atan2(w["y"] - cy, w["x"] - cx) - math.atan2(v["y"] - cy, v["x"] - cx)
            cw = v.get("clockwise", False)
            if cw and sweep >= 0: sweep -= 2 * math.pi
            if not cw and sweep <= 0: sweep += 2 * math.pi
            area += r * r * (sweep - math.sin(sweep))
    return abs(area) / 2
before, after = load(sys.argv[1]), load(sys.argv[2])
problems = []
a, b = outline_area(before["outline"]), outline_area(after["outline"])
if abs(a - b) > 1e-6 * a:
    problems.append("outline area %r became %r" % (a, b))
# The outline keeps its vertices in order; an arc's ends may move onto its circle, which in the sample boards lies up
# to 2 units away.
pa = [(v["x"], v["y"], "centre" in v) for v in before["outline"]]
pb = [(v["x"], v["y"], "centre" in v) for v in after["outline"]]
if len(pa) != len(pb) or any(p[2] != q[2] or abs(p[0] - q[0]) > 3 or abs(p[1] - q[1]) > 3 for p, q in zip(pa, pb)):
    problems.append("outline vertices moved")
gone, new = unmatched([canonical(o) for o in before["objects"]], [canonical(o) for o in after["objects"]], 1)
for o in gone: problems.append("lost " + json.dumps(o)[:300])
for o in new: problems.append("gained " + json.dumps(o)[:300])
print("\n".join(problems))
sys.exit(1 if problems else 0)
)py";

/// Reads each kind of data and writes it straight back.
const TStringList kOutlineRoundTrip = {"PrepareFor3dExport:false", "GetBoardShapeAndAllCutOuts",
                                       "UpdateBoardOutlineInVudedo:List", "PrepareGlobalPlacementList:false",
                                       "UpdateComponentHeightsFromPlaceList"};
// Appended to kOutlineRoundTrip, whose first entry has by then prepared the export. The order
// matters: a reader leaves its result under a name, and the writer after it picks that up by the
// name behind the colon. The names are shared, with List serving the outline and then the
// cut-outs, and Lists the keep-outs and then the height rules, so a writer moved away from its
// reader would get another kind of data.
const TStringList kEveryRoundTrip = {"GetCutOutsFromPcb",
                                     "UpdateCutOutsInVudedo:List",
                                     "GetMountingHolesFromVudedo:true",
                                     "SendMountingHolesToAd:HoleList,",
                                     "KeepoutsToObjectLists:true",
                                     "KeepoutsToPcbForUpdate:Lists,Top Layer",
                                     "HeightRulesToObjectList:true",
                                     "HeightRulesToPcbForUpdate:Lists,Top Layer"};

// Runs quorvel-form as a separate program, so a test sees its work through the exit status, the
// printed text and the saved board. GoogleTest builds a new fixture for each test, which gives
// each its own folder and lets fixed file names such as copy.json be used again.
class FormBoardUpdatesTest : public testing::Test {
protected:
    // Puts the program and its --home option in front of the caller's arguments: {"--board",
    // "x.json"} becomes the program's path, --home, the folder, --board, x.json. The list is taken
    // by value, so the insertions leave the caller's own list as it was.
    ProgramRun Run(TStringList arguments) const {
        arguments.Insert(0, BinaryPath("quorvel-form"));
        arguments.Insert(1, "--home");
        // A folder of its own for the program, one level below the test's boards, which keeps what
        // it stores there apart from copy.json and saved.json.
        arguments.Insert(2, home / "home");
        return RunProgram(arguments);
    }

    // Runs a script given as text. With -c, Python sets sys.argv[0] to "-c", so the first entry of
    // arguments is sys.argv[1], as both scripts expect.
    static ProgramRun Python(const std::string& script, const TStringList& arguments) {
        TStringList command = {"python3", "-c", script};
        command.Append(arguments);
        return RunProgram(command);
    }

    /// The sample with the objects of kAddUpdateObjects.
    std::string UpdateCopy(const char* sample) const {
        // The name is fixed, so a second call within one test would overwrite the first copy.
        const std::string copy = home / "copy.json";
        const ProgramRun made = Python(kAddUpdateObjects, {SamplePath(sample), copy});
        // The ASSERT macros need a function that returns void, so a failure here is recorded and
        // the path is still returned; the caller then goes on with a copy that may not exist.
        EXPECT_EQ(made.status, 0) << made;
        return copy;
    }

    TempFolder home;
};

TEST_F(FormBoardUpdatesTest, WritingBackWhatWasReadChangesNothing) {
    // Has to come before the table, because building its third row already runs Python on a
    // sample.
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    // The first two boards go through the outline and placement steps alone. The third carries the
    // added pads, cut-out, keep-out and room, which give the writers of kEveryRoundTrip something
    // to write back.
    const struct {
        std::string board;
        bool every;
    } cases[] = {{SamplePath("usb-hub.json"), false},
                 {SamplePath("programmer.json"), false},
                 {UpdateCopy("usb-hub.json"), true}};
    for (const auto& row : cases) {
        // --yes answers the question about deleting mounting holes that the third board brings up.
        // saved.json is written anew for each row, so the comparison has to stay inside the loop,
        // before the next run replaces it.
        TStringList arguments = {"--board", row.board, "--yes", "--save", home / "saved.json"};
        arguments.Append(kOutlineRoundTrip);
        if (row.every) {
            arguments.Append(kEveryRoundTrip);
        }
        const ProgramRun run = Run(arguments);
        EXPECT_EQ(run.status, 0) << row.board << run;
        EXPECT_THAT(run.out, HasSubstr("UpdateBoardOutlineInVudedo: True\n"));
        EXPECT_THAT(run.out, Not(HasSubstr("Error")));
        if (row.every) {
            // The four are the pads MH1 to MH4 from kAddUpdateObjects. The same count must come
            // back from the sending step, or holes would be lost or doubled.
            EXPECT_THAT(run.out, HasSubstr("There are 4 Mounting Holes, do you want to delete them?"));
            EXPECT_THAT(run.out, HasSubstr("SendMountingHolesToAd: 4\n"));
            // The message appears although the values stay the same: the rule holds 3000000 before
            // and after. The text must match the program's output letter for letter.
            EXPECT_THAT(run.out, HasSubstr("Tall : Max and Preferrred height values updated"));
        }
        // The third row compares with the copy, not the sample, so the added objects count as
        // there from the start. An object's coordinate may be off by 1 unit and an outline vertex
        // by 3: a pad moved from x 1000 to 1001 passes, while one moved to 1002 is listed both as
        // lost and as gained, and the script exits with 1.
        const ProgramRun check = Python(kSameObjects, {row.board, home / "saved.json"});
        EXPECT_EQ(check.status, 0) << row.board << check;
    }
}

TEST_F(FormBoardUpdatesTest, ComparingWithTheBoardsOwnListsFindsNoChangeAndWritesNothing) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    // One copy serves both runs: neither passes --save, so the second starts from the same board.
    const std::string copy = UpdateCopy("usb-hub.json");
    // The flag goes to all three update calls, and the same lines are expected for both of its
    // values.
    for (const char* report : {"true", "false"}) {
        // Each update follows the reader that fills its list. Lists holds the keep-outs for the
        // first update and the height rules for the second, and List holds the keep-outs in their
        // other form for the third.
        const ProgramRun run = Run({"--board", copy, "PrepareFor3dExport:false", "KeepoutsToObjectLists:true",
                                    std::string("UpdateVudedoKeepout:Lists,") + report, "HeightRulesToObjectList:true",
                                    std::string("UpdateVudedoHeightRule:Lists,") + report, "KeepoutsToList:true",
                                    std::string("UpdateVudedoKeepout:List,") + report});
        EXPECT_EQ(run.status, 0) << run;  // Nothing written is a False that answers, and the run goes on.
        // UpdateVudedoKeepout runs twice, but HasSubstr is content with one match. The two
        // keep-out messages below, with the names Top Layer and TopKeepouts, tell the runs apart.
        EXPECT_THAT(run.out, HasSubstr("UpdateVudedoKeepout: False\n"));
        EXPECT_THAT(run.out, HasSubstr("UpdateVudedoHeightRule: False\n"));
        EXPECT_THAT(run.out, HasSubstr("No change to Keepout : Top Layer"));
        EXPECT_THAT(run.out, HasSubstr("No change to height rule : Tall"));
        EXPECT_THAT(run.out, HasSubstr("No change to Keepout : TopKeepouts"));
    }
}

TEST_F(FormBoardUpdatesTest, TheOtherOperationsOfTheFamilyRunByName) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    const ProgramRun run = Run(
        {"--board", SamplePath("programmer.json"), "PrepareFor3dImport", "GetWidthOfFirstTrackOrArcOnLayer:Top Layer",
         "GetWidthOfFirstTrackOrArcOnLayer:Mechanical 16", "PrepareFor3dExport:false",
         "GetPadAndViaThroughHolesAndScale:1,false,false,0", "GetPlatingInsertGeometry:0,1000",
         "PrepareGlobalPlacementList:false", "UpdateComponentsFromPlaceList", "AssignComponentsToRigidFlexBoards:1"});
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out, HasSubstr("PrepareFor3dImport: True\n"));
    // Both results sit in one string, so they must be printed in this order with nothing between
    // them. At the 10000 units per mil used in kAddUpdateObjects, 196850 is 19.685 mil and 50000
    // is 5 mil.
    EXPECT_THAT(run.out,
                HasSubstr("GetWidthOfFirstTrackOrArcOnLayer: 196850\nGetWidthOfFirstTrackOrArcOnLayer: 50000\n"));
    // A lining for each of the 245 plated pin holes and the 6 via holes.
    EXPECT_THAT(run.out, HasSubstr("GetPlatingInsertGeometry: 251\n"));
    // These two print their bare names, without a colon and a value. Matching them as one string
    // also shows that no message came between them.
    EXPECT_THAT(run.out, HasSubstr("UpdateComponentsFromPlaceList\nAssignComponentsToRigidFlexBoards\n"));
}

// Needs no sample, since the run opens no board, and so it has no skip. Unlike an operation that
// answers False, which leaves the status at 0, an unknown list name ends the run with status 1 and
// a message on the error stream.
TEST_F(FormBoardUpdatesTest, AListThatNoOperationLeftIsAnError) {
    const ProgramRun run = Run({"UpdateCutOutsInVudedo:Nothing"});
    EXPECT_EQ(run.status, 1) << run;
    EXPECT_THAT(run.err, HasSubstr("No earlier operation left a list named Nothing"));
}

}  // namespace
}  // namespace quorvel::test
