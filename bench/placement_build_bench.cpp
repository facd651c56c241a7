/*
 * Times PrepareGlobalPlacementList on two kinds of input. PlacementListBuild gives it drawn
 * components, a cross-reference file and part files on disk; SchematicPartData gives it a project
 * with sheets, part parameters and variants, and adds the designator lists of each variant
 * afterwards. Both create a BuildState for a new board first, then fill the board, the settings
 * and the store inside StartCold's callback. The result is read from the placement member and
 * checked while the timer is paused.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <filesystem>

#include "base/files.h"
#include "bench/start_cold.h"
#include "board3d/board_context.h"
#include "board3d/output_names.h"
#include "placement/build/placement_build.h"
#include "placement/build/prepare.h"
#include "placement/build/schematic/variants.h"
#include "shell/settings/settings_store.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using test::Mils;

/// The form's state for one build, with the editor's settings store.
struct BuildState {
    // The context holds a pointer to this object's own store, so a BuildState must not be copied
    // or moved: the copy would still point to the store of the first.
    explicit BuildState(const BoardPtr& board) : context{.FBoard = board, .FReg = &store} {}

    const TGetInfoFromRegistry store{kAppKey};
    BoardContext context;
    Board3DSettings settings;
    OutputNames names;
    Board3DReports reports;
    PlacementState placement;
    // Must stay below the members that its initialiser uses. The benchmarks change settings after
    // construction and read placement after the build, so it has to work on these members
    // themselves and not on copies.
    PlacementBuild build{context, settings, names, reports, placement, 600000.0};
};

/// `count` components, four to a footprint, each with a closed square on its overlay; every tenth shares the
/// source unique id of the one before. The first half is ticked on the panel, the rest selected.
void DrawComponents(const BoardPtr& board, const TGetInfoFromRegistry& store, int count) {
    constexpr int kPerRow = 100;
    const TCoord pitch = Mils(200);
    TStringList ticked;
    for (int i = 0; i < count; ++i) {
        const TCoordPoint at{pitch * (1 + i % kPerRow), pitch * (1 + i / kPerRow)};
        // The first designators are R0, C1, U2, L3 and R4. Components 0 to 3 share FP0 and stand
        // at 0, 90, 180 and 270 degrees, so a footprint occurs in four rotations.
        const std::string designator = fmt::format("{}{}", "RCUL"[i % 4], i);
        const auto component = test::AddComponent(board, designator, at, i % 3 == 0 ? eV6_BottomLayer : eV6_TopLayer,
                                                  90.0 * (i % 4), fmt::format("FP{}", i / 4));
        // Component 8 gets \S8\P8 and component 9 gets \S9\P8: the P segment repeats while the S
        // segment differs.
        component->Edit().sourceUniqueId = fmt::format("\\S{}\\P{}", i % 10, i % 10 == 9 ? i - 1 : i);
        const TV7_Layer overlay = i % 3 == 0 ? eV6_BottomOverlay : eV6_TopOverlay;
        test::AddTrackLoop(component, overlay,
                           test::RectangleRing(at.X - Mils(40), at.Y - Mils(20), at.X + Mils(40), at.Y + Mils(20)),
                           Mils(5));
        test::AddPad(component, eV6_TopLayer, at, Mils(30), Mils(30));
        // Of 2000 components, 0 to 999 are ticked and 1000 to 1999 selected; PlacementListBuild
        // expects both halves in the finished list.
        if (i < count / 2) {
            ticked.Add(designator);
        } else {
            component->SetState_Selected(true);
        }
    }
    store.SetStringInRegistry("CheckedComponentsOnPanel", ToCommaText(ticked));
}

/// A cross-reference line for each footprint, and part files for every other one in a tree of folders.
void WriteParts(BuildState& form, const std::string& folder, int count) {
    TStringList xref;
    for (int footprint = 0; footprint < count / 4; ++footprint) {
        xref.Add(fmt::format("FP{0}=part{0}|Default", footprint));
        if (footprint % 2 == 0) {
            // Footprint 6 goes to parts/g6/h1/part6.prt. The files lie two levels below the search
            // path, which is why FRecurseDirs is set further down.
            const std::string below = fmt::format("{}/parts/g{}/h{}", folder, footprint % 7, footprint % 5);
            fs::create_directories(below);
            WriteFileText(fmt::format("{}/part{}.prt", below, footprint), "part");
        }
    }
    SaveLines(folder + "/xref.txt", xref);
    form.settings.FPartSelectionIndex = 1;
    form.settings.FPartXrefFilename = folder + "/xref.txt";
    form.settings.FUseFootprintXref = true;
    form.settings.FPartLibSearchPathList = {folder + "/parts"};
    form.settings.FRecurseDirs = true;
    form.settings.FLibPartExt = ".prt";
    form.settings.FAssemblyExt = ".asm";
    form.names.fAutoPartsFolder = folder + "/auto/";
}

void PlacementListBuild(benchmark::State& state) {
    test::TestEditor editor;
    editor.journal = {};
    const int count = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        const test::TempFolder folder;
        const auto board = editor.server.NewBoard();
        BuildState form(board);
        StartCold(state, [&] {
            DrawComponents(board, form.store, count);
            WriteParts(form, folder.Path(), count);
        });
        PrepareGlobalPlacementList(form.build, false);

        state.PauseTiming();
        const TPartPlacementObjectList& list = form.placement.FPartPlacementList;
        // With the records in drawing order, record 0 has FP0, whose part0.prt exists, and record
        // 4 has FP1, for which no file was written; of these two, only record 4 may be an
        // AutoPart. The last record must have an outline.
        if (list.Count() != count || list.GetPartRecord(0).AutoPart || !list.GetPartRecord(4).AutoPart ||
            list.GetPartRecord(count - 1).OutlineList.empty()) {
            state.SkipWithError("The list was not built");
        }
        editor.server.CloseBoard(board);
        state.ResumeTiming();
    }
}
BENCHMARK(PlacementListBuild)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

/// Ten sheets, each with a sheet symbol on the first and a tenth of the parts, which carry a part name and a part
/// number that ten share; two variants leave a twentieth each unfitted.
void DrawProject(test::TestEditor& editor, const BoardPtr& board, int count) {
    standin::Project& project = editor.workspace.FocusNewProject("Bench.PrjPcb");
    std::vector<standin::ProjectDocument*> sheets;
    for (int sheet = 0; sheet < 10; ++sheet) {
        // The address is kept while more documents are added, so AddDocument must return
        // references that stay valid. The same goes for AddVariant, as the first variant is used
        // after the second is added.
        sheets.push_back(&project.AddDocument(fmt::format("Sheet{}.SchDoc", sheet)));
        sheets.front()->AddSheetSymbol(fmt::format("S{}", sheet), fmt::format("Sheet{}.SchDoc", sheet));
    }
    standin::Variant& first = project.AddVariant("First");
    standin::Variant& second = project.AddVariant("Second");
    for (int i = 0; i < count; ++i) {
        const std::string designator = fmt::format("R{}", i);
        sheets[i % 10]
            ->AddPart(fmt::format("P{}", i), designator)
            .AddParameter("Solid_Model", fmt::format("PART-{}", i / 4))
            .AddParameter("Default", "Short")
            .AddParameter("PN", fmt::format("pn-{}", i / 10));
        const auto component =
            test::AddComponent(board, designator, {Mils(i), 0}, eV6_TopLayer, 0.0, fmt::format("FP{}", i / 4));
        // Component 23 gets \S3\P23, which matches sheet symbol S3 and part P23 added for the same
        // index.
        component->Edit().sourceUniqueId = fmt::format("\\S{}\\P{}", i % 10, i);
        component->SetState_Selected(true);
        // Of 2000 parts, First leaves out 3, 23, 43 and so on, and Second 13, 33, 53 and so on: a
        // hundred each, with none in both.
        if (i % 20 == 3) {
            first.AddVariation(eVariation_NotFitted, designator);
        } else if (i % 20 == 13) {
            second.AddVariation(eVariation_NotFitted, designator);
        }
    }
}

void SchematicPartData(benchmark::State& state) {
    test::TestEditor editor;
    editor.journal = {};
    const int count = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        const auto board = editor.server.NewBoard();
        BuildState form(board);
        StartCold(state, [&] {
            DrawProject(editor, board, count);
            form.settings.FPartSelectionIndex = 5;
            form.settings.FPdmSupport = true;
            form.store.SetStringInRegistry("SelectedSchParameters", "PN|Solid_Model");
        });
        PrepareGlobalPlacementList(form.build, true);
        // The variants come after the preparation because their designator lists are added to the
        // records that it has made.
        for (const ProjectVariantPtr& variant :
             {editor.workspace.Focused().variants[0], editor.workspace.Focused().variants[1]}) {
            TStringList notFitted;
            for (int index = 0; index < variant->DM_VariationCount(); ++index) {
                notFitted.Add(variant->DM_Variations(index)->DM_PhysicalDesignator());
            }
            AddDeslistsToPlaceListForVariant(form.build, variant->DM_Description(), notFitted);
            AddDeslistsToPlaceListForVariantByParameter(form.build, variant->DM_Description(), notFitted);
        }

        state.PauseTiming();
        const TPartPlacementObjectList& list = form.placement.FPartPlacementList;
        // The PART- prefix occurs only in the Solid_Model values, so it shows that the part name
        // came from that parameter: PART-499 for the last of 2000 parts. Record 0 must hold one
        // list for each of the two variants.
        if (list.Count() != count || list.GetPartRecord(count - 1).PartName.rfind("PART-", 0) != 0 ||
            list.GetPartRecord(0).SchParams.empty() || list.GetPartRecord(0).fVariantDesLists.Count() != 2) {
            state.SkipWithError("The schematic data was not read");
        }
        editor.server.CloseBoard(board);
        state.ResumeTiming();
    }
}
BENCHMARK(SchematicPartData)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
