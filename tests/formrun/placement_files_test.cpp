// The placement list's file and groupings as quorvel-form runs them, with Python reading what it wrote.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "base/files.h"
#include "base/text/text.h"
#include "tests/support/files.h"
#include "tests/support/host_run.h"
#include "tests/support/samples.h"

namespace quorvel::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Loads a typed list, groups it and saves it in one run, then lets Python's csv module read the
// result. The saved text has to equal the input byte for byte, which also shows that the grouping
// in between leaves the list's items as they were.
TEST(FormPlacementFiles, AListFileLoadsGroupsAndSavesAgain) {
    const TempFolder home;
    // Since the round trip is compared as text, each item is already spelled as the writer spells
    // it: CRLF line ends, quotes around an item with a blank, a quote inside an item doubled,
    // exponents as 1E-6 and 1E20. Each line has 11 items, empty ones included. The rotation 370
    // has to survive as typed, not be reduced to 10.
    const std::string list =
        "R1,0603,\"10k 1%\",,1000,2000.5,90,100000,True,r,Default\r\n"
        "C1,0805,\"a \"\"b\"\"\",,-1500.25,1E-6,-90,0,False,,\r\n"
        "R2,0603,\"10K 1%\",,0,0,370,1E20,True,,\r\n";
    WriteFileText(home / "in.csv", list);
    // The operations stand in the order load, group, save. In an argument such as
    // "PopulateFromCsvFile:" + home / "in.csv" the slash binds tighter than the plus, so the path
    // is joined first and then put behind the operation's name.
    const ProgramRun run =
        RunProgram({BinaryPath("quorvel-form"), "--home", home / "home", "--board", SourcePath("examples/blinker.json"),
                    "--lists", home / "lists.json", "PopulateFromCsvFile:" + home / "in.csv",
                    "AssignObjectsToSubAssemblies:0", "SavePlaceListToCsvFile:" + home / "out.csv"});
    ASSERT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out, HasSubstr("PopulateFromCsvFile: True"));
    EXPECT_THAT(run.out, HasSubstr("R_SubAssy_1"));
    EXPECT_EQ(ReadFileText(home / "out.csv"), list);
    // A second reader guards against a writer and a reader that share the same mistake. Opening
    // with newline='' hands the CRLF to the csv module untouched. The lists file just has to parse
    // as JSON; nothing in it is compared.
    const ProgramRun python = RunProgram({"python3", "-c",
                                          "import csv, json, sys\n"
                                          "rows = list(csv.reader(open(sys.argv[1], newline='')))\n"
                                          "kept = json.load(open(sys.argv[2]))\n"
                                          "print(len(rows), rows[1][2], rows[2][6])\n",
                                          home / "out.csv", home / "lists.json"});
    EXPECT_EQ(python.status, 0) << python;
    // Three rows; the comment of the second with its doubled quotes undone, a "b"; and the
    // rotation of the third, still 370.
    EXPECT_EQ(python.out, "3 a \"b\" 370\n");
}

/// Each board's list, saved, read back into the list after its own records and saved again, gives the same lines twice.
TEST(FormPlacementFiles, WhatTheListFileWriterWritesReadsBackToTheSameItems) {
    // Blinker is tested on any machine. Without the sample folder the test narrows to that one
    // board instead of being skipped.
    TStringList boards = {SourcePath("examples/blinker.json")};
    if (SampleFolder()) {
        for (const char* sample : {"coldfire.json", "usb-hub.json", "programmer.json", "tube-amp.json"}) {
            boards.Add(SamplePath(sample));
        }
    }
    for (const std::string& board : boards) {
        const TempFolder home;
        // The second save follows a load into a list that already holds the board's records, so
        // the loaded items have to be appended rather than replace them or be merged by
        // designator.
        const ProgramRun run =
            RunProgram({BinaryPath("quorvel-form"), "--home", home / "home", "--board", board, "CheckForSelectedComps",
                        "PrepareGlobalPlacementList:false", "SavePlaceListToCsvFile:" + home / "once.csv",
                        "PopulateFromCsvFile:" + home / "once.csv", "SavePlaceListToCsvFile:" + home / "twice.csv"});
        ASSERT_EQ(run.status, 0) << board << run;
        const std::string once = ReadFileText(home / "once.csv");
        // An empty file would pass the comparison below, since nothing plus nothing is still
        // nothing.
        EXPECT_GT(once.size(), 0) << board;
        EXPECT_EQ(ReadFileText(home / "twice.csv"), once + once) << board;
    }
}

