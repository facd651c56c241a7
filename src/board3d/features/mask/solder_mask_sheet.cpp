/*
 * Turns the openings of one outer side into that side's solder-mask sheet by clipping them out of
 * a base area. BuildSolderMaskSheet picks the base: the cut-out regions of the solder layer's
 * polygons, the board outline, or the board profile that the rules may pull back. Each of these
 * routes ends in SheetFromBase, which does the clipping. Openings go in and the sheet comes out
 * through the same `lists` argument, so the side's name and the list properties are read before it
 * changes. An empty `lists` afterwards means that there is no sheet.
 */
#include "board3d/features/mask/solder_mask_sheet.h"

#include <optional>
#include <string>

#include "base/text/fields.h"
#include "board/access/board_layers.h"
#include "board/outline/cutouts.h"
#include "board/planes/polygon_shapes.h"
#include "board3d/features/areas/area_clipping.h"
#include "board3d/features/boardclip/board_clipping.h"
#include "board3d/features/reading.h"
#include "board3d/readers/outline/board_outline.h"
#include "board3d/readers/outline/cutouts.h"
#include "geometry/arcs/fitting.h"
#include "geometry/arcs/stroking.h"
#include "geometry/clipping/shape_expansion.h"
#include "geometry/list/list_transforms.h"
#include "host/pcb/board.h"

