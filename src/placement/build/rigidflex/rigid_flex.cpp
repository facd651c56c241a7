/*
 * Gives the regions of a rigid-flex board their own layer stacks, copied from the master stack
 * whose name the region's layer stack carries. PopulateRigidFlexBoardStacks drives the sequence
 * over the shared fRigidFlexBoardStacks: regions become stacks, names are checked, cut-outs are
 * divided among the profiles, outlines are cleaned, and then names and offsets are applied.
 * Profiles and cut-outs stay in board coordinates until NameStack, which moves both by the same
 * amount. Problems are written to the report lists and the build carries on with what it has.
 */
#include "placement/build/rigidflex/rigid_flex.h"

#include <set>

#include "base/paths.h"
#include "base/text/text.h"
#include "board/access/gather.h"
#include "board/capture/contours.h"
#include "board/outline/cutouts.h"
#include "board3d/features/feature_state.h"
#include "board3d/prepare/export_preparation.h"
#include "geometry/arcs/fitting.h"
#include "geometry/assembly/shapes.h"
#include "geometry/clipping/element_shapes.h"
#include "geometry/list/deletion.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"
#include "host/pcb/pcb.h"
#include "layerstack/flex/master_stack.h"
#include "layerstack/model/stack.h"
#include "layerstack/model/stack_shaping.h"
#include "shell/file_names.h"

