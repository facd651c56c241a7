// The placement list's file and groupings as quorvel-form runs them, with Python reading what it wrote.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "base/files.h"
#include "tests/support/files.h"
#include "tests/support/host_run.h"
#include "tests/support/samples.h"

namespace quorvel::test {
namespace {

using testing::HasSubstr;

TEST(FormPlacementFiles, AListFileLoadsGroupsAndSavesAgain) {
    const TempFolder home;
    const std::string list =
        "R1,0603,\"10k 1%\",,1000,2000.5,90,100000,True,r,Default\r\n"
        "C1,0805,\"a \"\"b\"\"\",,-1500.25,1E-6,-90,0,False,,\r\n"
        "R2,0603,\"10K 1%\",,0,0,370,1E20,True,,\r\n";
    WriteFileText(home / "in.csv", list);
    const ProgramRun run =
        RunProgram({BinaryPath("quorvel-form"), "--home", home / "home", "--board", SourcePath("examples/blinker.json"),
                    "--lists", home / "lists.json", "PopulateFromCsvFile:" + home / "in.csv",
                    "AssignObjectsToSubAssemblies:0", "SavePlaceListToCsvFile:" + home / "out.csv"});
    ASSERT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out, HasSubstr("PopulateFromCsvFile: True"));
    EXPECT_THAT(run.out, HasSubstr("R_SubAssy_1"));
    EXPECT_EQ(ReadFileText(home / "out.csv"), list);
    const ProgramRun python = RunProgram({"python3", "-c",
                                          "import csv, json, sys\n"
                                          "rows = list(csv.reader(open(sys.argv[1], newline='')))\n"
                                          "kept = json.load(open(sys.argv[2]))\n"
                                          "print(len(rows), rows[1][2], rows[2][6])\n",
                                          home / "out.csv", home / "lists.json"});
    EXPECT_EQ(python.status, 0) << python;
    EXPECT_EQ(python.out, "3 a \"b\" 370\n");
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

class FormStepModels : public testing::Test {
protected:
    void SetUp() override {
        QUORVEL_SKIP_WITHOUT_SAMPLES();
        const ProgramRun derived = RunProgram({"python3", "-c", kAddModels, SamplePath("usb-hub.json"), Board()});
        ASSERT_EQ(derived.status, 0) << derived;
        footprints = TextToLines(derived.out);
        ASSERT_EQ(footprints.Count(), 3);
    }

    std::string Board() const { return home / "usb-hub.json"; }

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
    TStringList sorted = footprints;
    std::ranges::sort(sorted);
    const std::string keys = fmt::format("['{}', '{}', '{}']", sorted[0], sorted[1], sorted[2]);
    EXPECT_EQ(python.out, fmt::format("None\n['{}.step', '{}.step', '{}.step', 'usb-hub.PCO']\n{}\n", sorted[0],
                                      sorted[1], sorted[2], keys));
}

TEST_F(FormStepModels, TheModelFolderGetsOneFileForEachFootprint) {
    const ProgramRun run = Run({"CheckForSelectedComps", "SaveStepModelsToFolder"});
    ASSERT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out, HasSubstr("Double click to open the Step Model folder"));
    for (const std::string& footprint : footprints) {
        EXPECT_THAT(ReadFileText(home / ("usb-hub.STEP_MODELS/" + footprint + ".step")),
                    HasSubstr("/* " + footprint + " */\r\n"));
    }
}

}  // namespace
}  // namespace quorvel::test