/// Compares the saved board's components with the assembly's list as Python's csv module reads a typed list (the
/// blanks after a comma skipped, blanks and tabs around items stripped), the first row of each designator: prints the
/// number of those that stand elsewhere, the designators that no component has, and the differences. A byte order mark
/// at the start of a row is dropped, as at the start of the file. The board is read as strict UTF-8.
constexpr char kCheckApplied[] = R"(
import csv, json, sys
rows = {}
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    for row in csv.reader(f, skipinitialspace=True):
        row = [i.strip(' \t') for i in row]
        if row:
            row[0] = row[0].removeprefix('\ufeff')
        if any(row) and row[0] not in rows:
            rows[row[0]] = row
with open(sys.argv[2], encoding='utf-8') as f:
    board = json.load(f)
ox, oy = board.get('origin', [0, 0])
bad = []
for o in board['objects']:
    if o['kind'] == 'component' and o['designator'] in rows:
        r = rows.pop(o['designator'])
        want = (round(float(r[4]) + ox), round(float(r[5]) + oy), float(r[6]), r[1])
        have = (o['x'], o['y'], float(o.get('rotation', 0)), r[1] if o['pattern'] == r[1] else o['pattern'])
        if want != have:
            bad.append('%s %s != %s' % (o['designator'], have, want))
print(len(bad), *sorted(rows), *bad)
)";

/// Blinker's own placement list, as SavePlaceListToCsvFile writes it.
constexpr std::string_view kBlinkerList =
    "J1,\"Header 1x2\",,Header_1x2,1600000,6500000,0,100000,True,Header_1x2,Default\r\n"
    "U1,SO-8,,SO-8,7000000,6500000,0,100000,True,SO-8,Default\r\n"
    "C1,0805,,0805,3700000,8600000,0,100000,True,0805,Default\r\n"
    "R1,0805,,0805,10300000,8600000,0,100000,True,0805,Default\r\n"
    "R2,0805,,0805,10300000,6350000,0,100000,True,0805,Default\r\n"
    "C2,0805,,0805,10300000,4100000,0,100000,True,0805,Default\r\n"
    "R3,0805,,0805,4300000,4700000,0,100000,True,0805,Default\r\n";

// Has to match the R1 row of kBlinkerList to the byte, line end included. ReplaceAll searches for
// it, and after a mismatch the cases below would run with the unaltered list.
constexpr std::string_view kBlinkerR1 = "R1,0805,,0805,10300000,8600000,0,100000,True,0805,Default\r\n";

