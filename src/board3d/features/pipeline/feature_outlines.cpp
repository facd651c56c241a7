/*
 * Turns one feature of one slot side into shape lists ready to extrude, and makes single lists for
 * the gap check. The slot side gives a layer and a thickness, the action picks the reader, and the
 * new lists go to the end of the caller's. The first new list then gets its properties in two
 * passes: the common ones set the name, and the pass by kind reads that name and overrides some
 * values. The rigid-flex cut goes by the same name, so it comes last. The gap check takes a
 * separate path, with properties from the action's data instead of from a slot.
 */
#include "board3d/features/pipeline/feature_outlines.h"

#include <optional>
#include <string>

#include "base/text/number_text.h"
#include "base/text/text.h"
#include "board/coordinates.h"
#include "board/layers/feature_switches.h"
#include "board/layers/group_names.h"
#include "board3d/features/boardclip/board_clipping.h"
#include "board3d/features/checkboard/check_board.h"
#include "board3d/features/clipping/clipper_road.h"
#include "board3d/features/clipping/host_pours.h"
#include "board3d/features/mask/solder_mask_sheet.h"
#include "board3d/features/pipeline/action_data.h"
#include "board3d/features/planes/plane_outlines.h"
#include "board3d/features/reading.h"
#include "board3d/readers/copper/pads.h"
#include "board3d/readers/copper/vias.h"
#include "board3d/readers/holes/rigid_flex_filter.h"
#include "geometry/list/list_transforms.h"
#include "layerstack/model/stack_measures.h"
#include "outlining/outliner/outliner.h"
#include "outlining/outliner/temporary_board.h"
#include "shell/messages/boxes.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

/// What pads and vias are raised by above the copper, so that they show through it.
constexpr double kRaisedPadHeight = 5000.0;

// The layer that the shapes are read from, which need not be the conductor's own, and the
// conductor's thickness in editor units.
struct SideLayer {
    TV7_Layer layer;
    double thickness = 0.0;
};

// The switches are tried in order: silkscreen, mask, assembly. With none of them set the
// conductor's own layer stays. An upper side with SilkScreen set gives eV6_TopOverlay whatever
// layer the slot names.
std::optional<SideLayer> ChooseSideLayer(const FeatureState& state, const TMultiLayerObject& slot,
                                         const FeatureSwitches& switches, bool upper) {
    const SlotSide& side = slot.Side(upper);
    if (!side.HasConductor) {
        return std::nullopt;
    }
    TV7_Layer layer = side.Layer;
    if (switches.SilkScreen || switches.SilkScreenText) {
        layer = upper ? eV6_TopOverlay : eV6_BottomOverlay;
    } else if (switches.SolderMask) {
        // The mask starts from the signal layer of its side; callers turn the shapes found there
        // into the sheet afterwards.
        layer = upper ? eV6_TopLayer : eV6_BottomLayer;
    } else if (switches.AssemblyLayerGraphics || switches.AssemblyLayerText) {
        layer = upper ? state.settings.fTopAssemblyLayer : state.settings.fBottomAssemblyLayer;
    }
    // The thickness stays that of the conductor even when the layer was swapped, because
    // silkscreen is later placed on top of this copper.
    return SideLayer{layer, ScaleValueToPcbUnits(*state.stacks.fMultiLayerObjectList, side.Thickness)};
}

// Picks the reader for an action. The `lists` argument is only added to, so the caller can tell
// the new lists by the count it took before.
bool Dispatch(FeatureState& state, int index, TOutliningAction action, bool upper, bool verify, bool relative,
              TV7_Layer layer, TShapeList& lists) {
    // Fetched for every action, also for those that do not use the name, so `index` must be a slot
    // of the stack and the stack must have been read.
    const std::string& featureName = state.stacks.fMultiLayerObjectList->GetLayerRecord(index).fLayerObjectFeatureName;
    switch (action) {
    case olPLANES: return GetSplitPlaneOutlineLists(state, layer, upper, relative, verify, index, lists);
    case olPOLYGONS: return GetPolygonsFromPcb(state, layer, relative, lists);
    case olSOLDERMASKPOLYGONS: return false;
    default:
        if (state.settings.fUsePolygonClipping) {
            return GetOutlineListsUsingPolygonClipper(state, action, upper, verify, relative, lists, layer);
        }
        return GetOutlineListsUsingVudedoPolygons(state, featureName, layer, action, upper, relative, verify, lists);
    }
}

