// The board readers of the 3-D data: outline, cut-outs and keep-outs, and holes; copper and text are beside.
#include "board3d/readers/holes/board_holes.h"
#include "board3d/readers/holes/stack_holes.h"
#include "board3d/readers/holes/through_holes.h"
#include "board3d/readers/outline/board_outline.h"
#include "board3d/readers/outline/cutouts.h"
#include "board3d/readers/outline/keepouts.h"
#include "board3d/readers/outline/layer_objects.h"
#include "formrun/operations/families.h"
#include "formrun/operations/form_parts.h"
#include "formrun/operations/reader_rows.h"

namespace quorvel::formrun {
namespace readers {
namespace {

// The readers of outlines, cut-outs and keep-outs. ListRow and ShapesRow hand each lambda a new,
// empty list and keep it once the lambda returns, under \"List\" for one outline list or \"Lists\"
// for separate shapes. It is kept even if the reader gives false, so a partly filled list can be
// looked at after a failure. The kept name is held as a string_view, so it has to be a literal or
// something else that outlives the row.
std::vector<FormOperation> OutlineRows() {
    return {
        ListRow(
            "PcbObjectsOnLayerToList",
            {kLayer,
             {"StatusMessage", ArgKind::kText},
             {"Keepout", ArgKind::kFlag},
             {"FillsAsRectangles", ArgKind::kFlag}},
            "List",
            [](Reader r, Args a, Outline l) -> Result {
                // The arguments go by their place in the row's parameters: kLayer is 0, the
                // message 1 and the two flags 2 and 3. The reader returns nothing, so the row
                // supplies an empty Result.
                PcbObjectsOnLayerToList(r, a.Layer(0), a.Text(1), a.Flag(2), a.Flag(3), l);
                return {};
            },
            "the layer's arcs, tracks, fills and regions as elements, in board coordinates"),
        ListRow(
            "GetShapeDataFromPcb", {kLayer, {"Keepout", ArgKind::kFlag}, {"FillsAsRectangles", ArgKind::kFlag}}, "List",
            [](Reader r, Args a, Outline l) -> Result {
                // With no status message in this row, the flags move up to 1 and 2. The list is
                // the second argument here, not the last as in the row above.
                GetShapeDataFromPcb(r, l, a.Layer(0), a.Flag(1), a.Flag(2));
                return {};
            },
            "the same relative to the origin, with the layer list's properties"),
        ShapesRow(
            "GetBoardOutlineShapes", {kLayer, {"FillsAsRectangles", ArgKind::kFlag}}, "Lists",
            [](Reader r, Args a, Shapes s) -> Result { return GetBoardOutlineShapes(r, a.Layer(0), a.Flag(1), s); },
            "the closed shapes of the layer, the largest first"),
        ListRow(
            "GetBoardOutlineShapeFromBoardOutlineLayer", {}, "List",
            [](Reader r, Args, Outline l) -> Result { return GetBoardOutlineShapeFromBoardOutlineLayer(r, l); },
            "the outer shape of the outline layer"),
        ShapesRow(
            "GetCutOutShapesFromBoardOutlineLayer", {}, "Lists",
            [](Reader r, Args, Shapes s) -> Result { return GetCutOutShapesFromBoardOutlineLayer(r, s); },
            "the other shapes of the outline layer"),
        ListRow(
            "ProcessBoardOutlineAndCutOutsFromMechLayer", {kLayer}, "List",
            [](Reader r, Args a, Outline l) -> Result {
                // The reader's own result is passed on, so a layer without a usable outline can be
                // told from one that was read.
                return ProcessBoardOutlineAndCutOutsFromMechLayer(r, a.Layer(0), l);
            },
            "the outline layer's shapes as loops, the outer one first"),
        ListRow(
            "GetBoardShapeAndAllCutOuts", {}, "List",
            [](Reader r, Args, Outline l) -> Result { return GetBoardShapeAndAllCutOuts(r, l); },
            "the board shape and its cut-outs in one list"),
        ShapesRow(
            "GetBoardShapeAndAllCutOutShapes", {}, "Lists",
            [](Reader r, Args, Shapes s) -> Result { return GetBoardShapeAndAllCutOutShapes(r, s); },
            "the board shape and each cut-out as a shape"),
        ListRow(
            "GetBoardOutlineData", {{"aFillsAsRectangles", ArgKind::kFlag}}, "List",
            [](Reader r, Args a, Outline l) -> Result {
                // There is no layer among the parameters, so the flag is argument 0; the reader
                // has to find the outline's source from the settings it is given.
                GetBoardOutlineData(r, l, a.Flag(0));
                return {};
            },
            "the board outline and cut-outs as loops, with the board outline's properties"),
        ListRow(
            "GetBoardOutlineExt", {}, "List",
            [](Reader r, Args, Outline l) -> Result { return GetBoardOutlineExt(r, l); },
            "the closed outer outline, arcs fitted"),
        {"GetBoardOutlineOnlyAndScale",
         {{"aScaleFactor", ArgKind::kNumber}},
         [](FormRun& run, Args a) -> Result { return GetBoardOutlineOnlyAndScale(ReaderOf(run.form), a.Number(0)); },
         "appends the scaled outer outline to the stack's profile"},
        ListRow(
            "GetCutOutsFromPcb", {}, "List",
            [](Reader r, Args, Outline l) -> Result { return GetCutOutsFromPcb(r, l); },
            "the board shape's cut-outs as loops"),
        ListRow(
            "GetCutOutsFromPcbForIdf", {}, "List",
            [](Reader r, Args, Outline l) -> Result { return GetCutOutsFromPcbForIdf(r, l); },
            "the inner loops of the IDF outline", FalseMeans::kAnswer),
        ShapesRow(
            "GetSquareHoleAndSlotDataToLists", {{"aMountingHoles", ArgKind::kFlag}}, "Lists",
            [](Reader r, Args a, Shapes s) -> Result {
                // Each hole stays a shape of its own here, whereas GetSquareHoleAndSlotData puts
                // the same holes into one list. The flag has the same meaning in both.
                GetSquareHoleAndSlotDataToLists(r, s, a.Flag(0));
                return {};
            },
            "the square and slotted holes as closed shapes"),
        ListRow(
            "GetSquareHoleAndSlotData", {{"aMountingHoles", ArgKind::kFlag}}, "List",
            [](Reader r, Args a, Outline l) -> Result {
                GetSquareHoleAndSlotData(r, l, a.Flag(0));
                return {};
            },
            "the same in one list"),
        ListRow(
            "GetBoardOutlineDataForIdf", {{"aDoAllPadHoles", ArgKind::kFlag}}, "List",
            [](Reader r, Args a, Outline l) -> Result { return GetBoardOutlineDataForIdf(r, a.Flag(0), l); },
            "the IDF outline: the board outline with square and slotted holes as loops"),
        ShapesRow(
            "GetBoardOutlineShapeData", {}, "Lists",
            [](Reader r, Args, Shapes s) -> Result { return GetBoardOutlineShapeData(r, s); },
            "the outline and cut-outs as shapes"),
        ShapesRow(
            "KeepoutsToObjectLists", {kTop}, "Lists",
            [](Reader r, Args a, Shapes s) -> Result { return KeepoutsToObjectLists(r, a.Flag(0), s); },
            "the keep-out shapes of one side", FalseMeans::kAnswer),
        ListRow(
            "KeepoutsToList", {kTop}, "List",
            [](Reader r, Args a, Outline l) -> Result { return KeepoutsToList(r, a.Flag(0), l); },
            "the keep-outs of one side as loops", FalseMeans::kAnswer),
        {"KeepoutsToMlList",
         {},
         [](FormRun& run, Args) -> Result {
             // A plain row and not a ListRow, because the keep-outs go into the form's own stack
             // and no separate list is kept.
             TCommonPcb3DFormAdV8& form = run.form;
             // The pointer is tested before it is dereferenced. When the form has no stack list,
             // the reader is not called and the row gives false, so the layer stacks have to be
             // read before this row can do its work.
             return form.stacks.fMultiLayerObjectList &&
                    KeepoutsToMlList(ReaderOf(run.form), *form.stacks.fMultiLayerObjectList);
         },
         "moves the keep-outs into the outer slots of the stack"},
    };
}

// The readers of holes. Those that gather holes into a list of their own are ListRows. The three
// plain rows take no such list: two of them write into the form's stack, and BlindAndBuriedViaTest
// only answers a question.
std::vector<FormOperation> HoleRows() {
    // May be local, since each row that names it copies it into its own parameter vector.
    const Parameter plated{"Plated", ArgKind::kFlag};
    return {
        ListRow(
            "GetMountingHolesFromVudedo", {plated}, "HoleList",
            [](Reader r, Args a, Outline l) -> Result {
                // One run gives the holes of one kind, by the flag; to have both plated and
                // unplated holes, the row is run twice, and each run fills a new list.
                GetMountingHolesFromVudedo(r, a.Flag(0), l);
                return {};
            },
            "the mounting holes"),
        ListRow(
            "GetPadHolesFromVudedo", {plated}, "HoleList",
            [](Reader r, Args a, Outline l) -> Result {
                // Covers pins where the row above covers mounting holes, with the same flag, so
                // the two together describe the pads' holes.
                GetPadHolesFromVudedo(r, a.Flag(0), l);
                return {};
            },
            "the pin holes"),
        ListRow(
            "GetMultiLayerViaHolesFromVudedo", {}, "HoleList",
            [](Reader r, Args, Outline l) -> Result {
                // Takes no flag, unlike the two pad rows, and deals with through vias alone; blind
                // and buried ones have their own rows below.
                GetMultiLayerViaHolesFromVudedo(r, l);
                return {};
            },
            "the holes of the through vias"),
        {"GetPadAndViaThroughHolesAndScale",
         {{"aScaleFactor", ArgKind::kNumber},
          {"aUpdateMode", ArgKind::kFlag},
          {"aExcludeElements", ArgKind::kFlag},
          {"aElementIndex", ArgKind::kInteger}},
         [](FormRun& run, Args a) -> Result {
             // The results land in the stack, not in a kept list. The arguments are read in the
             // order of the parameters: scale factor 0, update mode 1, exclusion 2 and element
             // index 3.
             return GetPadAndViaThroughHolesAndScale(ReaderOf(run.form), a.Number(0), a.Flag(1), a.Flag(2),
                                                     a.Integer(3));
         },
         "the stack's five through-hole lists"},
        ListRow(
            "GetBlindAndBuriedViaHoles", {{"aIndex", ArgKind::kInteger}}, "HoleList",
            [](Reader r, Args a, Outline l) -> Result {
                // The index picks a slot of the stack, not a layer. The row's Result is empty in
                // any case, so a slot without such holes is recognised by its empty HoleList.
                GetBlindAndBuriedViaHoles(r, a.Integer(0), l);
                return {};
            },
            "the blind and buried via holes of one slot"),
        {"AddBlindAndBuriedViaHolesToMultiLayerObjectList",
         {{"aScaleFactor", ArgKind::kNumber}},
         [](FormRun& run, Args a) -> Result {
             // Deals with all slots in one call and scales the holes by the factor, where
             // GetBlindAndBuriedViaHoles reads one slot without scaling. The row itself keeps
             // nothing; the holes are to be found in the stack.
             AddBlindAndBuriedViaHolesToMultiLayerObjectList(ReaderOf(run.form), a.Number(0));
             return {};
         },
         "gives each slot its blind and buried via holes"},
        {"BlindAndBuriedViaTest",
         {},
         [](FormRun& run, Args) -> Result { return BlindAndBuriedViaTest(ReaderOf(run.form)); },
         "whether some slot has blind or buried via holes",
         FalseMeans::kAnswer},
        ListRow(
            "AddMultiLayerPadHolesToList", {kLayer}, "List",
            [](Reader r, Args a, Outline l) -> Result {
                // Kept under \"List\", as in the outline rows, and not under \"HoleList\" like the
                // hole rows above. Anything that looks up the kept list has to use that name.
                AddMultiLayerPadHolesToList(r, a.Layer(0), l);
                return {};
            },
            "the pad holes through a layer"),
        ListRow(
            "AddMultiLayerViaHolesToList", {kLayer}, "List",
            [](Reader r, Args a, Outline l) -> Result {
                // The via counterpart of the row before, with the same layer argument and kept
                // name. All holes through a layer take both rows.
                AddMultiLayerViaHolesToList(r, a.Layer(0), l);
                return {};
            },
            "the via holes through a layer"),
    };
}

}  // namespace
}  // namespace readers

// Puts the rows in the order outline, holes, copper and text. OutlineRows and HoleRows stand in an
// unnamed namespace inside `readers`, where the qualified name still finds them.
std::vector<FormOperation> ReaderOperations() {
    std::vector<FormOperation> rows;
    // The braced list works because the three functions have the same type; one with parameters or
    // another return type would not compile here. A further family is added by naming it in this
    // list.
    for (auto family : {readers::OutlineRows, readers::HoleRows, readers::CopperAndTextRows}) {
        // The temporary vector lives until the end of the statement, so its rows can be moved out
        // of it.
        std::ranges::move(family(), std::back_inserter(rows));
    }
    return rows;
}

}  // namespace quorvel::formrun