// Each case applies one list file to blinker and ends in one of two ways. With status 0 the saved
// board opens again and Python, reading the same list on its own, finds each listed component
// where the list puts it. With status 1 the expected message appears and no board file exists.
TEST(FormPlacementFiles, AnAssemblysListFileIsAppliedAsPythonReadsItOrRefusedWithNothingSaved) {
    // Built from a count and a character because a literal "\0" added to a string ends at its
    // first character and would add nothing.
    const std::string nul(1, '\0');
    const struct {
        std::string_view name;
        std::string list;
        // The expected exit status: 0 for a list that is applied and saved, 1 for a refused one.
        // It also decides which checks follow the run.
        int status;
        // A part of the output, looked for in standard output and standard error together, so a
        // case need not know which stream carries it. In the case that is not UTF-8, the bytes FF,
        // FE and C3 each show up in the message as one U+FFFD.
        std::string_view says;
    } cases[] = {
        {"unquoted blanks", std::string(kBlinkerList) + "D1,LED 3 mm,,LED_3_mm,7100000,3000000,90,100000,True,,\r\n", 0,
         "ApplyUpdatePlacementFromAssembly: changed 1 component on Top Layer"},
        {"blank lines", "\r\n" + std::string(kBlinkerList) + "\r\nNEW1,0805,10 k,,500000,500000,45,0,False\r\n\r\n", 0,
         "ApplyUpdatePlacementFromAssembly: added"},
        {"not UTF-8", std::string(kBlinkerList) + "N\xFF\xFE\xC3,0805,,,500000,500000,0,0,True\r\n", 1,
         "line 8: the designator \"N\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\" is not UTF-8 text"},
        {"NUL", std::string(kBlinkerList) + "R" + nul + "1,0805,,,500000,500000,0,0,True\r\n", 1,
         "line 8: the designator holds the control character 0x00"},
        {"huge rotation", std::string(kBlinkerList) + "D1,LED 3 mm,,LED_3_mm,7000000,3000000,-1e308,100000,True\r\n", 1,
         "line 8: the rotation -1E308 is not a number"},
        {"repeated designator", std::string(kBlinkerList) + "J1,Header 1x2,,,9000000,9000000,180,0,True\r\n", 0,
         "line 8: the designator \"J1\" is on line 1 already, which is taken"},
        {"blanks and tabs around items",
         ReplaceAll(kBlinkerList, ",", ", ") + "D1,\tLED 3 mm ,\t, \"LED_3_mm\" ,7100000 ,3000000,90,100000,True,,\r\n",
         0, "ApplyUpdatePlacementFromAssembly: changed 1 component on Top Layer"},
        {"semicolons", ReplaceAll(kBlinkerList, ",", ";"), 1,
         "line 1: 1 item where at least 9 are needed: items are separated by commas, and this line holds semicolons"},
        {"tabs", ReplaceAll(kBlinkerList, ",", "\t"), 1,
         "line 1: 1 item where at least 9 are needed: items are separated by commas, and this line holds tabs"},
        // A designator that only looks like the board's R1 would add a component beside it.
        {"no-break space", ReplaceAll(kBlinkerList, kBlinkerR1, "R1\xC2\xA0,0805,,0805,10400000,8600000,0,0,True\r\n"),
         1, "line 4: the designator holds U+00A0, a space other than the blank, after \"R1\""},
        {"zero-width space",
         ReplaceAll(kBlinkerList, kBlinkerR1,
                    "R\xE2\x80\x8B"
                    "1,0805,,0805,10400000,8600000,0,0,True\r\n"),
         1, "line 4: the designator holds U+200B, an invisible format character, after \"R\""},
        {"lists joined with their byte order marks",
         "\xEF\xBB\xBF" + ReplaceAll(kBlinkerList, kBlinkerR1, "") + "\xEF\xBB\xBF" +
             ReplaceAll(kBlinkerR1, "10300000", "10400000"),
         0, "R1  Moved"},
    };
    // Each case gets its own folder, so neither a saved board nor settings from an earlier case
    // can influence the next one.
    for (const auto& row : cases) {
        const TempFolder home;
        WriteFileText(home / "assembly.csv", row.list);
        // The comparison has to come before the operation that applies it. Its argument is the
        // list's path followed by three comma-separated options. The save is asked for in each
        // case, so a missing file after a refusal is the program's doing and not the test's.
        const ProgramRun run = RunProgram({BinaryPath("quorvel-form"), "--home", home / "home", "--board",
                                           SourcePath("examples/blinker.json"), "CheckForSelectedComps",
                                           "PrepareGlobalPlacementList:false",
                                           "ComparePlacementListsForVudedo:" + home / "assembly.csv" + ",true,true,0",
                                           "ApplyUpdatePlacementFromAssembly", "--save", home / "saved.json"});
        EXPECT_EQ(run.status, row.status) << row.name << run;
        EXPECT_THAT(run.out + run.err, HasSubstr(row.says)) << row.name << run;
        // There is no board to read after a refusal, so the checks of the saved file are passed
        // over.
        if (row.status != 0) {
            EXPECT_FALSE(FileExists(home / "saved.json")) << row.name;
            continue;
        }
        // Opens the result with the program itself, so a board that Python can parse but
        // quorvel-form cannot load would still fail.
        const ProgramRun reopened =
            RunProgram({BinaryPath("quorvel-form"), "--home", home / "home", "--board", home / "saved.json", "--info"});
        EXPECT_EQ(reopened.status, 0) << row.name << reopened;
        // The script adds the board's origin to the listed place. In the last case R1 is listed at
        // x 10400000 and the origin is at 10000000, so the component has to stand at 20400000.
        const ProgramRun python =
            RunProgram({"python3", "-c", kCheckApplied, home / "assembly.csv", home / "saved.json"});
        EXPECT_EQ(python.status, 0) << row.name << python;
        // A lone 0 means no component differs and no listed designator is left without a
        // component. A leftover designator or a difference would be printed after the number and
        // break the equality.
        EXPECT_EQ(python.out, "0\n") << row.name;
    }
}

