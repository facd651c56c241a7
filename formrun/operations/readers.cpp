// The board readers of the 3-D data: outline, cut-outs and keep-outs, holes, pads and vias, and text.
#include "base/text/number_text.h"
#include "board/layers/feature_switches.h"
#include "board3d/readers/copper/pads.h"
#include "board3d/readers/copper/planes.h"
#include "board3d/readers/copper/vias.h"
#include "board3d/readers/holes/board_holes.h"
#include "board3d/readers/holes/stack_holes.h"
#include "board3d/readers/holes/through_holes.h"
#include "board3d/readers/outline/board_outline.h"
#include "board3d/readers/outline/cutouts.h"
#include "board3d/readers/outline/keepouts.h"
#include "board3d/readers/outline/layer_objects.h"
#include "board3d/readers/text/glyph_shapes.h"
#include "board3d/readers/text/layer_text.h"
#include "board3d/readers/text/sketch_text.h"
#include "formrun/enum_names.h"
#include "formrun/operations/families.h"
#include "shell/settings/font_factors.h"

namespace quorvel::formrun {
namespace {

BoardReader ReaderOf(FormRun& run) {
    TCommonPcb3DFormAdV8& form = run.form;
    return {form.context, form.settings, form.colours, form.thicknesses, form.stacks, form.reports};
}

/// A reader that fills one outline list, which --lists keeps under `keptAs`.
template <typename Fill>
FormOperation ListRow(std::string_view name, std::vector<Parameter> parameters, std::string_view keptAs, Fill fill,
                      std::string_view summary) {
    return {name, std::move(parameters),
            [fill, keptAs](FormRun& run, const Arguments& arguments) -> Result {
                TBoardOutlineObjectList list;
                Result result = fill(ReaderOf(run), arguments, list);
                run.kept.Keep(std::string(keptAs), list);
                return result;
            },
            summary};
}

/// The same for a list of shapes.
template <typename Fill>
FormOperation ShapesRow(std::string_view name, std::vector<Parameter> parameters, std::string_view keptAs, Fill fill,
                        std::string_view summary) {
    return {name, std::move(parameters),
            [fill, keptAs](FormRun& run, const Arguments& arguments) -> Result {
                TShapeList shapes;
                Result result = fill(ReaderOf(run), arguments, shapes);
                run.kept.Keep(std::string(keptAs), shapes);
                return result;
            },
            summary};
}

/// The editor's description of each object, one a line.
TStringList Descriptions(const PrimitiveList& objects) {
    TStringList lines;
    for (const PrimitivePtr& object : objects) {
        lines.Add(object->GetState_DescriptorString());
    }
    return lines;
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

const Parameter kLayer{"aLayer", ArgKind::kLayer};
const Parameter kTop{"aTop", ArgKind::kFlag};

using Reader = const BoardReader&;
using Args = const Arguments&;
using Outline = TBoardOutlineObjectList&;
using Shapes = TShapeList&;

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
                PcbObjectsOnLayerToList(r, a.Layer(0), a.Text(1), a.Flag(2), a.Flag(3), l);
                return {};
            },
            "the layer's arcs, tracks, fills and regions as elements, in board coordinates"),
        ListRow(
            "GetShapeDataFromPcb", {kLayer, {"Keepout", ArgKind::kFlag}, {"FillsAsRectangles", ArgKind::kFlag}}, "List",
            [](Reader r, Args a, Outline l) -> Result {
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
         [](FormRun& run, Args a) -> Result { return GetBoardOutlineOnlyAndScale(ReaderOf(run), a.Number(0)); },
         "appends the scaled outer outline to the stack's profile"},
        ListRow(
            "GetCutOutsFromPcb", {}, "List",
            [](Reader r, Args, Outline l) -> Result { return GetCutOutsFromPcb(r, l); },
            "the board shape's cut-outs as loops"),
        ListRow(
            "GetCutOutsFromPcbForIdf", {}, "List",
            [](Reader r, Args, Outline l) -> Result { return GetCutOutsFromPcbForIdf(r, l); },
            "the inner loops of the IDF outline"),
        ShapesRow(
            "GetSquareHoleAndSlotDataToLists", {{"aMountingHoles", ArgKind::kFlag}}, "Lists",
            [](Reader r, Args a, Shapes s) -> Result {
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
            "the keep-out shapes of one side"),
        ListRow(
            "KeepoutsToList", {kTop}, "List",
            [](Reader r, Args a, Outline l) -> Result { return KeepoutsToList(r, a.Flag(0), l); },
            "the keep-outs of one side as loops"),
        {"KeepoutsToMlList",
         {},
         [](FormRun& run, Args) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             return form.stacks.fMultiLayerObjectList &&
                    KeepoutsToMlList(ReaderOf(run), *form.stacks.fMultiLayerObjectList);
         },
         "moves the keep-outs into the outer slots of the stack"},
    };
}

