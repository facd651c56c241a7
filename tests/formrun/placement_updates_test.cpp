// The placement update as quorvel-form runs it, with Python comparing the saved boards.
#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>
#include <sstream>

#include "base/files.h"
#include "base/text/string_list.h"
#include "base/text/text.h"
#include "tests/support/files.h"
#include "tests/support/host_run.h"
#include "tests/support/samples.h"

namespace quorvel::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Prints the objects that only one of two saved boards has, identities left out.
constexpr char kCompareBoards[] = R"(
import collections, json, sys
def objects(path):
    def strip(value):
        if isinstance(value, dict):
            return {k: strip(v) for k, v in value.items() if k != "id"}
        if isinstance(value, list):
            return [strip(v) for v in value]
        return value
    return collections.Counter(json.dumps(strip(o), sort_keys=True) for o in json.load(open(path))["objects"])
a, b = objects(sys.argv[1]), objects(sys.argv[2])
print(sum(a.values()), len(list((a - b).elements())), len(list((b - a).elements())))
)";

// Runs quorvel-form on the usb-hub sample. Each run loads the sample anew, so one run hands
// results to the next just through files in the shared folder.
class FormPlacementUpdate : public testing::Test {
protected:
    // Needs the samples, so a test has to pass its skip check before the first call. The status is
    // left to the caller.
    ProgramRun Form(TStringList arguments) const {
        TStringList command{BinaryPath("quorvel-form"), "--home", home / "home", "--board", SamplePath("usb-hub.json")};
        command.Append(arguments);
        return RunProgram(command);
    }

    // Returns three numbers: the objects on the first board, then those found on just the first
    // and on just the second. Objects are counted whole, so one moved component among 500 objects
    // would give "500 1 1", and no difference gives "500 0 0".
    std::string Compare(const std::string& first, const std::string& second) const {
        const ProgramRun python = RunProgram({"python3", "-c", kCompareBoards, first, second});
        EXPECT_EQ(python.status, 0) << python;
        return python.out;
    }

    TempFolder home;
};

// Saves the board's own list in one run and applies it as the assembly's in a second. Both start
// from the same sample, so the two saved boards may differ in identities but in nothing else.
TEST_F(FormPlacementUpdate, ThePlacementListFileComesBackAsTheAssemblyAndChangesNothing) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    const ProgramRun out = Form({"CheckForSelectedComps", "PrepareGlobalPlacementList:false",
                                 "SavePlaceListToCsvFile:" + home / "assembly.csv", "--save", home / "before.json"});
    ASSERT_EQ(out.status, 0) << out;
    const ProgramRun back = Form({"CheckForSelectedComps", "PrepareGlobalPlacementList:false",
                                  "ComparePlacementListsForVudedo:" + home / "assembly.csv" + ",true,true,0",
                                  "SetTopPartsToMove", "SetBottomPartsToMove", "ApplyUpdatePlacementFromAssembly",
                                  "DisplayReportsInMessagesPanel:Quorvel", "--save", home / "after.json"});
    ASSERT_EQ(back.status, 0) << back;
    // The output has to speak of a move even though the boards turn out the same below, so the
    // word in a report is no proof of a changed board.
    EXPECT_THAT(back.out, HasSubstr("Moved"));
    // Comparing the first board with itself gives the expected total, so the check does not depend
    // on the number of objects in the sample.
    EXPECT_EQ(Compare(home / "before.json", home / "after.json"), Compare(home / "before.json", home / "before.json"));
    EXPECT_THAT(Compare(home / "before.json", home / "after.json"), testing::EndsWith(" 0 0\n"));
}