/// Blinker with two R1, as a board whose parts are not all numbered has them, and a list that moves R1.
TEST(FormPlacementFiles, AListThatMovesADesignatorOfTwoComponentsMovesNeitherAndNothingIsSaved) {
    const TempFolder home;
    // The replacement works on the text of the file, so it depends on the spelling with one blank
    // after the colon. If it found nothing, the board would keep a single R1 and the run would not
    // be refused.
    WriteFileText(home / "board.json", ReplaceAll(ReadFileText(SourcePath("examples/blinker.json")),
                                                  "\"designator\": \"R2\"", "\"designator\": \"R1\""));
    // The inner replacement drops the R2 row, because the board has no R2 any more and the row
    // would ask for a new component. The outer one moves R1 from x 10300000 to 10400000, which is
    // 10 mil at 10000 units to the mil.
    const std::string list =
        ReplaceAll(ReplaceAll(kBlinkerList, "R2,0805,,0805,10300000,6350000,0,100000,True,0805,Default\r\n", ""),
                   "R1,0805,,0805,10300000,", "R1,0805,,0805,10400000,");
    WriteFileText(home / "assembly.csv", list);
    const ProgramRun run = RunProgram({BinaryPath("quorvel-form"), "--home", home / "home", "--board",
                                       home / "board.json", "CheckForSelectedComps", "PrepareGlobalPlacementList:false",
                                       "ComparePlacementListsForVudedo:" + home / "assembly.csv" + ",true,true,0",
                                       "ApplyUpdatePlacementFromAssembly", "--save", home / "saved.json"});
    // R1 is the one listed row that differs from the board, so no record at all gets done and the
    // run fails with 1. Where other rows are applied beside such twins, the status is 3 and the
    // board is saved.
    EXPECT_EQ(run.status, 1) << run;
    // The places are those of the former R1 and R2: 10300000 by 8600000 units is (1030, 860) mil,
    // and 10300000 by 6350000 is (1030, 635).
    EXPECT_THAT(run.out + run.err, HasSubstr("Placement not applied : R1 names 2 components, at (1030, 860) and "
                                             "(1030, 635) mil from the origin; none of them is changed"));
    // Neither twin may be reported as moved, not even the first one found under that designator.
    EXPECT_THAT(run.out, Not(HasSubstr("Moved")));
    EXPECT_FALSE(FileExists(home / "saved.json"));
}

