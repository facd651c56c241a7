// Placement lists of the real sample boards, checked against the board files read here on their own.
#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <set>

#include "base/files.h"
#include "board/access/gather.h"
#include "geometry/assembly/shapes.h"
#include "host/pcb/pcb.h"
#include "outlining/checks/enclosure.h"
#include "placement/build/prepare.h"
#include "placement/file/placement_file.h"
#include "tests/placement/build/build_fixture.h"
#include "tests/support/samples.h"

namespace quorvel::test {
namespace {

// Handed to the build as the board's thickness. Components on the bottom are expected at minus
// this value.
constexpr double kThickness = 629921.0;

// The expected side of the comparison. It is filled straight from the JSON text, so a mistake in
// the program's own reading of boards cannot cancel itself out.
struct SampleComponent {
    std::string designator;
    std::string pattern;
    double x = 0.0;
    double y = 0.0;
    bool top = true;
    // Decides whether an outline is expected: a component without members has nothing to take one
    // from.
    bool hasMembers = false;
};

struct Sample {
    std::string name;
    int components;
    int onTop;
    bool closedOverlays;  ///< Some components have one.
};

/// The components of a board file in its order, read with the JSON library alone.
std::vector<SampleComponent> ReadComponents(const std::string& path, double& originX, double& originY) {
    rapidjson::Document document;
    document.Parse(ReadFileText(path).c_str());
    // The origin goes back through the two references, because a full build gives positions
    // relative to it and a light one does not.
    originX = document["origin"][0].GetDouble();
    originY = document["origin"][1].GetDouble();
    std::vector<SampleComponent> components;
    for (const auto& object : document["objects"].GetArray()) {
        if (std::string(object["kind"].GetString()) != "component") {
            continue;
        }
        // A component without a "layer" entry counts as on top, and only the number 32 puts it on
        // the bottom. Designator, pattern, x and y are read without asking whether they exist, so
        // each component of a sample must have them.
        components.push_back({object["designator"].GetString(), object["pattern"].GetString(), object["x"].GetDouble(),
                              object["y"].GetDouble(), !object.HasMember("layer") || object["layer"].GetInt() != 32,
                              object.HasMember("objects") && !object["objects"].GetArray().Empty()});
    }
    return components;
}

/// The footprint with each of " * / @ \ : and the blank as "_".
std::string Legal(std::string name) {
    // One character for one, so different footprints can end up with one name: "A/B" and "A:B"
    // both give "A_B".
    for (char& character : name) {
        if (std::string_view("\"*/@\\: ").find(character) != std::string_view::npos) {
            character = '_';
        }
    }
    return name;
}

/// Comma text of the file: items split at commas outside double quotes.
std::vector<std::string> CsvItems(const std::string& line) {
    // Starts with one empty item, so a line always has one more item than it has separating
    // commas, and "a,,b" gives three.
    std::vector<std::string> items(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            // Inside quotes a doubled quote stands for one quote character, and the second is
            // skipped. A single one opens or closes the quoted stretch and is not kept, so "5""",x
            // is read as 5" and x.
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                items.back() += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (line[i] == ',' && !quoted) {
            items.emplace_back();
        } else {
            items.back() += line[i];
        }
    }
    return items;
}

// Each test of this fixture runs once for each sample board. SetUp opens the board and reads the
// same file independently into expected, so record i can be held against expected[i].
class SampleBuild : public PlacementBuildTest, public testing::WithParamInterface<Sample> {
protected:
    void SetUp() override {
        // Stands first because everything after it needs the sample files.
        QUORVEL_SKIP_WITHOUT_SAMPLES();
        path = SamplePath(GetParam().name);
        Open(path);
        // The build works on the selection, and the tests count on a record for each component of
        // the file.
        board->SelectAll();
        expected = ReadComponents(path, originX, originY);
        settings.FLibPartExt = ".prt";
        names.fAutoPartsFolder = home / "auto/";
        build.fBoardThicknessInPcbUnits = kThickness;
    }