// Runs the comparison and the reports without applying anything, then shows that the saved board
// still has the same objects.
TEST_F(FormPlacementUpdate, ReportsWriteNothing) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    // The baseline goes through the program as well, with no operation. Anything that loading and
    // saving alone would alter is then on both sides of the comparison.
    ASSERT_EQ(Form({"--save", home / "plain.json"}).status, 0);
    // Two rows provoke three kinds of difference: R1 is on the board but elsewhere, NEW1 is not on
    // the board, and U1, like the other components left out, is missing from the list.
    WriteFileText(home / "assembly.csv", "R1,1005_C,,,0,0,0,0,True,,\r\nNEW1,1005_C,,,0,0,0,0,True,,\r\n");
    const ProgramRun report =
        Form({"CheckForSelectedComps", "PrepareGlobalPlacementList:false",
              "ComparePlacementListsForVudedo:" + home / "assembly.csv" + ",false,true,0", "ReportPlacementDifferences",
              "Show3dPartAssignment:false", "Show3dPartAssignment:true", "--save", home / "report.json"});
    ASSERT_EQ(report.status, 0) << report;
    EXPECT_THAT(report.out, HasSubstr("R1 Moved"));
    EXPECT_THAT(report.out, HasSubstr("NEW1 deleted from PCB"));
    EXPECT_THAT(report.out, HasSubstr("U1 missing from Assembly"));
    EXPECT_THAT(report.out, HasSubstr("Double click in the row to Jump to the Component"));
    // The build gives components their identities; nothing else changes.
    EXPECT_THAT(Compare(home / "plain.json", home / "report.json"), testing::EndsWith(" 0 0\n"));
}

/// The operations that compare the blinker, or a board derived from it, with an assembly's placement list file.
TStringList BlinkerUpdate(const std::string& home, const std::string& board, const std::string& assembly) {
    // The comparison stands last, so a caller appends what is to be done with its result. The
    // first parameter is the settings folder itself, not the test's temporary folder.
    return {BinaryPath("quorvel-form"),
            "--home",
            home,
            "--board",
            board,
            "CheckForSelectedComps",
            "PrepareGlobalPlacementList:false",
            "ComparePlacementListsForVudedo:" + assembly + ",true,true,0"};
}

// The designator comes from the list, so its text may look like part of another message. The
// outcome has to follow from the fault and not from the wording: status 1 and no saved board for
// each of the three designators.
TEST(FormPlacementFaults, ALineThatRefusesTheUpdateFailsTheRunWhateverItsDesignatorSays) {
    const TempFolder home;
    const std::string saved = home / "saved.json";
    // The second and third contain phrases from other error entries. The third resembles the
    // twins' entry, which in a run that applies other rows leads to status 3 and a saved board.
    for (const std::string designator : {"N9", "N9 Exception getting Component for : x", "N9 names 2 components"}) {
        const std::string assembly = home / "assembly.csv";
        // The example list stays valid and one faulty row is added behind it. Its x of 1E20 parses
        // as a number but is out of range for a coordinate.
        WriteFileText(assembly, ReadFileText(SourcePath("examples/blinker-assembly.csv")) + designator +
                                    ",0805,,0805,1E20,8600000,0,100000,True,0805,Default\n");
        TStringList command = BlinkerUpdate(home / "home", SourcePath("examples/blinker.json"), assembly);
        command.Append({"ApplyUpdatePlacementFromAssembly", "--save", saved});
        const ProgramRun run = RunProgram(command);
        // Status 1 although the example's own rows are sound: a coordinate out of range refuses
        // the whole update rather than its one record.
        EXPECT_EQ(run.status, 1) << designator << run;
        EXPECT_THAT(run.err, testing::EndsWith("\nApplyUpdatePlacementFromAssembly failed: it added an Error entry, "
                                               "\"Placement not applied : " +
                                               designator +
                                               " has a coordinate that is not finite or out of range\"; the board is "
                                               "not saved\n"));
        EXPECT_FALSE(FileExists(saved)) << designator;
    }
}

/// Prints each component of a saved board (argument 1) as "designator x y rotation pattern".
constexpr char kComponentLines[] = R"(
import json, sys
for c in (o for o in json.load(open(sys.argv[1]))["objects"] if o["kind"] == "component"):
    print(c["designator"], c["x"], c["y"], c["rotation"], c["pattern"])
)";

/// The blinker with its R2 called R1, as are the twins of a board whose designators are not yet numbered.
constexpr char kTwinR1[] = R"(
import json, sys
b = json.load(open(sys.argv[1]))
[c for c in b["objects"] if c["kind"] == "component" and c["designator"] == "R2"][0]["designator"] = "R1"
json.dump(b, open(sys.argv[2], "w"))
)";