/// The README's road: the board's placement saved as a list file, then that file applied back to the board.
TEST(FormPlacementFiles, TheReadmesPlacementRoadSavesTheSameBytesEachTimeAndReadingIdsChangesNothing) {
    // The whole road is run twice, each time from the unchanged example and in a fresh folder, so
    // nothing is carried over from the first pass to the second.
    std::string saved[2];
    for (std::string& bytes : saved) {
        const TempFolder home;
        // The start that both runs share. Each run extends its own copy, so the saving and the
        // applying begin from the same prepared list.
        const TStringList form = {BinaryPath("quorvel-form"),
                                  "--home",
                                  home / "home",
                                  "--board",
                                  SourcePath("examples/blinker.json"),
                                  "CheckForSelectedComps",
                                  "PrepareGlobalPlacementList:false"};
        TStringList save = form;
        save.Append({"SavePlaceListToCsvFile:" + home / "blinker.csv"});
        const ProgramRun list = RunProgram(save);
        ASSERT_EQ(list.status, 0) << list;
        // Preparing the list may not report a change to the board, although reading the
        // components' identities is part of the run.
        EXPECT_THAT(list.out, Not(HasSubstr("PrepareGlobalPlacementList: changed"))) << list;
        TStringList apply = form;
        apply.Append({"ComparePlacementListsForVudedo:" + home / "blinker.csv" + ",true,true,0", "SetTopPartsToMove",
                      "SetBottomPartsToMove", "ApplyUpdatePlacementFromAssembly", "--save", home / "placed.json"});
        const ProgramRun placed = RunProgram(apply);
        ASSERT_EQ(placed.status, 0) << placed;
        // The list was written from this same board, so applying it finds each component in place
        // already and nothing may be reported as changed.
        EXPECT_THAT(placed.out, Not(HasSubstr(": changed"))) << placed;
        bytes = ReadFileText(home / "placed.json");
    }
    // The bytes include the identities, so this would fail if those were drawn at random or from
    // the clock.
    EXPECT_EQ(saved[0], saved[1]);
    // Makes sure the comparison above did cover identities: two files without any would be equal
    // as well.
    EXPECT_THAT(saved[0], HasSubstr("\"id\":"));
}

/// A copy of usb-hub in which every component of its first three footprints has a body with a STEP model.
constexpr char kAddModels[] = R"(
import base64, json, sys
b = json.load(open(sys.argv[1]))
components = [o for o in b["objects"] if o["kind"] == "component"]
footprints = list(dict.fromkeys(c["pattern"] for c in components))[:3]
for c in components:
    if c["pattern"] in footprints:
        step = "ISO-10303-21;\nHEADER;\n/* %s */\nENDSEC;\nEND-ISO-10303-21;\n" % c["pattern"]
        x, y = c["x"], c["y"]
        c["objects"].append({"kind": "body", "layer": c.get("layer", 1), "overall_height": 100000, "standoff_height": 0,
                             "contour": [[x - 1000, y - 1000], [x + 1000, y - 1000], [x + 1000, y + 1000], [x - 1000, y + 1000]],
                             "model": {"type": "generic", "file_name": c["pattern"] + ".step", "rotation_z": 90, "dz": 5000,
                                       "file": base64.b64encode(step.encode()).decode()}})
json.dump(b, open(sys.argv[2], "w"))
print("\n".join(footprints))
)";

// Gives each test its own derived board, the names of the three footprints that carry models, and
// a way to run operations on that board with embedded models switched on.
class FormStepModels : public testing::Test {
protected:
    void SetUp() override {
        // Comes first because the next step needs the sample's path. A skip or a fatal failure in
        // SetUp keeps the test's body from running.
        QUORVEL_SKIP_WITHOUT_SAMPLES();
        const ProgramRun derived = RunProgram({"python3", "-c", kAddModels, SamplePath("usb-hub.json"), Board()});
        ASSERT_EQ(derived.status, 0) << derived;
        // The script prints the footprints it chose, one to a line, so the tests need no fixed
        // names from the sample.
        footprints = TextToLines(derived.out);
        // The tests index the names 0 to 2, so a board with fewer than three footprints has to
        // stop here.
        ASSERT_EQ(footprints.Count(), 3);
    }

    // The file's base name matters: the archive, its index and the model folder are all looked for
    // under usb-hub.
    std::string Board() const { return home / "usb-hub.json"; }