std::vector<FormOperation> HoleRows() {
    const Parameter plated{"Plated", ArgKind::kFlag};
    return {
        ListRow(
            "GetMountingHolesFromVudedo", {plated}, "HoleList",
            [](Reader r, Args a, Outline l) -> Result {
                GetMountingHolesFromVudedo(r, a.Flag(0), l);
                return {};
            },
            "the mounting holes"),
        ListRow(
            "GetPadHolesFromVudedo", {plated}, "HoleList",
            [](Reader r, Args a, Outline l) -> Result {
                GetPadHolesFromVudedo(r, a.Flag(0), l);
                return {};
            },
            "the pin holes"),
        ListRow(
            "GetMultiLayerViaHolesFromVudedo", {}, "HoleList",
            [](Reader r, Args, Outline l) -> Result {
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
             return GetPadAndViaThroughHolesAndScale(ReaderOf(run), a.Number(0), a.Flag(1), a.Flag(2), a.Integer(3));
         },
         "the stack's five through-hole lists"},
        ListRow(
            "GetBlindAndBuriedViaHoles", {{"aIndex", ArgKind::kInteger}}, "HoleList",
            [](Reader r, Args a, Outline l) -> Result {
                GetBlindAndBuriedViaHoles(r, a.Integer(0), l);
                return {};
            },
            "the blind and buried via holes of one slot"),
        {"AddBlindAndBuriedViaHolesToMultiLayerObjectList",
         {{"aScaleFactor", ArgKind::kNumber}},
         [](FormRun& run, Args a) -> Result {
             AddBlindAndBuriedViaHolesToMultiLayerObjectList(ReaderOf(run), a.Number(0));
             return {};
         },
         "gives each slot its blind and buried via holes"},
        {"BlindAndBuriedViaTest",
         {},
         [](FormRun& run, Args) -> Result { return BlindAndBuriedViaTest(ReaderOf(run)); },
         "whether some slot has blind or buried via holes"},
        ListRow(
            "AddMultiLayerPadHolesToList", {kLayer}, "List",
            [](Reader r, Args a, Outline l) -> Result {
                AddMultiLayerPadHolesToList(r, a.Layer(0), l);
                return {};
            },
            "the pad holes through a layer"),
        ListRow(
            "AddMultiLayerViaHolesToList", {kLayer}, "List",
            [](Reader r, Args a, Outline l) -> Result {
                AddMultiLayerViaHolesToList(r, a.Layer(0), l);
                return {};
            },
            "the via holes through a layer"),
    };
}

std::vector<FormOperation> CopperRows() {
    return {
        {"GetMultiLayerAction",
         {{"Action", ArgKind::kEnum, kOutliningActionNames}},
         [](FormRun&, Args a) -> Result {
             std::string name;
             const FeatureSwitches on = GetMultiLayerAction(a.Choice<TOutliningAction>(0), name);
             return TStringList{"Pads=" + BoolText(on.Pads),
                                "Vias=" + BoolText(on.Vias),
                                "Tracks=" + BoolText(on.Tracks),
                                "Polygons=" + BoolText(on.Polygons),
                                "SilkScreen=" + BoolText(on.SilkScreen),
                                "SilkScreenText=" + BoolText(on.SilkScreenText),
                                "AssemblyLayerGraphics=" + BoolText(on.AssemblyLayerGraphics),
                                "AssemblyLayerText=" + BoolText(on.AssemblyLayerText),
                                "SolderMask=" + BoolText(on.SolderMask),
                                "FeatureNameStr=" + name};
         },
         "the feature switches of an outlining action"},
        {"GetPadsOnLayer",
         {kLayer},
         [](FormRun& run, Args a) -> Result {
             PrimitiveList pads;
             GetPadsOnLayer(ReaderOf(run), a.Layer(0), pads);
             return Descriptions(pads);
         },
         "the pads taken for a layer"},
        {"GetViaElements",
         {kLayer, kTop},
         [](FormRun& run, Args a) -> Result {
             PrimitiveList vias;
             GetViaElements(ReaderOf(run), a.Layer(0), a.Flag(1), vias);
             return Descriptions(vias);
         },
         "the vias with copper on a layer"},
        {"GetRegionsOnLayerWithSelectionCheck",
         {kLayer},
         [](FormRun& run, Args a) -> Result {
             PrimitiveList regions;
             GetRegionsOnLayerWithSelectionCheck(ReaderOf(run), a.Layer(0), regions);
             return Descriptions(regions);
         },
         "the regions taken for a layer"},
        ListRow(
            "PadsOnLayerToList", {kLayer, kTop}, "List",
            [](Reader r, Args a, Outline l) -> Result {
                PadsOnLayerToList(r, a.Layer(0), a.Flag(1), l);
                return {};
            },
            "the pads' copper on a layer, with the side's copper properties"),
        ListRow(
            "ViaPadsForMultiLayerToList", {kTop, kLayer}, "List",
            [](Reader r, Args a, Outline l) -> Result {
                ViaPadsForMultiLayerToList(r, a.Flag(0), a.Layer(1), l);
                return {};
            },
            "the vias' copper on a layer"),
        ListRow(
            "GetViaPadsFromVudedo", {}, "List",
            [](Reader r, Args, Outline l) -> Result {
                GetViaPadsFromVudedo(r, l);
                return {};
            },
            "the pads of the through vias"),
        ShapesRow(
            "GetInternalPlaneDataForPadsToLists", {kLayer}, "Lists",
            [](Reader r, Args a, Shapes s) -> Result {
                GetInternalPlaneDataForPadsToLists(r, a.Layer(0), s);
                return {};
            },
            "the pads' plane connections, in board coordinates"),
        ShapesRow(
            "GetInternalPlaneDataForViasToLists", {kLayer}, "Lists",
            [](Reader r, Args a, Shapes s) -> Result {
                GetInternalPlaneDataForViasToLists(r, a.Layer(0), s);
                return {};
            },
            "the vias' plane connections, in board coordinates"),
    };
}