// Shows the other side of the twin rule: a designator that names two components costs one record,
// the remaining rows are applied, and the board is saved with status 3. Asked for singly, the same
// record leaves nothing done and the run fails with 1.
TEST(FormPlacementFaults, TwinDesignatorsAreOneRecordNotDoneWhileTheOthersAreAppliedAndSaved) {
    const TempFolder home;
    const std::string board = home / "twins.json";
    ASSERT_EQ(RunProgram({"python3", "-c", kTwinR1, SourcePath("examples/blinker.json"), board}).status, 0);
    const std::string assembly = SourcePath("examples/blinker-assembly.csv");
    // The second place is that of the former R2, which the script renamed, so both places are
    // known from the example board.
    const std::string twins =
        "Placement not applied : R1 names 2 components, at (1030, 860) and (1030, 635) mil from the origin; none of "
        "them is changed";

    TStringList command = BlinkerUpdate(home / "home", board, assembly);
    command.Append(
        {"ApplyUpdatePlacementFromAssembly", "DisplayReportsInMessagesPanel:Quorvel", "--save", home / "saved.json"});
    const ProgramRun run = RunProgram(command);
    // Status 3 stands between 0 and 1: some records could not be done, yet the others were and the
    // board was written.
    EXPECT_EQ(run.status, 3) << run;
    EXPECT_THAT(run.err, HasSubstr(twins));
    EXPECT_THAT(run.out, HasSubstr("\nDisplayReportsInMessagesPanel\n")) << "the flush of the report is no failure";
    // Counts one record although two components bear the name, because the record is the list's
    // row and not the component.
    EXPECT_THAT(run.err, testing::EndsWith("\n1 record could not be done; the Error entries above name it\n"));
    // Read from the saved file rather than from the report. R2 is created at the very place of the
    // second R1, since that component was R2 before the renaming.
    const ProgramRun components = RunProgram({"python3", "-c", kComponentLines, home / "saved.json"});
    ASSERT_EQ(components.status, 0) << components;
    // Both R1 stay where they were; C2 takes its new footprint, and R2 and C3, which the board lacks, are created. The
    // board's origin is at (1000, 1000) mil.
    EXPECT_THAT(TextToLines(components.out),
                testing::IsSupersetOf({"R1 20300000 18600000 0 0805", "R1 20300000 16350000 0 0805",
                                       "C2 20300000 14100000 0 1206", "R2 20300000 16350000 0 0805",
                                       "C3 25000000 16000000 0 0603"}));
    EXPECT_THAT(components.out, Not(HasSubstr("R1 23000000")));

    // One of the twins by its index in the list: neither moves nor changes, and the run fails unsaved.
    for (const char* operation : {"MoveComponentByPlaceIndex", "ChangeFootprintByPlaceIndex"}) {
        TStringList one = BlinkerUpdate(home / "home", board, assembly);
        // The index counts from 0. The list begins J1, U1, C1, R1, so 3 is the first of the twins.
        one.Append({std::string(operation) + ":3", "--save", home / "one.json"});
        const ProgramRun single = RunProgram(one);
        // The same fault as above, but it is the operation's one record, so there is nothing worth
        // saving and the status is 1 instead of 3.
        EXPECT_EQ(single.status, 1) << single;
        // The footprint change also prints its result, which is checked for that operation alone.
        // The view makes this a comparison of the text and not of two pointers.
        if (std::string_view(operation) == "ChangeFootprintByPlaceIndex") {
            EXPECT_THAT(single.out, HasSubstr("\nChangeFootprintByPlaceIndex: False\n"));
        }
        EXPECT_THAT(single.err, HasSubstr(twins));
        EXPECT_THAT(single.err, testing::EndsWith("\n" + std::string(operation) +
                                                  " failed: its one record could not be done; the Error entries "
                                                  "above name it; the board is not saved\n"));
        EXPECT_FALSE(FileExists(home / "one.json"));
    }
}

}  // namespace
}  // namespace quorvel::test