namespace quorvel {
namespace {

// The first list's own side wins over `top`, which counts just for an empty group. Callers fetch
// the name before they append cut-outs or clear the group.
std::string SideOf(const TShapeList& lists, bool top) {
    return "Solder Mask on " + TopOrBottomStr(lists.empty() ? top : lists.First().fTop);
}

void RefuseSheet(FeatureState& state, std::string_view side, std::string_view why, TShapeList& lists) {
    state.reports.FErrorReportList.Add("No sheet for " + std::string(side) + " : " + std::string(why));
    lists.Clear();
}

bool UseRules(const FeatureState& state) {
    return state.context.FReg && state.context.FReg->GetBooleanWithCreateExt(kSolderMaskUseRulesKey, false);
}

double Pullback(const FeatureState& state) {
    return state.context.FReg
               ? state.context.FReg->GetIntegerWithCreate(kSolderMaskPullbackKey, kDefaultSolderMaskPullback)
               : kDefaultSolderMaskPullback;
}

/// The board profile and, as further solids of the cover, the cut-outs.
TShapeList BoardShape(FeatureState& state, bool useRules) {
    TBoardOutlineObjectList profile = state.settings.fRunInThread && state.stacks.fMultiLayerObjectList
                                          ? state.stacks.fMultiLayerObjectList->fPcbProfile
                                          : ScaledBoardProfile(state);
    if (useRules && !profile.empty()) {
        // The properties are saved before the arcs are stroked and the outline is offset, and put
        // back last. The offset is negative to move the edge inwards: with the default of 150000,
        // a profile 1000000 wide ends up 700000 wide.
        const OutlineProperties properties = profile;
        StrokeArcsWithSweepAngle(profile, kClipTolerance, kFineChordSweep);
        ExpandShapeUsingOffset(-Pullback(state), profile);
        AddListProperties(profile, properties);
    }
    TShapeList shape;
    if (!profile.empty()) {
        shape.Add(std::move(profile));
    }
    return shape;
}

/// The editor's solder-mask polygons of the side: the cut-out regions of its solder layer.
std::optional<TShapeList> SolderMaskPolygonRegions(FeatureState& state, bool top) {
    const TV7_Layer solderLayer = top ? eV6_TopSolder : eV6_BottomSolder;
    TShapeList polygons;
    if (!MergePolygonShapeLists(state.context.FBoard, solderLayer, polygons)) {
        // No value sends the caller on to another base. An empty group is different: it stands for
        // polygons without cut-out regions, and SheetFromBase refuses it.
        return std::nullopt;
    }
    state.reports.FStatusReportList.Add(GetLayerNameOfCurrentBoard(solderLayer) + " has Polygon");
    TShapeList regions;
    GetCutoutRegionShapesOfLayer(state.context.FBoard, solderLayer, regions);
    const BoardPtr& board = state.context.FBoard;
    // Moves the regions from board coordinates to the board's origin: with the origin at x 1000, x
    // 5000 becomes 4000.
    AddOffsetToListsInObjectList(regions, Point{-static_cast<double>(board->GetState_XOrigin()),
                                                -static_cast<double>(board->GetState_YOrigin())});
    return regions;
}

void DropEmptySecondList(TShapeList& lists) {
    if (lists.Count() > 1 && lists[1].empty()) {
        lists.Delete(1);
    }
}

}  // namespace

bool SheetFromBase(FeatureState& state, const TShapeList& base, std::string_view side, TShapeList& lists) {
    // Taken before any step clears or replaces `lists`. The first opening list has precedence over
    // the base.
    OutlineProperties properties;
    if (!lists.empty()) {
        properties = lists.First();
    } else if (!base.empty()) {
        properties = base.First();
    }
    if (base.empty()) {
        RefuseSheet(state, side, "the board shape is empty", lists);
        return false;
    }
    std::string failure;
    const std::optional<AreaPolygons> baseArea = ToAreaPolygons(base, &failure);
    // The openings are converted only if the base was, so one test covers both failures and
    // `failure` holds the reason of the step that failed.
    const std::optional<AreaPolygons> openings = baseArea ? ToAreaPolygons(lists, &failure) : std::nullopt;
    if (!openings) {
        RefuseSheet(state, side, failure, lists);
        return false;
    }
    // Openings are united before they are subtracted, so an overlap counts once: two openings of 4
    // square units that share 2 take 6 from a base of 100 and leave 94.
    const std::optional<UnitedCover> united = UniteCover(*openings);
    const std::optional<UncoveredArea> sheet = united ? AreaLessUnion(*baseArea, *united) : std::nullopt;
    if (!sheet) {
        RefuseSheet(state, side, "the polygon clipper failed", lists);
        return false;
    }
    TShapeList sources = base;
    sources.Append(lists);
    // `lists` is still read as the openings here, so the sheet grows in `pieces` and replaces it
    // at the end. A failed arc fit adds an error line, but the sheet is kept and the result is
    // still true.
    TShapeList pieces;
    if (!AppendUncovered(*sheet, lists, *openings, sources, properties, pieces).empty()) {
        state.reports.FErrorReportList.Add("Lines to arcs failed for Solder Mask board outline");
    }
    GiveFirstListProperties(properties, pieces);
    lists = std::move(pieces);
    return true;
}

void XorSolderMaskWithBoardShape(FeatureState& state, bool useRules, TShapeList& lists) {
    if (lists.empty()) {
        return;
    }
    if (state.settings.FIdf) {
        TBoardOutlineObjectList idfOutline;
        GetBoardOutlineDataForIdf(ReaderOf(state), false, idfOutline);
    }
    SheetFromBase(state, BoardShape(state, useRules), SideOf(lists, true), lists);
}

void CutSolderMaskFromBoardShape(FeatureState& state, TShapeList& lists) {
    // Side and properties are read while the first list is still an opening. Once the cut-outs are
    // appended, a group without openings would start with a cut-out.
    const std::string side = SideOf(lists, true);
    const OutlineProperties properties = lists.empty() ? OutlineProperties{} : lists.First();
    TBoardOutlineObjectList outline;
    GetBoardOutlineExt(ReaderOf(state), outline);
    TShapeList base;
    if (!outline.empty()) {
        base.Add(std::move(outline));
    }
    lists.Append(ScaledBoardCutOuts(state));
    // Without openings SheetFromBase takes its properties from a cut-out or the outline, so the
    // ones saved above are put back.
    if (SheetFromBase(state, base, side, lists)) {
        GiveFirstListProperties(properties, lists);
    }
}

void BuildSolderMaskSheet(FeatureState& state, bool top, TShapeList& lists) {
    const bool useRules = UseRules(state);
    const std::string side = SideOf(lists, top);
    const OutlineProperties properties = lists.empty() ? OutlineProperties{} : lists.First();
    // Polygons on the solder layer win over both board-shape routes, whatever the settings say.
    if (std::optional<TShapeList> regions = SolderMaskPolygonRegions(state, top)) {
        SheetFromBase(state, *regions, side, lists);
    } else if (state.settings.fExcludeElementsOutsideBoardArea) {
        CutSolderMaskFromBoardShape(state, lists);
    } else {
        TShapeList cutOuts;
        GetBoardCutoutShapes(state.context.FBoard, kClipTolerance, {.linesToArcs = true, .nameAndOffset = true},
                             cutOuts);
        if (useRules) {
            ExpandCutOutsUsingOffset(cutOuts);
        }
        // XorSolderMaskWithBoardShape returns at once for an empty group, so a side with neither
        // openings nor cut-outs needs this placeholder to get its sheet. It also keeps a cut-out
        // from becoming the first list, whose side and properties are used.
        if (lists.empty()) {
            lists.Add(EmptyListLike(properties));
        }
        lists.Append(std::move(cutOuts));
        XorSolderMaskWithBoardShape(state, useRules, lists);
    }
    // After a refusal there is no first list that could take the properties.
    if (!lists.empty()) {
        GiveFirstListProperties(properties, lists);
        DropEmptySecondList(lists);
    }
}

}  // namespace quorvel