std::vector<FormOperation> TextRows() {
    return {
        ShapesRow(
            "TextElementsToLists", {kLayer}, "TextLists",
            [](Reader r, Args a, Shapes s) -> Result {
                TextElementsToLists(r, a.Layer(0), s, InstalledFonts());
                return {};
            },
            "the layer's texts as shapes or sketch text, in board coordinates"),
        ShapesRow(
            "GetSketchTextElements", {kLayer}, "SketchTextLists",
            [](Reader r, Args a, Shapes s) -> Result {
                GetSketchTextElements(r, a.Layer(0), s, InstalledFonts());
                return {};
            },
            "one sketch-text element per text of the layer"),
        ShapesRow(
            "PolygonShapesToLists", {kLayer}, "Lists",
            [](Reader r, Args a, Shapes s) -> Result {
                PolygonShapesToLists(r, a.Layer(0), s);
                return {};
            },
            "the layer's polygon shapes"),
        {"TrueTypeFontTest",
         {kLayer},
         [](FormRun& run, Args a) -> Result { return TrueTypeFontTest(ReaderOf(run), a.Layer(0)); },
         "whether a text of the layer uses a TrueType font"},
        ListRow(
            "GetTrueTypeFontTextData", {kLayer}, "TextList",
            [](Reader r, Args a, Outline l) -> Result {
                GetTrueTypeFontTextData(r, a.Layer(0), l);
                return {};
            },
            "a text element for each TrueType text of the layer"),
        {"GetSketchTextScaleFactors",
         {{"aFontName", ArgKind::kText}},
         [](FormRun& run, Args a) -> Result {
             GetSketchTextScaleFactorData(run.form.context, run.form.fSketchTextFontData);
             const FontScaleFactors factors = GetSketchTextScaleFactors(run.form.fSketchTextFontData, a.Text(0));
             return TStringList{"HeightFactor=" + FloatToStr(factors.height),
                                "WidthFactor=" + FloatToStr(factors.width)};
         },
         "loads the font factors from the settings and gives those of one font"},
        ShapesRow(
            "TextToShape",
            {{"aText", ArgKind::kText},
             {"aFontName", ArgKind::kText},
             {"aTextHeightInMil", ArgKind::kNumber},
             {"aBold", ArgKind::kFlag},
             {"aItalic", ArgKind::kFlag}},
            "Lists",
            [](Reader r, Args a, Shapes s) -> Result {
                ErrorLineSink sink(r.reports, {});
                s = TextToShape(a.Text(0), a.Text(1), a.Number(2), a.Flag(3), a.Flag(4), InstalledFonts(), sink);
                return {};
            },
            "the glyph shapes of a text from the installed fonts, from (0, 0)"),
    };
}

}  // namespace

std::vector<FormOperation> ReaderOperations() {
    std::vector<FormOperation> rows;
    for (auto family : {OutlineRows, HoleRows, CopperRows, TextRows}) {
        std::ranges::move(family(), std::back_inserter(rows));
    }
    return rows;
}

}  // namespace quorvel::formrun