namespace quorvel::test {
namespace {

/// A copy of a board (argument 1) into argument 2 in which every component has a body with a STEP model of its
/// footprint; an argument 3 pads each model with a comment of that many bytes.
constexpr char kAddModels[] = R"(
import base64, json, sys
b = json.load(open(sys.argv[1]))
padding = "/*%s*/\n" % ("-" * int(sys.argv[3])) if len(sys.argv) > 3 else ""
for c in (o for o in b["objects"] if o["kind"] == "component"):
    step = "ISO-10303-21;\n/* %s */\n%sEND-ISO-10303-21;\n" % (c["pattern"], padding)
    x, y = c["x"], c["y"]
    c.setdefault("objects", []).append({"kind": "body", "layer": c.get("layer", 1), "overall_height": 100000,
        "standoff_height": 0, "contour": [[x - 1000, y - 1000], [x + 1000, y - 1000], [x + 1000, y + 1000], [x - 1000, y + 1000]],
        "model": {"type": "generic", "file_name": "m.step", "file": base64.b64encode(step.encode()).decode()}})
json.dump(b, open(sys.argv[2], "w"))
)";

/// For each component: designator, place, number of generic bodies, and whether each model's bytes are those of the
/// file named after its footprint in the folder.
constexpr char kCheckModels[] = R"(
import base64, json, os, sys
def legal(name):
    return "".join("_" if ch in '"*/@\\: ' else ch for ch in name)
for c in (o for o in json.load(open(sys.argv[1]))["objects"] if o["kind"] == "component"):
    bodies = [m for m in c.get("objects", []) if m["kind"] == "body" and m.get("model", {}).get("type") == "generic"]
    path = os.path.join(sys.argv[2], legal(c["pattern"]) + ".step")
    same = all(base64.b64decode(m["model"]["file"]) == open(path, "rb").read() for m in bodies)
    print(c["designator"], c["x"], c["y"], c["rotation"], len(bodies), same)
)";

// Takes the models out of a board into files, deletes the bodies, and attaches the files again.
// Each component has to end with one model that holds its file's bytes, at the place and rotation
// it had without any.
TEST(FormModels, ProgrammersModelsComeBackOneBodyEachWithTheFilesBytes) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    const TempFolder home;
    const std::string board = home / "programmer.json";
    // All the embedded models are called m.step, so files named after the footprints cannot have
    // got their names from the model.
    ASSERT_EQ(RunProgram({"python3", "-c", kAddModels, SamplePath("programmer.json"), board}).status, 0);
    const auto form = [&](TStringList arguments) {
        TStringList command{BinaryPath("quorvel-form"),
                            "--home",
                            home / "home",
                            "--board",
                            board,
                            "--set",
                            "CreatePartsFromEmbeddedStepModels=true"};
        command.Append(arguments);
        return RunProgram(command);
    };
    // The model folder is named after the board, which is saved in place.
    const ProgramRun written =
        form({"CheckForSelectedComps", "SaveStepModelsToFolder", "DeleteBodiesFromCurrentPcb:true", "--save", board});
    ASSERT_EQ(written.status, 0) << written;
    // A copy of this stage is kept, as the next run saves over the same board file.
    WriteFileText(home / "bare.json", ReadFileText(board));
    const std::string folder = home / "programmer.STEP_MODELS";
    const ProgramRun added = form({"Add3dFilesToCurrentPcb:false,.step", "--save", board});
    ASSERT_EQ(added.status, 0) << added;
    WriteFileText(home / "models.json", ReadFileText(board));
    // With no generic body left the script's test of the bytes has nothing to compare and gives
    // True, and it opens no model file. A bare component's line therefore ends in " 0 True".
    const ProgramRun bare = RunProgram({"python3", "-c", kCheckModels, home / "bare.json", folder});
    const ProgramRun models = RunProgram({"python3", "-c", kCheckModels, home / "models.json", folder});
    ASSERT_EQ(models.status, 0) << models;
    // getline drops the line ends and yields no empty last line, so the number of entries is the
    // number of components.
    const auto lines = [](const std::string& text) {
        std::vector<std::string> split;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) {
            split.push_back(line);
        }
        return split;
    };
    const auto bareLines = lines(bare.out);
    const auto modelLines = lines(models.out);
    // The loop below indexes both by the same number, so a component lost or added has to stop the
    // test here.
    ASSERT_EQ(bareLines.size(), modelLines.size());
    // Keeps the loop from passing over next to nothing, for instance if both scripts had printed
    // no lines.
    ASSERT_GT(modelLines.size(), 10U);
    // The ending " 0 True" is 7 characters long. A bare line "C1 100 200 90 0 True" is cut to "C1
    // 100 200 90", and with " 1 True" added it is the line expected once the model is attached.
    for (std::size_t i = 0; i < bareLines.size(); ++i) {
        EXPECT_THAT(bareLines[i], testing::EndsWith(" 0 True"));
        // Where it was, with exactly one model of the file's bytes.
        EXPECT_EQ(modelLines[i], bareLines[i].substr(0, bareLines[i].size() - 7) + " 1 True");
    }
    // The board now has its models, so a further attempt has to refuse each component. The run is
    // not asked to save, and its status is left unchecked here.
    const ProgramRun again = form({"Add3dFilesToCurrentPcb:false,.step"});
    const std::string said = again.out + again.err;
    std::size_t reported = 0;
    // Counts the occurrences by searching on from one character past the last hit, until none is
    // left.
    for (std::size_t at = said.find("already has a 3D model assigned"); at != std::string::npos;
         at = said.find("already has a 3D model assigned", at + 1)) {
        ++reported;
    }
    // One report for each component, not one for each model file or footprint.
    EXPECT_EQ(reported, modelLines.size());
}