    // Leaves the status to the caller. The setting is passed ahead of the operations on each call,
    // so no test depends on what another run stored.
    ProgramRun Run(const TStringList& operations) const {
        TStringList command = {BinaryPath("quorvel-form"),
                               "--home",
                               home / "home",
                               "--board",
                               Board(),
                               "--set",
                               "CreatePartsFromEmbeddedStepModels=true"};
        command.Append(operations);
        return RunProgram(command);
    }

    TempFolder home;
    TStringList footprints;
};

// Checks the archive with two independent readers: unzip tests the entries, and Python lists them
// and reads the index. There are four entries, one model for each of the three footprints plus the
// index, however many components share a footprint.
TEST_F(FormStepModels, TheArchiveOfABoardHoldsOneModelForEachFootprintAndItsIndex) {
    const ProgramRun run = Run({"PopulatePlaceListWithStepModels", "CreateStepModelZipFile:" + home / "out"});
    ASSERT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out, HasSubstr("Step Data Validated"));
    const ProgramRun unzip = RunProgram({"unzip", "-t", home / "out/usb-hub.EMZ"});
    EXPECT_EQ(unzip.status, 0) << unzip;
    const ProgramRun python = RunProgram({"python3", "-c",
                                          "import sys, zipfile\n"
                                          "z = zipfile.ZipFile(sys.argv[1])\n"
                                          "print(z.testzip())\n"
                                          "print(sorted(z.namelist()))\n"
                                          "index = z.read('usb-hub.PCO').decode().split('\\r\\n')\n"
                                          "print(sorted(line.split('=')[0] for line in index if line))\n",
                                          home / "out/usb-hub.EMZ"});
    ASSERT_EQ(python.status, 0) << python;
    // Python prints its lists sorted, so the expected names are sorted too. They are sorted
    // without their suffix, so the expectation relies on the order being the same with .step added
    // and on usb-hub.PCO coming last.
    TStringList sorted = footprints;
    std::ranges::sort(sorted);
    const std::string keys = fmt::format("['{}', '{}', '{}']", sorted[0], sorted[1], sorted[2]);
    // None is what testzip returns when no entry is damaged. The last line holds the index's keys,
    // the text before each equals sign, which are the bare footprint names without .step.
    EXPECT_EQ(python.out, fmt::format("None\n['{}.step', '{}.step', '{}.step', 'usb-hub.PCO']\n{}\n", sorted[0],
                                      sorted[1], sorted[2], keys));
}

// The folder is expected beside the board and named after it. The text compared is the one
// kAddModels embedded, so a change to that script's model has to be made here as well.
TEST_F(FormStepModels, TheModelFolderGetsOneFileForEachFootprint) {
    const ProgramRun run = Run({"CheckForSelectedComps", "SaveStepModelsToFolder"});
    ASSERT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out, HasSubstr("Double click to open the Step Model folder"));
    for (const std::string& footprint : footprints) {
        EXPECT_EQ(ReadFileText(home / ("usb-hub.STEP_MODELS/" + footprint + ".step")),
                  "ISO-10303-21;\nHEADER;\n/* " + footprint + " */\nENDSEC;\nEND-ISO-10303-21;\n");
    }
}

/// Writes a STEP file for each footprint of the board (argument 1) into the folder (argument 2) and prints their
/// names: the first compressed, as some libraries ship them, the others text with LF line ends, every other one
/// without a line end at its close.
constexpr char kWriteMixedModels[] = R"(
import gzip, json, os, sys
board = json.load(open(sys.argv[1]))
legal = lambda name: "".join("_" if ch in '"*/@\\: ' else ch for ch in name)
names = list(dict.fromkeys(legal(c["pattern"]) for c in board["objects"] if c["kind"] == "component"))
for i, name in enumerate(names):
    text = ("ISO-10303-21;\n/* %s */\nEND-ISO-10303-21;" % name + "\n" * (i % 2)).encode()
    open(os.path.join(sys.argv[2], name + ".step"), "wb").write(gzip.compress(text, mtime=0) if i == 0 else text)