// Must run before SetPropertiesOfKind, which recognises the kind by the list name set here and
// replaces the height, offset and colour where the kind needs others.
void SetCommonProperties(FeatureState& state, const SlotSide& side, bool upper, const std::string& word,
                         double thickness, TBoardOutlineObjectList& first) {
    first.fOpacity = 1.0;
    first.fListName = BuildBossName(upper, word);
    first.fTop = upper;
    first.fBodyHeight = thickness;
    const std::string name = UpperCase(first.fListName);
    // Combined conductors are not raised: pads, vias and tracks then share one group, whose first
    // list carries one height for them all. Otherwise copper of 14000 units gives pads a height of
    // 14000 + 5000 = 19000.
    if ((ContainsText(name, "PADS") || ContainsText(name, "VIAS")) && state.settings.fRaisePinAndViaPads &&
        !state.settings.fCombineConductorFeatures) {
        first.fBodyHeight += kRaisedPadHeight;
        state.reports.FStatusReportList.Add(std::string(first.fListName) +
                                            " raised copper height : " + FloatToStr(first.fBodyHeight));
    }
    first.fOffSet = 0.0;
    first.fExtrudeSingleDir = true;
    first.fReverseExtrudeDir = false;
    first.fColour = state.colours.fCopperColour;
    first.fParameterValue = word;
    first.fLayerName = side.Name;
    // For an action without a branch in SetPropertiesOfKind, such as tracks, this attribute name
    // is the final one.
    first.fAttributeName = std::string(first.fListName) + "_Attribute";
}

/// Silkscreen stands on the mask, and the mask on the copper.
void SetPropertiesOfKind(const FeatureState& state, double thickness, TBoardOutlineObjectList& first) {
    const std::string name = UpperCase(first.fListName);
    const std::string side = first.fTop ? "Top" : "Bottom";
    const double mask = first.fTop ? state.thicknesses.fTopSolderMaskThicknessInPcbUnits
                                   : state.thicknesses.fBottomSolderMaskThicknessInPcbUnits;
    // Shared by silkscreen and mask. Silkscreen has no thickness of its own here and takes that of
    // the mask on its side. The attribute is the side and the boss name, as in
    // "TopSilkScreenBoss".
    const auto onMask = [&](const char* boss, TColor colour) {
        first.fBodyHeight = mask;
        first.fColour = colour;
        first.fMergeExtrusion = false;
        first.fAttributeName = side + boss;
    };
    // The longer word has to be tested first: a name with SILKSCREENTEXT also contains SILKSCREEN,
    // so in the other order text would be named as graphics.
    if (ContainsText(name, "SILKSCREENTEXT")) {
        onMask("SilkScreenTextBoss", state.colours.fOverlayColour);
        // Copper of 14000 units under a mask of 8000 puts the text at an offset of 22000.
        first.fOffSet = thickness + mask;
    } else if (ContainsText(name, "SILKSCREEN")) {
        onMask("SilkScreenBoss", state.colours.fOverlayColour);
        first.fOffSet = thickness + mask;
    } else if (ContainsText(name, "SOLDERMASK")) {
        onMask("SolderMaskBoss", state.colours.fSolderMaskColour);
        first.fOffSet = state.thicknesses.fCopperThickessInPcbUnits;
        first.fOpacity = state.colours.fSolderMaskOpacity;
    } else if (ContainsText(name, "ASSEMBLY")) {
        // Assembly items keep the conductor's thickness as height and the zero offset from the
        // common properties; just colour and attribute name change.
        first.fColour = state.colours.fAssemblyLayerColour;
        first.fAttributeName =
            side + (ContainsText(name, "TEXT") ? "AssemblyLayerTextBoss" : "AssemblyLayerGraphicsBoss");
    }
}