/// Writes a STEP file for each footprint of the board (argument 1) into the folder (argument 2).
constexpr char kWriteModelFiles[] = R"(
import json, os, sys
for c in (o for o in json.load(open(sys.argv[1]))["objects"] if o["kind"] == "component"):
    name = "".join("_" if ch in '"*/@\\: ' else ch for ch in c["pattern"])
    open(os.path.join(sys.argv[2], name + ".step"), "w").write("ISO-10303-21;\n/* %s */\nEND-ISO-10303-21;\n" % name)
)";

/// For each component without members (argument 1, the board before) the origin of each model of it in the board
/// after (argument 2), as "designator x y: model x y"; fails unless there are some.
constexpr char kBareModelOrigins[] = R"(
import json, sys
before, after = (json.load(open(path)) for path in sys.argv[1:])
bare = {c["designator"]: c for c in before["objects"] if c["kind"] == "component" and not c.get("objects")}
assert bare
for c in (o for o in after["objects"] if o["kind"] == "component" and o["designator"] in bare):
    b = bare[c["designator"]]
    for m in (o["model"] for o in c.get("objects", []) if o["kind"] == "body"):
        print("%s %d %d: model %d %d" % (c["designator"], b["x"], b["y"], m["origin"][0], m["origin"][1]))
)";

/// The x and y offsets that the archive's index (argument 2) gives the package of each component without members of
/// the board (argument 1), as "package x,y".
constexpr char kBarePackageOffsets[] = R"(
import json, sys, zipfile
board = json.load(open(sys.argv[1]))
bare = {c["pattern"] for c in board["objects"] if c["kind"] == "component" and not c.get("objects")}
with zipfile.ZipFile(sys.argv[2]) as archive:
    index = archive.read([n for n in archive.namelist() if n.endswith(".PCO")][0]).decode().splitlines()
for line in index:
    package, data = line.split("=", 1)
    if package in bare:
        print(package, ",".join(data.split(",")[1:3]))
)";

