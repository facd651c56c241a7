// Whatever the names on the board hold, the build writes, copies and removes only in its own folders.
#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "base/files.h"
#include "placement/build/prepare.h"
#include "placement/build/rigidflex/rigid_flex.h"
#include "tests/placement/build/build_fixture.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

// Joined to a folder unchanged, several of these would lead out of it or into a subfolder. The
// empty name and the drive form test other ways of building a path.
const std::vector<std::string> kHostileNames = {"../x", "a/b", "C:", "", "..", "../../escape", "x|../y"};

/// Every file below the folder with its contents, and every folder.
std::map<std::string, std::string> Snapshot(const std::string& root) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // A folder has no contents to read, so a fixed mark stands for it and new folders show up
        // in the comparison too.
        entries[entry.path().string()] = entry.is_directory() ? "<dir>" : ReadFileText(entry.path().string());
    }
    return entries;
}

class KnownFolders : public PlacementBuildTest {
protected:
    void SetUp() override {
        fs::create_directories(work + "/asm");
        // The bait lies where the names would lead. From work/asm, "../x" with ".prt" is
        // work/x.prt and "../../escape" is escape.prt in the home folder, so writing over or
        // removing either shows in the snapshots.
        for (const std::string& bait :
             {home / "x.prt", home / "x.step", work + "/x.prt", work + "/a/b.prt", home / "escape.prt"}) {
            // The folder has to exist before the write, and work/a is made by nothing else here.
            fs::create_directories(fs::path(bait).parent_path());
            WriteFileText(bait, "bait");
        }
        WriteFileText(work + "/board.json", R"({"kind": "board"})");
        Open(work + "/board.json");
        standin::ProjectDocument& sheet = workspace.FocusNewProject("p.PrjPcb").AddDocument("Top.SchDoc");
        int number = 0;
        for (const std::string& name : kHostileNames) {
            const std::string designator = "U" + std::to_string(++number);
            // Steps of 300 mils keep the cutouts apart, since each is 100 mils wide: the first
            // spans 300 to 400, the second 600 to 700.
            const TCoordPoint at{Mils(300) * number, Mils(300)};
            const auto component = AddComponent(board, designator, at, number % 2 ? eV6_TopLayer : eV6_BottomLayer, 0.0,
                                                name.empty() ? "EMPTY" : name);
            component->Edit().libReference = name;
            component->Edit().defaultModel = name;
            // Ties the component to the sheet part P1, P2 and so on added below, whose Solid_Model
            // parameter carries the same name.
            component->Edit().sourceUniqueId = "\\P" + std::to_string(number);
            component->CommentText().Edit().text = name;
            AddBody(component, eV6_Mechanical1,
                    RectangleRing(at.X - Mils(10), at.Y - Mils(5), at.X + Mils(10), at.Y + Mils(5)),
                    {.type = e3DModelType_Generic, .fileName = name + ".step", .file = {'S', 'T', 'E', 'P'}});
            component->SetState_Selected(true);
            sheet.AddPart("P" + std::to_string(number), designator).AddParameter("Solid_Model", name);
            // Each name also gets a cutout of its own, which is why the test expects as many board
            // stacks as there are names.
            AddBoardCutout(board, RectangleRing(at.X, 0, at.X + Mils(100), Mils(100)), name, "Rigid");
        }
        SetStack(board, {{eV6_TopLayer, eCore, Mils(20)}, {eV6_BottomLayer}}, eLayerStackCustom);
        AddSubstack(board, "Rigid", false, {eV6_TopLayer, eV6_BottomLayer});
        AddSubstack(board, "Flexy", true, {eV6_BottomLayer});
        // The replacement names lead outside as well, so a looked-up name is tested like a direct
        // one. EMPTY is the package name given to the component whose own name is empty.
        SaveLines(work + "/xref.txt", {"../x=../x", "a/b=a/b", "C:=C:", "..=..|..", "EMPTY=../../escape"});
        settings.FPartXrefFilename = work + "/xref.txt";
        settings.FLibPartExt = ".prt";
        settings.FAssemblyExt = ".asm";
        settings.FPartLibSearchPathList = {work + "/parts"};
        settings.fCreatePartsFromEmbeddedStepModels = true;
        settings.fStepPartFolder = work + "/steps/";
        settings.fCreateRigidFlexAssembly = true;
        names.fAutoPartsFolder = work + "/auto/";
        names.FPcbAssemblyPath = work + "/asm/";
        names.FPcbAssemblyFileName = work + "/asm/Board.asm";
        names.FBoardPartFileName = work + "/asm/Board.prt";
        reports.FProductName = "Quorvel Test";
        store.SetStringInRegistry("SelectedSchParameters", "Solid_Model");
    }

    const std::string work = home / "work";
};

TEST_F(KnownFolders, NothingIsWrittenCopiedOrRemovedElsewhere) {
    const std::map<std::string, std::string> before = Snapshot(home.Path());
    // Six selection rules with two modes make twelve runs in the same folders, so later runs also
    // meet the files that earlier ones left.
    for (int rule = 0; rule <= 5; ++rule) {
        for (const bool idf : {false, true}) {
            settings.FPartSelectionIndex = rule;
            settings.FIdf = idf;
            settings.FPdmSupport = idf;
            PrepareGlobalPlacementList(build, false);
            CopyPartsForPdmSupport(build);
        }
    }
    BoardStacks stacks;
    PopulateRigidFlexBoardStacks({context, settings, names, stacks, reports});
    // Without this count the loop below would pass on an empty list.
    ASSERT_EQ(stacks.fRigidFlexBoardStacks.Count(), static_cast<int>(kHostileNames.size()));
    for (const TMultiLayerObjectList& stack : stacks.fRigidFlexBoardStacks) {
        EXPECT_EQ(fs::path(stack.fMultiLayerPartAssemblyName).parent_path(), fs::path(work + "/asm")) << stack.fName;
        // This name must be a bare file name, with an empty parent path. A name such as "../x.asm"
        // would have ".." as its parent.
        EXPECT_EQ(fs::path(stack.fRigidFlexAssemblyName).parent_path(), fs::path()) << stack.fName;
    }

    // The trailing slashes matter to the prefix test below: "work/auto/" does not match a
    // neighbour such as "work/auto2".
    const std::vector<std::string> known = {work + "/auto/", work + "/steps/", home / "Quorvel_Test/",
                                            work + "/asm/ProjectParts/"};
    for (const auto& [path, contents] : Snapshot(home.Path())) {
        const auto old = before.find(path);
        // Entries that are the same as before are skipped, so the bait itself needs no exception
        // and only new or changed paths are judged.
        if (old != before.end() && old->second == contents) {
            continue;
        }
        // The slash added to the path lets a known folder match itself, since the snapshot lists
        // it without one.
        const bool inKnown =
            path == home / "settings.conf" ||
            std::ranges::any_of(known, [&](const std::string& folder) { return (path + "/").starts_with(folder); });
        EXPECT_TRUE(inKnown) << path;
    }
    // A removed entry is missing from the second snapshot, so only a walk over the first can find
    // it.
    for (const auto& [path, contents] : before) {
        EXPECT_TRUE(fs::exists(path)) << path;
    }
    // An empty placement list would have given the build no names to work with, and the checks
    // above would prove little.
    EXPECT_FALSE(List().empty());
}

}  // namespace
}  // namespace quorvel::test