/// Cuts the lists from `first` on to the part of a rigid-flex board that is built. A mask group keeps its first list.
void FilterGroupForRigidFlex(FeatureState& state, TShapeList& lists, int first) {
    // The list at `first` must exist and already have its name, because the name decides whether
    // the group is cut at all. Planes, pours, silkscreen and assembly items leave here unchanged.
    const std::string name = UpperCase(lists[first].fListName);
    const bool mask = ContainsText(name, "SOLDER");
    if (!mask && !ContainsText(name, "TRACKS") && !ContainsText(name, "PADS") && !ContainsText(name, "VIAS")) {
        return;
    }
    // A copy, taken before the lists are moved out, since the filter may leave nothing to read the
    // properties from.
    const OutlineProperties properties = lists[first];
    TShapeList group;
    // Extracting at the same index each time takes the lists in their order, as the rest move up
    // by one. Lists before `first` belong to earlier calls and are not touched.
    while (lists.Count() > first) {
        group.Add(lists.Extract(first));
    }
    FilterShapesForRigidFlex(ReaderOf(state), group);
    // The mask sheet is still to be built from this group, so a mask that is cut away entirely
    // keeps one list with the old properties. An empty copper group just disappears.
    if (group.empty() && mask) {
        group.Add(EmptyListLike(properties));
    }
    lists.Append(std::move(group));
}

/// Pads or vias straight from the board, while they are not outlined. False for any other feature.
bool ReadCopperDirectly(FeatureState& state, TOutliningAction base, const OutliningActionData& data, bool verify,
                        TBoardOutlineObjectList& list) {
    // On true the list is filled and the outliner is not run, so the caller's messages stay empty.
    if (state.settings.FOutlinePads || (base != olPADS && base != olVIAS)) {
        return false;
    }
    const BoardReader reader = ReaderOf(state);
    if (base == olPADS) {
        PadsOnLayerToList(reader, data.Layer, data.Top, list);
    } else {
        ViaPadsForMultiLayerToList(reader, data.Top, data.Layer, list);
    }
    if (verify) {
        // The check board is drawn in board coordinates, so the origin is added before drawing.
        // The shift stays in `list` for the caller.
        AddOffsetToList(list, BoardOrigin(state.context.FBoard));
        WriteListToPcbForOutliningCheck(state, base, data.Layer, list, false);
    }
    return true;
}

OutliningOptions GapCheckOptions(const FeatureState& state, TOutliningAction base, const OutliningActionData& data,
                                 bool verify) {
    return FeatureOutliningOptions(state, data.Layer, base, data.Top, verify);
}

/// Where the report lists stood, so that a run's lines can be taken back.
struct ReportMarks {
    // Keeps counts and not copies, so the marks hold only while lines are added at the end. They
    // must be taken before the run writes its first line.
    explicit ReportMarks(const Board3DReports& reports)
        : status(reports.FStatusReportList.Count()),
          errors(reports.FErrorReportList.Count()),
          entries(reports.fMessagePanelMgr.Count()) {}

    void TakeBack(Board3DReports& reports) const {
        const auto cut = [](auto& list, int count) {
            // With 3 lines at the mark and 5 now, the last two go. Deleting from the end leaves
            // the earlier lines in place, and a list that has not grown is left alone.
            while (list.Count() > count) {
                list.Delete(list.Count() - 1);
            }
        };
        cut(reports.FStatusReportList, status);
        cut(reports.FErrorReportList, errors);
        cut(reports.fMessagePanelMgr, entries);
    }

    int status;
    int errors;
    int entries;
};

void SetGapCheckProperties(const OutliningActionData& data, TBoardOutlineObjectList& list) {
    list.fListName = data.FeatureName;
    list.fTop = data.Top;
    list.fBodyHeight = data.Thickness;
    list.fOffSet = data.Offset;
    list.fExtrudeSingleDir = true;
    list.fAttributeName = data.MpId;
    list.fColour = data.aColour;
    // The bottom side is extruded the other way here, whereas lists made for a slot keep this flag
    // false on both sides.
    list.fReverseExtrudeDir = !list.fTop;
}

}  // namespace