// Components without members offer no pads to place a model by. Their models have to be put at the
// component's own position, and the archive has to record no offset for them.
TEST(FormModels, UsbHubsComponentsWithoutPadsGetTheirModelsWhereTheyStand) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    const TempFolder home;
    const std::string board = home / "usb-hub.json";
    WriteFileText(board, ReadFileText(SamplePath("usb-hub.json")));
    ForceDirectories(home / "usb-hub.STEP_MODELS");
    ASSERT_EQ(RunProgram({"python3", "-c", kWriteModelFiles, board, home / "usb-hub.STEP_MODELS"}).status, 0);
    // Saved under another name, so the board file stays as it was and tells the script which
    // components had no members before.
    const ProgramRun added = RunProgram({BinaryPath("quorvel-form"), "--home", home / "home", "--board", board,
                                         "Add3dFilesToCurrentPcb:false,.step", "--save", home / "models.json"});
    ASSERT_EQ(added.status, 0) << added;
    const ProgramRun origins = RunProgram({"python3", "-c", kBareModelOrigins, board, home / "models.json"});
    ASSERT_EQ(origins.status, 0) << origins;
    const TStringList lines = TextToLines(origins.out);
    EXPECT_GE(lines.Count(), 6) << "H1, LOGO1 to LOGO4 and JP1";
    // For "H1 100 200: model 100 200" the colon is at index 10 and the first blank at 2. The place
    // is then the 7 characters from index 3, "100 200", and the text from index 12 has to be
    // "model 100 200".
    for (const std::string& line : lines) {
        const std::size_t colon = line.find(':');
        const std::string place = line.substr(line.find(' ') + 1, colon - line.find(' ') - 1);
        EXPECT_EQ(line.substr(colon + 2), "model " + place) << line;
    }

    // The archive's index gives each model's offset from its component: none for these.
    const ProgramRun archived =
        RunProgram({BinaryPath("quorvel-form"), "--home", home / "home", "--set",
                    "CreatePartsFromEmbeddedStepModels=true", "--board", home / "models.json", "CheckForSelectedComps",
                    "PopulatePlaceListWithStepModels", "CreateStepModelZipFile:" + home / "archive"});
    ASSERT_EQ(archived.status, 0) << archived;
    // The archive is named after the board it was made from, here models.json, and not after the
    // sample.
    const ProgramRun index = RunProgram({"python3", "-c", kBarePackageOffsets, board, home / "archive/models.EMZ"});
    ASSERT_EQ(index.status, 0) << index;
    const TStringList offsets = TextToLines(index.out);
    // Fewer than the six components above, because the index has a line for a package and not for
    // each component that uses it.
    EXPECT_GE(offsets.Count(), 4) << "the packages of H1, the logos and JP1";
    for (const std::string& line : offsets) {
        EXPECT_THAT(line, testing::EndsWith(" 0,0")) << line;
    }
}

/// The model bodies of each component of a saved board (argument 1), as "designator count" lines.
constexpr char kModelCounts[] = R"(
import json, sys
for c in (o for o in json.load(open(sys.argv[1]))["objects"] if o["kind"] == "component"):
    print(c["designator"], sum(1 for o in c.get("objects", []) if o["kind"] == "body"))
)";

// Covers two failures of the same operation. One missing file costs one record: the others are
// attached, the run goes on and the board is saved with status 3. An empty folder leaves nothing
// to work with: the run stops with 1 and saves nothing.
TEST(FormModels, AFolderThatLacksOneModelAttachesTheOthersSavesThemAndNamesTheMissingFile) {
    const TempFolder home;
    const std::string board = home / "blinker.json";
    WriteFileText(board, ReadFileText(SourcePath("examples/blinker.json")));
    const std::string folder = home / "blinker.STEP_MODELS";
    ForceDirectories(folder);
    ASSERT_EQ(RunProgram({"python3", "-c", kWriteModelFiles, board, folder}).status, 0);
    // SO-8 is the footprint of U1 alone, so taking away its file spoils exactly one record.
    const std::string missing = folder + "/SO-8.step";
    // remove returns false if there was no such file, so a changed footprint name would show here
    // and not as a puzzling status later.
    ASSERT_TRUE(std::filesystem::remove(missing));

    const std::string saved = home / "saved.json";
    const ProgramRun run = RunProgram({BinaryPath("quorvel-form"), "--home", home / "home", "--board", board,
                                       "Add3dFilesToCurrentPcb:false,.step", "CheckForSelectedComps", "--save", saved});
    EXPECT_EQ(run.status, 3) << run;
    EXPECT_THAT(run.err, HasSubstr("U1 | 3D model assignment failed - file does not exist | " + missing));
    EXPECT_THAT(run.out, HasSubstr("\nCheckForSelectedComps: True\n")) << "the run goes on";
    EXPECT_THAT(run.err, testing::EndsWith("\n1 record could not be done; the Error entries above name it\n"));
    const ProgramRun models = RunProgram({"python3", "-c", kModelCounts, saved});
    ASSERT_EQ(models.status, 0) << models;
    // Counts the bodies of each component in the board's order. U1 is kept and simply has none,
    // and the five 0805 components each get a body from the one file they share.
    EXPECT_EQ(models.out, "J1 1\nU1 0\nC1 1\nR1 1\nR2 1\nC2 1\nR3 1\nD1 1\n");

    // An error that is no fault of one record still fails the run, and nothing is saved.
    std::filesystem::remove_all(folder);
    // The folder is made again without content, so the run meets an empty folder and not an absent
    // one.
    ForceDirectories(folder);
    // Without this the board saved by the first run would still be there and the last check would
    // fail whatever the second run did.
    std::filesystem::remove(saved);
    const ProgramRun none =
        RunProgram({BinaryPath("quorvel-form"), "--home", home / "home", "--board", board,
                    "Add3dFilesToCurrentPcb:false,.step", "CheckForSelectedComps", "--save", saved});
    EXPECT_EQ(none.status, 1) << none;
    EXPECT_THAT(none.err, HasSubstr("No SolidWorks parts to add"));
    // The operation behind the failed one may leave no trace in the output, which shows that the
    // run stopped there.
    EXPECT_THAT(none.out, testing::Not(HasSubstr("CheckForSelectedComps")));
    EXPECT_FALSE(FileExists(saved));
}