print("\n".join(names))
)";

/// Writes each entry of the archive (argument 1) into the folder (argument 2) under its name.
constexpr char kUnzip[] = R"(
import os, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as archive:
    for name in archive.namelist():
        open(os.path.join(sys.argv[2], name), "wb").write(archive.read(name))
)";

// Follows model files through a board and out again by three routes: the model folder, single
// files and the archive. The sources mix a gzip file with text that does or does not end in a line
// end, so a route that unpacks, trims or completes a model would be caught.
TEST(FormModelFiles, AnAttachedModelIsWrittenToTheFolderToFilesAndIntoTheArchiveByteForByte) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    const TempFolder home;
    const std::string board = home / "usb-hub.json";
    // Works on a copy, because the folder the models are attached from has to lie beside the board
    // and bear its name.
    WriteFileText(board, ReadFileText(SamplePath("usb-hub.json")));
    // Keeps its closing slash, since the comparison below joins the file names directly to it.
    const std::string attached = home / "usb-hub.STEP_MODELS/";
    ForceDirectories(attached);
    const ProgramRun written = RunProgram({"python3", "-c", kWriteMixedModels, board, attached});
    ASSERT_EQ(written.status, 0) << written;
    const TStringList names = TextToLines(written.out);
    ASSERT_GE(names.Count(), 3);
    // Returns nothing and uses a check that is not fatal, so after a failed run the test goes on
    // and the missing copies are reported too.
    const auto form = [&](const std::string& on, TStringList operations) {
        TStringList command = {BinaryPath("quorvel-form"),
                               "--home",
                               home / "home",
                               "--board",
                               on,
                               "--set",
                               "CreatePartsFromEmbeddedStepModels=true"};
        command.Append(operations);
        const ProgramRun run = RunProgram(command);
        EXPECT_EQ(run.status, 0) << run;
    };
    // A new base name, so the exports go to models.STEP_MODELS and models.EMZ. Under the old name
    // the export would write over the very files it is compared with.
    const std::string models = home / "models.json";
    form(board, {"Add3dFilesToCurrentPcb:false,.step", "--save", models});
    form(models, {"CheckForSelectedComps", "SaveStepModelsToFolder"});
    ForceDirectories(home / "files");
    form(models, {"CheckForSelectedComps", "PopulatePlaceListWithStepModels", "CreateStepModelZipFile:" + home / "out",
                  "SaveStepModelsToFiles:" + home / "files" + ",.stp"});
    // The script opens its targets by name and does not create the folder itself.
    ForceDirectories(home / "unzipped");
    const ProgramRun unzipped = RunProgram({"python3", "-c", kUnzip, home / "out/models.EMZ", home / "unzipped"});
    ASSERT_EQ(unzipped.status, 0) << unzipped;

    // The names come from the script with characters such as blanks and slashes already replaced
    // by underscores, as they appear in the file names.
    for (const std::string& name : names) {
        // The second route asked for the suffix .stp, so that copy differs from its source in name
        // but may not differ in content.
        for (const std::string& copy : {home / ("models.STEP_MODELS/" + name + ".step"),
                                        home / ("files/" + name + ".stp"), home / ("unzipped/" + name + ".step")}) {
            // cmp exits with 0 for identical files, so line ends and compressed bytes count as
            // they are.
            const ProgramRun same = RunProgram({"cmp", attached + name + ".step", copy});
            EXPECT_EQ(same.status, 0) << same;
        }
    }
    // The script compressed the first model, so names[0] has to be a sound gzip file still,
    // despite its .step suffix.
    const ProgramRun intact = RunProgram({"gzip", "-t", home / ("models.STEP_MODELS/" + names[0] + ".step")});
    EXPECT_EQ(intact.status, 0) << intact;
    EXPECT_THAT(ReadFileText(home / "unzipped/models.PCO"), testing::EndsWith(",OPENCASCADE\r\n"));
}

}  // namespace
}  // namespace quorvel::test
