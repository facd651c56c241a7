// The writers of 3-D data back into the board: rules and keep-outs, component heights, the board shape and cut-outs,
// mounting holes and the rigid-flex parts. Each writes lists that earlier operations of the same run left: a field of
// the form's state, or a list that an operation returned, named as its argument.
#include <stdexcept>

#include "base/text/text.h"
#include "board3d/features/pipeline/height_rules.h"
#include "board3d/readers/outline/keepouts.h"
#include "formrun/operations/families.h"
#include "formrun/operations/form_parts.h"
#include "geometry/assembly/loops.h"
#include "geometry/list/moving.h"
#include "placement/update/board/cutout_update.h"
#include "placement/update/board/outline_update.h"
#include "placement/update/board/placers.h"
#include "placement/update/board/rigid_flex_assignment.h"
#include "placement/update/holes/mounting_holes.h"
#include "placement/update/rules/component_heights.h"
#include "placement/update/rules/height_rule_update.h"
#include "placement/update/rules/keepout_update.h"

namespace quorvel::formrun {
namespace {

BoardWriter WriterOf(FormRun& run) {
    return {run.form.context, run.form.settings, run.form.reports};
}

/// "fName[index]" as the name and the index; no index is 0.
std::pair<std::string, int> FieldAndIndex(const std::string& name) {
    // In "fThroughHoles[2]" the bracket is at 13 of 16 characters, so the text between has 16 - 13
    // - 2 = 1 character and the index is 2. An empty name has no bracket, so back() is not reached
    // for it. Brackets around text that does not start as a number make std::stoi throw.
    const auto open = name.find('[');
    if (open == std::string::npos || name.back() != ']') {
        return {name, 0};
    }
    return {name.substr(0, open), std::stoi(name.substr(open + 1, name.size() - open - 2))};
}

/// Each loop of the list as a shape of its own.
TShapeList LoopsOf(const TBoardOutlineObjectList& list) {
    // With one loop or none, the list itself becomes the only shape, so an empty list gives one
    // empty shape rather than no shape. Otherwise the loops are fetched by their labels, from 0 to
    // the count less one.
    const int loops = LoopCount(list);
    if (loops <= 1) {
        return TShapeList{list};
    }
    TShapeList shapes;
    for (int label = 0; label < loops; ++label) {
        TBoardOutlineObjectList loop;
        GetLoopByIndex(list, label, loop);
        shapes.Add(std::move(loop));
    }
    return shapes;
}

/// A field of the main stack, or nothing when `name` names none.
std::optional<TShapeList> StackField(const TCommonPcb3DFormAdV8& form, const std::string& name) {
    // Before a stack has been made there are no fields to name, and the caller goes on to the kept
    // lists.
    if (!form.stacks.fMultiLayerObjectList) {
        return std::nullopt;
    }
    const TMultiLayerObjectList& stack = *form.stacks.fMultiLayerObjectList;
    const auto [field, index] = FieldAndIndex(name);
    if (field == "fPcbProfile") {
        return LoopsOf(stack.fPcbProfile);
    }
    if (field == "fPcbCutOuts") {
        return stack.fPcbCutOuts;
    }
    if (field == "fHeightRules") {
        return stack.fHeightRules;
    }
    if (field == "fThroughHoles") {
        // The through holes are picked from an array of the stack itself, while the blind and
        // buried holes and the keep-outs below belong to the stack's entry at that index. A name
        // without brackets takes the first.
        return TShapeList{stack.fThroughHoles[index]};
    }
    if (field == "fBlindOrBuriedViaHoles") {
        return TShapeList{stack[index].fBlindOrBuriedViaHoles};
    }
    if (field == "fTopKeepOuts") {
        return stack[index].fTopKeepOuts;
    }
    if (field == "fBottomKeepOuts") {
        return stack[index].fBottomKeepOuts;
    }
    return std::nullopt;
}

/// Any kept list as shapes: an outline list is one shape.
TShapeList AsShapes(const KeptList::Content& content) {
    // Groups, lines and records match neither kind and throw. The error text has no subject
    // because ShapesNamed catches it and puts the list's name in front.
    if (const auto* list = std::get_if<TBoardOutlineObjectList>(&content)) {
        return LoopsOf(*list);
    }
    if (const auto* shapes = std::get_if<TShapeList>(&content)) {
        return *shapes;
    }
    throw std::invalid_argument("holds no outline lists");
}

/// The lists that an argument names: a field of the form's state, such as "fPcbProfile", "fPcbCutOuts",
/// "fThroughHoles[2]" or "fTopKeepOuts[0]", or else the last list kept under that name by an earlier operation.
TShapeList ShapesNamed(FormRun& run, const std::string& name) {
    // The form's own fields come first, so once there is a stack, a kept list with the name of
    // such a field is not reached.
    if (std::optional<TShapeList> field = StackField(run.form, name)) {
        return std::move(*field);
    }
    const std::vector<KeptList>& kept = run.kept.Lists();
    // Searched from the back, so the latest list of a name wins: after two calls that both kept
    // "Lists", the second one's is taken. If that one holds no outlines, the search ends with an
    // error and does not fall back to an older one.
    for (auto list = kept.rbegin(); list != kept.rend(); ++list) {
        if (list->name == name) {
            try {
                return AsShapes(list->content);
            } catch (const std::invalid_argument& error) {
                throw std::invalid_argument("The list " + name + " " + error.what());
            }
        }
    }
    throw std::invalid_argument("No earlier operation left a list named " + name);
}

/// The elements of all those lists in one, with the first one's properties.
TBoardOutlineObjectList ListNamed(FormRun& run, const std::string& name) {
    TShapeList shapes = ShapesNamed(run, name);
    TBoardOutlineObjectList list;
    // The joined list can have just one set of properties, so they are copied on their own, before
    // the elements. With no shapes at all the result is an empty list with its default properties.
    if (!shapes.empty()) {
        CopyPropertiesToList(shapes.First(), list);
    }
    for (const TBoardOutlineObjectList& shape : shapes) {
        AddDataFromList(list, shape);
    }
    return list;
}

// The value is the name that ShapesNamed looks up, read as plain text. A wrong name therefore
// shows only when its operation runs, after those before it have done their work.
const Parameter kList{"aList", ArgKind::kText};
const Parameter kLayer{"aLayer", ArgKind::kLayer};
const Parameter kReport{"aCompareReport", ArgKind::kFlag};

/// The board's own lists of each side that the 3-D lists name.
template <typename Read>
TShapeList BoardListsForSides(const TShapeList& from3D, Read read) {
    // A side is read at most once, the top first, and not at all when no 3-D list is on it: three
    // lists on the bottom give a single call with false. Both sides are gathered in the same
    // result.
    TShapeList board;
    for (const bool top : {true, false}) {
        if (std::ranges::any_of(from3D, [top](const auto& list) { return list.fTop == top; })) {
            read(top, board);
        }
    }
    return board;
}

// The numbers in a call count the row's parameters from 0, in the order of the braces above it, so
// moving a parameter means changing them too. A row that names no FalseMeans stops the run when it
// returns False.
std::vector<FormOperation> RuleRows() {
    return {
        {"UpdateVudedoHeightRule",
         {kList, kReport},
         [](FormRun& run, const Arguments& a) -> Result {
             // Both sides of the comparison are read before the first write, so each list is
             // compared with the board's lists as they stood when the operation began.
             const TShapeList from3D = ShapesNamed(run, a.Text(0));
             const TShapeList board = BoardListsForSides(from3D, [&](bool top, TShapeList& lists) {
                 HeightRulesToObjectList(run.form.context.FBoard,
                                         {.boardThickness = run.form.thicknesses.fBoardThicknessInPcbUnits,
                                          .colour = run.form.colours.fHeightRuleColour},
                                         top, lists);
             });
             bool wrote = false;
             for (const TBoardOutlineObjectList& list : from3D) {
                 // The call has to stand left of the ||: with wrote in front, the first change
                 // would short-circuit the rest and leave later lists unhandled. Results of true
                 // and then false still leave wrote true.
                 wrote = UpdateVudedoHeightRule(WriterOf(run), list, board, a.Flag(1)) || wrote;
             }
             return wrote;
         },
         "compares each height rule of the lists with the board's and writes those that changed",
         FalseMeans::kAnswer},
        {"HeightRulesToPcbForUpdate",
         {kList, kLayer},
         [](FormRun& run, const Arguments& a) -> Result {
             for (const TBoardOutlineObjectList& list : ShapesNamed(run, a.Text(0))) {
                 HeightRulesToPcbForUpdate(WriterOf(run), list, a.Layer(1));
             }
             return {};
         },
         "writes each list as the room and height rule of its name"},
        {"UpdateVudedoKeepout",
         {kList, kReport},
         [](FormRun& run, const Arguments& a) -> Result {
             const TShapeList from3D = ShapesNamed(run, a.Text(0));
             // Each keep-out as a list named after its layer, and the side's keep-outs together as one list, so that
             // a side can be written back whole.
             const TShapeList board = BoardListsForSides(from3D, [&](bool top, TShapeList& lists) {
                 KeepoutsToObjectLists(ReaderOf(run.form), top, lists);
                 TBoardOutlineObjectList side;
                 if (KeepoutsToList(ReaderOf(run.form), top, side)) {
                     lists.Add(std::move(side));
                 }
             });
             bool wrote = false;
             for (const TBoardOutlineObjectList& list : from3D) {
                 wrote = UpdateVudedoKeepout(WriterOf(run), list, board, a.Flag(1)) || wrote;
             }
             return wrote;
         },
         "compares each keep-out of the lists with the board's and writes those that changed",
         FalseMeans::kAnswer},
        {"KeepoutsToPcbForUpdate",
         {kList, kLayer},
         [](FormRun& run, const Arguments& a) -> Result {
             // The shapes go over as one list because the call replaces what the layer has: called
             // shape by shape, each call would take away the shape before.
             KeepoutsToPcbForUpdate(WriterOf(run), ListNamed(run, a.Text(0)), a.Layer(1));
             return {};
         },
         "replaces the layer's keep-outs with the list's shapes"},
        {"UpdateKeepouts",
         {kList, kLayer},
         [](FormRun& run, const Arguments& a) -> Result {
             UpdateKeepouts(WriterOf(run), ListNamed(run, a.Text(0)), a.Layer(1));
             return {};
         },
         "adds the list's shapes to the layer as keep-outs"},
        {"UpdateComponentHeightsFromPlaceList",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             return UpdateComponentHeightsFromPlaceList(run.form.placement.FPartPlacementList, run.form.reports);
         },
         "gives each component the height of its placement record"},
        {"UpdateComponentsFromPlaceList",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             UpdateComponentsFromPlaceList(run.form.placement.FPartPlacementList);
             return {};
         },
         "visits the placement records and changes nothing"},
        {"GetPlatingInsertGeometry",
         {{"aMlIndex", ArgKind::kInteger}, {"aTol", ArgKind::kNumber}},
         [](FormRun& run, const Arguments& a) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             // False stops the run here, as this row keeps the default meaning; the entry in the
             // error report tells the user why and which operation has to run first.
             if (!form.stacks.fMultiLayerObjectList) {
                 form.reports.FErrorReportList.Add("No layer stack: run PrepareFor3dExport first");
                 return false;
             }
             TShapeList lists;
             // The copper thickness is held in board units, so it is multiplied by the scale
             // factor here; the tolerance goes through as it was given.
             GetPlatingInsertGeometry(*form.stacks.fMultiLayerObjectList, a.Integer(0),
                                      form.thicknesses.fCopperThickessInPcbUnits * form.settings.fTargetAppScaleFactor,
                                      a.Number(1), lists);
             // Counted before the move, since the list's content cannot be relied on afterwards.
             // It is a double because Result has no whole-number kind; a count of 0 is a number,
             // not False, and does not stop the run.
             const double count = lists.Count();
             // Kept even when empty; a later operation can take it by giving this name as its
             // aList.
             run.kept.Keep("Lists", std::move(lists));
             return count;
         },
         "the copper linings of the plated holes of a slot; their number"},
    };
}