// A run in which an operation fails for each of its records is no partial success. It ends with 1
// and without a saved board, whether the records were refused because of the board, the disk or
// the folder.
TEST(FormModels, APassThatDidNoneOfItsRecordsFailsTheRunUnsaved) {
    // What the model folder holds before the run: readable model files, or a directory in the
    // place of each of them.
    enum class Folder : std::uint8_t { kModels, kFilesInTheWay };
    const struct {
        const char* name;
        TStringList operations;
        // The number in the message depends on what is counted. Blinker has 8 components, but just
        // 4 footprints among them: Header_1x2, SO-8, 0805 and LED_3_mm.
        const char* said;
        // The largest file the run may write, in bytes. The 32768 of two cases is half the 65536
        // bytes of padding in each model, so no model fits. A case that leaves it out runs without
        // a limit.
        rlim_t limit = RLIM_INFINITY;
        Folder folder = Folder::kModels;
    } cases[] = {
        {"every component has its model already",
         {"Add3dFilesToCurrentPcb:false,.step", "CheckForSelectedComps"},
         "Add3dFilesToCurrentPcb failed: none of its 8 records could be done"},
        {"every export refused on a full disk",
         {"CheckForSelectedComps", "PopulatePlaceListWithStepModels"},
         "PopulatePlaceListWithStepModels failed: none of its 4 records could be done",
         32768},
        {"no model written on a full disk",
         {"CheckForSelectedComps", "SaveStepModelsToFolder"},
         "SaveStepModelsToFolder failed: none of its 4 records could be done",
         32768},
        {"every model read, and a folder in the place of each file to write; the models read are no records done",
         {"CheckForSelectedComps", "SaveStepModelsToFolder"},
         "SaveStepModelsToFolder failed: none of its 8 records could be done",
         RLIM_INFINITY,
         Folder::kFilesInTheWay},
    };
    for (const auto& test : cases) {
        const TempFolder home;
        const std::string board = home / "blinker.json";
        // Models larger than the limit, which leaves room for what the run prints.
        ASSERT_EQ(RunProgram({"python3", "-c", kAddModels, SourcePath("examples/blinker.json"), board, "65536"}).status,
                  0);
        const std::string folder = home / "blinker.STEP_MODELS";
        ForceDirectories(folder);
        // These files serve the first case, which needs something to attach, and their names tell
        // the last case where to put its directories.
        ASSERT_EQ(RunProgram({"python3", "-c", kWriteModelFiles, board, folder}).status, 0);
        if (test.folder == Folder::kFilesInTheWay) {
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                std::filesystem::remove(entry.path());
                // A directory that is not empty can neither be opened for writing nor be replaced
                // by renaming a file onto it, so each export to that name has to fail.
                ForceDirectories(entry.path().string() + "/in-the-way");
            }
        }
        // Stored before the limit, which would refuse the settings file.
        ASSERT_EQ(RunProgram({BinaryPath("quorvel-form"), "--home", home / "home", "--set",
                              "CreatePartsFromEmbeddedStepModels=true"})
                      .status,
                  0);
        TStringList command = {BinaryPath("quorvel-form"), "--home", home / "home", "--board", board};
        command.Append(test.operations);
        command.Append({"--save", home / "saved.json"});
        // Comes after the preparations, since the board and its padded models are far larger than
        // 32768 bytes themselves. It stays in scope until the end of the case, so the run below
        // falls under it.
        const FileSizeLimit limit(test.limit);
        const ProgramRun run = RunProgram(command);
        EXPECT_EQ(run.status, 1) << test.name << run;
        // The message has to close the error output and begin on a line of its own, so an entry
        // printed after it would fail the test.
        EXPECT_THAT(run.err, testing::EndsWith(std::string("\n") + test.said +
                                               "; the Error entries above name them; the board is not saved\n"))
            << test.name;
        EXPECT_FALSE(FileExists(home / "saved.json")) << test.name;
    }
}