namespace quorvel {
namespace {

constexpr double kDefaultBodyHeight = 100000.0;
constexpr TColor kRegionColour = 0xFF0000;

/// The file-name form of each region's name; a second region of one name gets "_1" and so on.
TStringList RegionFileNames(const List<TMultiLayerObjectList>& stacks) {
    // The result runs parallel to `stacks`, so a name is found by its stack's index. Comparison
    // ignores case while the spelling is kept: "Flex", "FLEX", "Flex" give "Flex", "FLEX_1",
    // "Flex_2", the third finding "FLEX_1" already taken.
    TStringList names;
    std::set<std::string> taken;
    for (const TMultiLayerObjectList& stack : stacks) {
        const std::string safe = SafeFileName(stack.fName);
        std::string name = safe;
        for (int suffix = 1; taken.contains(UpperCase(name)); ++suffix) {
            name = safe + "_" + std::to_string(suffix);
        }
        taken.insert(UpperCase(name));
        names.Add(name);
    }
    return names;
}

void CleanProfile(TBoardOutlineObjectList& profile, TStringList& status) {
    const std::string name = profile.fListName.str();
    // Works from fine to coarse, with tolerances of 100 and 1000 and then 4000 and 5000, so that
    // small gaps are settled before larger ones are bridged. A failed pass adds a status line and
    // the next one still runs. Arcs are fitted last, to the outline the closing passes leave.
    DeleteZeroLengthLines(profile, 100.0);
    if (!MakeShape(profile, 1000.0)) {
        status.Add("Failed to close smaller gaps for : " + name);
    }
    DeleteZeroLengthLines(profile, 4000.0);
    if (!MakeShape(profile, 5000.0)) {
        status.Add("Failed to close medium gaps for : " + name);
    }
    if (!LinesToArcs(profile, 1000.0)) {
        status.Add("Lines to arcs failed for board shape : " + name);
    }
}

void NameStack(const RigidFlexBuild& build, const std::string& name, TMultiLayerObjectList& stack) {
    const IPCB_Board& board = *build.context.FBoard;
    const Point offset{static_cast<double>(-board.GetState_XOrigin()), static_cast<double>(-board.GetState_YOrigin())};
    const std::string& folder = build.names.FPcbAssemblyPath;
    const std::string& assemblyExt = build.settings.FAssemblyExt;
    // The offset is added to whatever the profile holds, so this function must run once for a
    // stack; a second call would shift it again.
    AddOffsetToList(stack.fPcbProfile, offset);
    stack.fPcbProfile.fOffSet = 0.0;
    // A profile without a height, as when the stack's extrusion thickness was 0, would have
    // nothing to extrude, so it gets the default.
    if (stack.fPcbProfile.fBodyHeight == 0.0) {
        stack.fPcbProfile.fBodyHeight = kDefaultBodyHeight;
    }
    stack.fPcbProfile.fReverseExtrudeDir = true;
    stack.fPcbProfile.fRigidFlexPartName = folder + name + assemblyExt;
    stack.fPcbProfile.fColour = kRegionColour;
    stack.fMultiLayerPartAssemblyName = folder + name + "_" + "BoardOutline" + assemblyExt;
    // Unlike the two names above, this one carries no folder. For the region "Flex" the file names
    // begin "Flex", "Flex_BoardOutline" and "Flex_Assembly", each followed by the assembly
    // extension.
    stack.fRigidFlexAssemblyName = name + "_Assembly" + assemblyExt;
    stack.fStackUp = suCustom;
    AddOffsetToListsInObjectList(stack.fPcbCutOuts, offset);
}

}  // namespace

void PopulateRigidFlexBoardStacks(const RigidFlexBuild& build) {
    List<TMultiLayerObjectList>& stacks = build.stacks.fRigidFlexBoardStacks;
    stacks.Clear();
    RigidFlexBoardOutlineRegionsToStackList(build, build.context.FBoard);
    // The result is not used: bad names are reported and the build continues, and RegionFileNames
    // keeps the outline and assembly files of equally named regions apart.
    CheckRigidFlexRegionNames(build);
    // Comes before the cleaning and the offset, because the cut-outs are read in board coordinates
    // and have to be compared with profiles in the same frame.
    RigidFlexCutOutRegionsToStackList(build);
    for (TMultiLayerObjectList& stack : stacks) {
        stack.fCommonCopperThickness = build.settings.FCopperThickness;
        CleanProfile(stack.fPcbProfile, build.reports.FStatusReportList);
    }
    const TStringList fileNames = RegionFileNames(stacks);
    for (int index = 0; index < stacks.Count(); ++index) {
        NameStack(build, fileNames[index], stacks[index]);
    }
    if (!build.settings.FMultiLayerMode) {
        for (int index = 0; index < stacks.Count(); ++index) {
            SetUpForTopAndBottomMode(stacks[index],
                                     build.names.FPcbAssemblyPath + fileNames[index] + build.settings.FLibPartExt);
        }
    }
}

void RigidFlexBoardOutlineRegionsToStackList(const RigidFlexBuild& build, const BoardPtr& aBoard) {
    PrimitiveList regions;
    GetBoardRegionsWithLayerStack(aBoard, regions);
    // The master stacks are loaded when there is a region to serve and they have not been read
    // yet; stacks already present are reused.
    if (!regions.empty() && !build.stacks.fStacks) {
        PopulateMultiLayerObjectList(build.context, build.settings, build.stacks, build.reports);
    }
    const std::string partBase = ChangeFileExt(build.names.FBoardPartFileName, "");
    for (const auto& region : ObjectsAs<IPCB_BoardRegion>(regions)) {
        const LayerStackPtr layerStack = region->LayerStack();
        if (!layerStack) {
            continue;
        }
        TBoardOutlineObjectList outline;
        AddRegionToOutlineList(*region, outline);
        outline.fListName = region->GetState_Name();
        outline.fLayerName = layerStack->GetState_Name();
        // fStacks can still be null if loading gave nothing. That is handled like an unknown name,
        // with an error line for the region.
        TMultiLayerObjectList* master =
            build.stacks.fStacks ? GetStackByName(*build.stacks.fStacks, outline.fLayerName) : nullptr;
        if (!master) {
            build.reports.FErrorReportList.Add("No layer stack " + outline.fLayerName.str() +
                                               " for board region : " + outline.fListName.str());
            continue;
        }
        build.stacks.fRigidFlexBoardStacks.Add({});
        // The reference is taken after Add, which may move the list's elements, and is used within
        // this pass of the loop. `master` points into the other list, so Add does not disturb it.
        TMultiLayerObjectList& added = build.stacks.fRigidFlexBoardStacks.Last();
        added = *master;
        added.fBoard = build.context.FBoard;
        added.fName = region->GetState_Name();
        // The copy brought the master's profile along; it is emptied so that the region's outline
        // does not join it.
        added.fPcbProfile.Clear();
        AddFromList(added.fPcbProfile, outline);
        added.fPcbProfile.fBodyHeight = added.fBoardThickessForExtrusion;
        AssignLayerPartNames(added, partBase + SafeFileName(added.fName), build.settings.FLibPartExt);
    }
}

bool CheckRigidFlexRegionNames(const RigidFlexBuild& build) {
    const List<TMultiLayerObjectList>& stacks = build.stacks.fRigidFlexBoardStacks;
    if (stacks.empty()) {
        return false;
    }
    bool unique = true;
    std::set<std::string> seen;
    for (const TMultiLayerObjectList& stack : stacks) {
        // An insert that adds nothing means the name was seen before. The loop stops at the first
        // repeat, so one duplicate is named even if there are more.
        if (!seen.insert(UpperCase(stack.fName)).second) {
            build.reports.FErrorReportList.Add("Board region name not unique : " + stack.fName);
            unique = false;
            break;
        }
    }
    // Looks for the letters anywhere in the name, so "Flexible tail" counts. One such region is
    // enough.
    const bool flex = std::ranges::any_of(stacks, [](const TMultiLayerObjectList& stack) {
        return UpperCase(stack.fName).find("FLEX") != std::string::npos;
    });
    if (!unique) {
        build.reports.FErrorReportList.Add("Rigid/Flex Board Region names are not unique");
    }
    if (!flex) {
        build.reports.FErrorReportList.Add("No Board Region names contains the word Flex");
    }
    return unique && flex;
}

void RigidFlexCutOutRegionsToStackList(const RigidFlexBuild& build) {
    TShapeList cutOuts;
    GetNamedBoardCutoutShapes(build.context.FBoard, cutOuts);
    for (TMultiLayerObjectList& stack : build.stacks.fRigidFlexBoardStacks) {
        TShapeList parts;
        // Each stack is offered the full set of cut-outs, so a cut-out that crosses a border
        // between regions can leave a piece in more than one of them.
        AssignRigidFlexCutOutsToBoards(stack.fPcbProfile, cutOuts, parts, build.reports);
        for (TBoardOutlineObjectList& part : parts) {
            stack.fPcbCutOuts.Add(std::move(part));
        }
    }
}

void AssignRigidFlexCutOutsToBoards(const TBoardOutlineObjectList& aBoardOutline, const TShapeList& aCutOutLists,
                                    TShapeList& Lists, Board3DReports& reports) {
    ErrorLineSink sink(reports, "Rigid-flex cut-outs : ");
    ProcessRigidFlexPcbElements(aBoardOutline, aCutOutLists, Lists, sink);
}

}  // namespace quorvel