std::vector<FormOperation> BoardRows() {
    return {
        {"PrepareFor3dImport",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             return PrepareFor3dImport(WriterOf(run), run.form.names, run.form.stacks);
         },
         "derives the file names from the board's file"},
        {"GetWidthOfFirstTrackOrArcOnLayer",
         {kLayer},
         [](FormRun& run, const Arguments& a) -> Result {
             return static_cast<double>(GetWidthOfFirstTrackOrArcOnLayer(run.form.context.FBoard, a.Layer(0)));
         },
         "the width of the layer's first track or arc, else 5 mil"},
        {"UpdateBoardOutlineInVudedo",
         {kList},
         [](FormRun& run, const Arguments& a) -> Result {
             // One joined list, because the outline and its cut-outs are sorted out among its
             // closed shapes; the cut-outs row below hands its shapes over separately instead.
             return UpdateBoardOutlineInVudedo(WriterOf(run), ListNamed(run, a.Text(0)));
         },
         "makes the list's closed shapes the board outline and its cut-outs"},
        {"UpdateCutOutsInVudedo",
         {kList},
         [](FormRun& run, const Arguments& a) -> Result {
             return UpdateCutOutsInVudedo(WriterOf(run), ShapesNamed(run, a.Text(0)));
         },
         "replaces the board's cut-outs with the shapes"},
        {"UpdateRigidFlexRegionInVudedo",
         {kList},
         [](FormRun& run, const Arguments& a) -> Result {
             // One call for each list, as the list's own name selects the part; a joined list
             // would carry the first one's name alone.
             for (const TBoardOutlineObjectList& list : ShapesNamed(run, a.Text(0))) {
                 UpdateRigidFlexRegionInVudedo(WriterOf(run), run.form.names, run.form.stacks, list);
             }
             return {};
         },
         "gives the rigid-flex parts that the lists name their shapes"},
        {"PlaceShapesFromSortedList",
         {kList, {"aWidth", ArgKind::kInteger}, kLayer, {"aKeepout", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& a) -> Result {
             const TBoardOutlineObjectList list = ListNamed(run, a.Text(0));
             PlaceShapesFromSortedList(run.form.context.FBoard, list,
                                       {.width = a.Integer(1), .layer = a.Layer(2), .keepout = a.Flag(3)},
                                       "Placing Shapes");
             return {};
         },
         "places each loop, in board coordinates, as a circle, fill, region or tracks"},
        {"PlaceCopperPadFromSortedList",
         {kList, kLayer, {"Plated", ArgKind::kFlag}, {"Des", ArgKind::kText}},
         [](FormRun& run, const Arguments& a) -> Result {
             int placed = 0;
             for (const TBoardOutlineObjectList& shape : ShapesNamed(run, a.Text(0))) {
                 // The comparison binds tighter than +=, so a pad adds 1 and a null result adds 0:
                 // three shapes of which one is not recognised give 2.
                 placed += PlaceCopperPadFromSortedList(run.form.context.FBoard, shape, a.Layer(1), a.Flag(2),
                                                        a.Text(3)) != nullptr;
             }
             return static_cast<double>(placed);
         },
         "a copper pad for each recognised shape; the number made"},
        {"PlaceHolePadsFromSortedList",
         {kList, kLayer, {"Plated", ArgKind::kFlag}, {"Des", ArgKind::kText}},
         [](FormRun& run, const Arguments& a) -> Result {
             int placed = 0;
             for (const TBoardOutlineObjectList& shape : ShapesNamed(run, a.Text(0))) {
                 placed += PlaceHolePadsFromSortedList(run.form.context.FBoard, shape, a.Layer(1), a.Flag(2),
                                                       a.Text(3)) != nullptr;
             }
             return static_cast<double>(placed);
         },
         "a hole pad for each recognised shape; the number made"},
    };
}