// One of four models cannot be exported. That costs one record, and showing the report, making the
// archive and saving the board still follow, with status 3 at the end.
TEST(FormModels, AModelThatCannotBeReadIsAReportAndTheRunGoesOnPastTheFlushThatShowsIt) {
    const TempFolder home;
    const std::string board = home / "blinker.json";
    ASSERT_EQ(RunProgram({"python3", "-c", kAddModels, SourcePath("examples/blinker.json"), board}).status, 0);
    const auto form = [&](const TStringList& operations) {
        TStringList command = {BinaryPath("quorvel-form"),
                               "--home",
                               home / "home",
                               "--set",
                               "CreatePartsFromEmbeddedStepModels=true",
                               "--board",
                               board,
                               "CheckForSelectedComps"};
        command.Append(operations);
        return RunProgram(command);
    };
    // A first run without obstacles shows that the models can be read at all, and it creates the
    // folder that the search below looks for.
    const ProgramRun read = form({"PopulatePlaceListWithStepModels"});
    ASSERT_EQ(read.status, 0) << read;
    // The models are exported into a folder of the settings' folder and read back; a folder in the way of the file
    // that the 0805 model is exported to stops that one.
    std::string exports;
    // The folder is found by being a directory among the settings, so the test does not depend on
    // its name.
    for (const auto& entry : std::filesystem::directory_iterator(home / "home")) {
        if (entry.is_directory()) {
            exports = entry.path();
        }
    }
    // With an empty path the next step would create its directory at the root of the file system.
    ASSERT_FALSE(exports.empty());
    ForceDirectories(exports + "/0805.step.part");
    // The file inside keeps the directory from being removed as an empty one, so it goes on
    // blocking the name.
    WriteFileText(exports + "/0805.step.part/in-the-way", "");

    // The report is shown between the failure and the two later steps, to prove that emptying the
    // panel neither counts as a failure nor makes the run forget the one it had.
    const ProgramRun run = form({"PopulatePlaceListWithStepModels", "DisplayReportsInMessagesPanel:Quorvel",
                                 "CreateStepModelZipFile:" + home / "archive", "--save", home / "saved.json"});
    EXPECT_EQ(run.status, 3) << run;
    EXPECT_THAT(run.err, HasSubstr("Failed to save 3D file for : 0805"));
    EXPECT_THAT(run.out, HasSubstr("\nDisplayReportsInMessagesPanel\n")) << "the flush of the report is no failure";
    EXPECT_THAT(run.err, testing::EndsWith("\n1 record could not be done; the Error entries above name it\n"));
    // The archive is made although one footprint has no model to contribute.
    EXPECT_TRUE(FileExists(home / "archive/blinker.EMZ"));
    EXPECT_TRUE(FileExists(home / "saved.json"));
}

}  // namespace
}  // namespace quorvel::test