bool GetOutlineListsFromVudedo(FeatureState& state, int mlLayerListIndex, TOutliningAction action, bool upperFeature,
                               bool verify, bool relativeToOrigin, TShapeList& lists) {
    if (!state.stacks.fMultiLayerObjectList) {
        return false;
    }
    // Filled by GetMultiLayerAction with the feature word, which becomes the second part of the
    // list name and the parameter value.
    std::string word;
    const FeatureSwitches switches = GetMultiLayerAction(action, word);
    const TMultiLayerObject& slot = state.stacks.fMultiLayerObjectList->GetLayerRecord(mlLayerListIndex);
    const std::optional<SideLayer> side = ChooseSideLayer(state, slot, switches, upperFeature);
    if (!side) {
        return false;
    }
    // The caller may pass lists that already hold other features. If there are 3 of them, the
    // group made here starts at index 3 and nothing before it is changed.
    const int first = lists.Count();
    const bool done =
        Dispatch(state, mlLayerListIndex, action, upperFeature, verify, relativeToOrigin, side->layer, lists);
    // A reader can succeed without adding a list, as the plane reader does on a layer without
    // planes. There is then no list at `first` to set properties on, and the call still returns
    // true.
    if (done && lists.Count() > first) {
        TBoardOutlineObjectList& group = lists[first];
        SetCommonProperties(state, slot.Side(upperFeature), upperFeature, word, side->thickness, group);
        SetPropertiesOfKind(state, side->thickness, group);
        if (state.stacks.fIsRigidFlexPcb) {
            // This moves the lists out and back, so `group` must not be used after it.
            FilterGroupForRigidFlex(state, lists, first);
        }
    }
    return done;
}

// Works on all of `lists`, also on what was there before the latest feature, so a caller that
// wants just one feature cut must pass that feature on its own.
void ExcludeShapesOutsideBoardWhenSet(FeatureState& state, TShapeList& lists) {
    if (state.settings.fExcludeElementsOutsideBoardArea) {
        ExcludeShapeElementsOutsideBoardOutline(state, lists);
        ExcludeShapeElementsInsideCutOuts(state, lists);
    }
}

bool GetOutlineListsFromVudedoForUpdate(FeatureState& state, int mlLayerListIndex, TOutliningAction action,
                                        bool upperFeature, TShapeList& lists) {
    if (!GetOutlineListsFromVudedo(state, mlLayerListIndex, action, upperFeature, false, true, lists)) {
        return false;
    }
    // Actions without a case, such as planes and pours, are handed on as they were read.
    switch (action) {
    case olPADS:
    case olVIAS:
    case olTRACKS:
    case olOVERLAYS:
    case olASSEMBLYLAYERGRAPHICS: ExcludeShapesOutsideBoardWhenSet(state, lists); break;
    case olSOLDERMASK: BuildSolderMaskSheet(state, upperFeature, lists); break;
    default: break;
    }
    return true;
}

void GetOutlineDataFromPcb(FeatureState& state, TOutliningAction action, bool verify, TBoardOutlineObjectList& list) {
    // Taken before anything can be reported, so that a refused run can be wiped from the report as
    // a whole.
    const ReportMarks marks(state.reports);
    TOutliningAction base = action;
    OutliningActionData data;
    // Goes in as the sided action and comes back as its base, with side and layer in `data`:
    // olTOPTRACKS becomes olTRACKS. An action that comes back unchanged had no side, which is what
    // the next test looks for.
    GetDataFromOutliningAction(state.colours, state.thicknesses, base, data);
    if (base == action) {
        state.reports.FErrorReportList.Add("No side and layer for the outlining action of : " +
                                           GetSideGroupName(eV6_TopLayer, action));
        return;
    }
    TStringList messages;
    if (!ReadCopperDirectly(state, base, data, verify, list)) {
        // Tested after the direct reading, so pads and vias that are not outlined can still be
        // read from such a document.
        if (IsOutlineBoardWithPcbDocText(state.context.FBoard)) {
            state.reports.FErrorReportList.Add(msg::kCannotRunOnThisDocument);
            return;
        }
        TShapeList shapes;
        state.reports.Guarded("Exception outlining " + data.FeatureName + " | ", [&] {
            OutlineUsingAdPolygons(state.context.FBoard, GapCheckOptions(state, base, data, verify), list, messages,
                                   shapes);
        });
    }
    // The outliner's refusal is recognised by its message text. After a direct reading there are
    // no messages, so this does not apply.
    if (ContainsText(LinesToText(messages), msg::kCannotRun)) {
        ShowMessage(msg::kCannotRunCheckForOutlining);
        marks.TakeBack(state.reports);
        return;
    }
    SetGapCheckProperties(data, list);
    // Added last, so the messages of a refused run do not reach the report at all.
    state.reports.FStatusReportList.Append(std::move(messages));
}

}  // namespace quorvel