std::vector<FormOperation> HoleRows() {
    return {
        {"UpdateMountingHolesInVudedo",
         {kList, {"aPlated", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& a) -> Result {
             return static_cast<double>(
                 UpdateMountingHolesInVudedo(WriterOf(run), ListNamed(run, a.Text(0)), a.Flag(1)));
         },
         "a mounting-hole pad for each hole of the list; the number placed"},
        {"SendMountingHolesToAd",
         {{"PlatedMh", ArgKind::kText}, {"NonPlatedMh", ArgKind::kText}},
         [](FormRun& run, const Arguments& a) -> Result {
             // An empty name stands for no holes of that sort and skips the lookup, which throws
             // for a name that no list has.
             const auto named = [&](const std::string& name) {
                 return name.empty() ? TBoardOutlineObjectList{} : ListNamed(run, name);
             };
             // Both names are looked up before the call begins, so a wrong second name throws
             // while the board's present holes are still in place.
             return static_cast<double>(SendMountingHolesToAd(WriterOf(run), named(a.Text(0)), named(a.Text(1))));
         },
         "replaces the board's mounting holes, if the user agrees, and places the two lists' holes; an empty name "
         "gives none"},
        {"GetMountingHolesFromTopFaceListAndSendToAd",
         {kList},
         [](FormRun& run, const Arguments& a) -> Result {
             return static_cast<double>(GetMountingHolesFromTopFaceListAndSendToAd(
                 WriterOf(run), ShapesNamed(run, a.Text(0)), run.form.settings.fTargetAppScaleFactor));
         },
         "sends the mounting holes of a top face to the board"},
        {"AssignComponentsToRigidFlexBoards",
         {{"aScaleFactor", ArgKind::kNumber}},
         [](FormRun& run, const Arguments&) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             // Needs more than a BoardWriter carries: the file names, the placement records that
             // are to be assigned and the board's thickness.
             AssignComponentsToRigidFlexBoards({form.context, form.settings, form.names, form.reports, form.placement,
                                                form.thicknesses.fBoardThicknessInPcbUnits},
                                               form.stacks);
             return {};
         },
         "names the rigid-flex part that each placement record lies on"},
    };
}

}  // namespace

std::vector<FormOperation> BoardUpdateOperations() {
    std::vector<FormOperation> rows;
    // The order here is the order of the rows in the result. A new family function must be added
    // to this list, or its operations are missing from the table. The rows are moved out of the
    // temporary that each function returns.
    for (auto family : {RuleRows, BoardRows, HoleRows}) {
        std::ranges::move(family(), std::back_inserter(rows));
    }
    return rows;
}

}  // namespace quorvel::formrun