    std::string path;
    std::vector<SampleComponent> expected;
    double originX = 0.0;
    double originY = 0.0;
};

TEST_P(SampleBuild, AFullBuildHasARecordForEachComponentRelativeToTheOrigin) {
    PrepareGlobalPlacementList(build, false);
    const std::string file = home / "list.csv";
    SavePlaceListToCsvFile(List(), file);
    const TStringList lines = TextToLines(ReadFileText(file));
    // One line for each component, so the file has no heading line and lines[i] belongs to record
    // i.
    ASSERT_EQ(lines.Count(), GetParam().components);
    ASSERT_EQ(List().Count(), GetParam().components);
    int onTop = 0;
    for (int i = 0; i < List().Count(); ++i) {
        const TPartPlacementObject& record = List().GetPartRecord(i);
        const SampleComponent& component = expected[i];
        SCOPED_TRACE(component.designator);
        EXPECT_EQ(record.Des, component.designator);
        // Compared exactly: taking off the origin must not bring in any rounding.
        EXPECT_EQ(record.X, component.x - originX);
        EXPECT_EQ(record.Y, component.y - originY);
        EXPECT_EQ(record.Top, component.top);
        EXPECT_EQ(record.Z, component.top ? 0.0 : -kThickness);
        EXPECT_EQ(record.PartName, Legal(component.pattern));
        EXPECT_EQ(record.PartConfig, "Default");
        // No search path is set in this test, so no part file is found and each part has to be an
        // automatic one.
        EXPECT_TRUE(record.AutoPart);
        EXPECT_EQ(record.ActualPart, names.fAutoPartsFolder + Legal(component.pattern) + ".prt");
        const std::vector<std::string> items = CsvItems(lines[i]);
        EXPECT_EQ(items[0], component.designator);
        // Items 4 and 5 of a line hold X and Y. Reading them back as numbers shows that the text
        // has kept the full value.
        EXPECT_EQ(std::stod(items[4]), component.x - originX);
        EXPECT_EQ(std::stod(items[5]), component.y - originY);
        onTop += record.Top ? 1 : 0;
    }
    EXPECT_EQ(onTop, GetParam().onTop);
    // SetUp only names this folder, so it is the build that has to create it.
    EXPECT_TRUE(DirectoryExists(names.fAutoPartsFolder));

    // The file reads back to the same items.
    TIdfPartPlacementObjectList loaded;
    TStringList status;
    ASSERT_TRUE(PopulateFromCsvFile(loaded, file, status));
    EXPECT_TRUE(status.empty()) << status.First();
    ASSERT_EQ(loaded.Count(), List().Count());
    for (int i = 0; i < loaded.Count(); ++i) {
        // Compared as lines, because a loaded record knows only what the file holds and has no
        // component or outline to compare.
        EXPECT_EQ(ObjectToCsvLine(loaded.GetPartRecord(i)), ObjectToCsvLine(List().GetPartRecord(i)));
    }
}

TEST_P(SampleBuild, PartFilesInTheSearchTreeServeExactlyTheirFootprints) {
    std::set<std::string> present;
    // Takes each seventh component until three different names are found or the list ends. The set
    // swallows repeated footprints, so more than three components may be looked at.
    for (std::size_t i = 0; i < expected.size() && present.size() < 3; i += 7) {
        present.insert(Legal(expected[i].pattern));
    }
    const std::string root = home / "parts";
    int depth = 0;
    for (const std::string& name : present) {
        // Each file lies two levels down in a branch of its own, so the search has to go into
        // several folders and deeper than one level.
        const std::string folder = root + "/level" + std::to_string(depth++) + "/deeper";
        std::filesystem::create_directories(folder);
        WriteFileText(folder + "/" + name + ".prt", "part");
    }
    settings.FPartLibSearchPathList = {root};
    settings.FRecurseDirs = true;
    PrepareGlobalPlacementList(build, false);
    for (const TPartPlacementObject& record : List()) {
        SCOPED_TRACE(record.Des);
        const bool found = present.contains(record.PartName);
        // Works in both directions: a footprint with a file must not be automatic, and one without
        // must not pick up the file of another.
        EXPECT_EQ(record.AutoPart, !found);
        if (found) {
            EXPECT_TRUE(FileExists(record.ActualPart)) << record.ActualPart;
            // The whole file name has to agree, so a file whose name merely contains the footprint
            // would not do.
            EXPECT_EQ(std::filesystem::path(record.ActualPart).filename(), record.PartName + ".prt");
        }
    }
}

// With true the origin is not taken off the positions, and neither the file search nor the
// outlines are run. Names are still formed, and AutoPart stays false because nothing has been
// looked for.
TEST_P(SampleBuild, ALightBuildKeepsAbsolutePositionsWithoutFilesOrOutlines) {
    PrepareGlobalPlacementList(build, true);
    ASSERT_EQ(List().Count(), GetParam().components);
    for (int i = 0; i < List().Count(); ++i) {
        const TPartPlacementObject& record = List().GetPartRecord(i);
        EXPECT_EQ(record.X, expected[i].x);
        EXPECT_EQ(record.Y, expected[i].y);
        EXPECT_EQ(record.PartName, Legal(expected[i].pattern));
        EXPECT_TRUE(record.ActualPart.empty());
        EXPECT_FALSE(record.AutoPart);
        EXPECT_TRUE(record.OutlineList.empty());
    }
}

TEST_P(SampleBuild, EveryAutomaticPartWithMembersHasAClosedOutline) {
    PrepareGlobalPlacementList(build, false);
    int fromOverlay = 0;
    for (int i = 0; i < List().Count(); ++i) {
        const TPartPlacementObject& record = List().GetPartRecord(i);
        SCOPED_TRACE(record.Des);
        // An equality, so it also fails for an outline on a component that has no members.
        EXPECT_EQ(record.OutlineList.empty(), !expected[i].hasMembers);
        if (record.OutlineList.empty()) {
            continue;
        }
        // The shapes are made from a copy, so the checks below still see the outline as the build
        // left it.
        TBoardOutlineObjectList copy = record.OutlineList;
        EXPECT_TRUE(MakeIdfShapes(copy, 1.0));
        const IPCB_Component& component = *record.fComp;
        // Chosen by the side the component lies on, since its overlay drawing is on the same side.
        const TV7_Layer overlay =
            component.GetState_V7Layer() == SignalLayer(1) ? TV7_Layer(eV6_TopOverlay) : TV7_Layer(eV6_BottomOverlay);
        // A closed overlay drawing must be the source of the outline, so its ends have to agree.
        // Otherwise the rectangle round the members is used, which has four sides.
        if (IsComponentOutlineClosed(record.fComp, overlay)) {
            ++fromOverlay;
            EXPECT_TRUE(MeetsEnds(record.OutlineList, component, EndsOnLayer(record.fComp, overlay)));
        } else {
            EXPECT_EQ(record.OutlineList.Count(), 4);
        }
    }
    // Keeps the branch above from going untested unnoticed: one sample must have closed overlays
    // and the other must have none.
    EXPECT_EQ(fromOverlay > 0, GetParam().closedOverlays);
}

// The file name cannot be used, as test names may not contain "-" or ".". Every sample but the
// first is called Programmer, so a third one needs a name of its own here, since names within a
// suite must differ.
std::string SampleName(const testing::TestParamInfo<Sample>& sample) {
    return sample.param.name == "usb-hub.json" ? "UsbHub" : "Programmer";
}

// The counts belong to the sample files and have to change with them: 37 of 94 components are on
// top in the first, 62 of 63 in the second.
INSTANTIATE_TEST_SUITE_P(Samples, SampleBuild,
                         testing::Values(Sample{"usb-hub.json", 94, 37, false},
                                         Sample{"programmer.json", 63, 62, true}),
                         SampleName);

}  // namespace
}  // namespace quorvel::test
