// The board readers of copper and text: pads, vias, regions, plane connections, texts and glyphs.
#include "base/text/number_text.h"
#include "board/layers/feature_switches.h"
#include "board3d/readers/copper/pads.h"
#include "board3d/readers/copper/planes.h"
#include "board3d/readers/copper/vias.h"
#include "board3d/readers/text/glyph_shapes.h"
#include "board3d/readers/text/layer_text.h"
#include "board3d/readers/text/sketch_text.h"
#include "formrun/enum_names.h"
#include "formrun/operations/reader_rows.h"
#include "shell/settings/font_factors.h"

namespace quorvel::formrun::readers {

namespace {

// Builds the table of copper rows. Each row ties an operation name and its parameter list to a
// lambda, and the number given to a.Layer, a.Flag or a.Choice is the position in that row's own
// parameter list. Changing the order of a parameter list therefore means changing the numbers in
// the lambda beside it.
std::vector<FormOperation> CopperRows() {
    return {
        {"GetMultiLayerAction",
         {{"Action", ArgKind::kEnum, kOutliningActionNames}},
         [](FormRun&, Args a) -> Result {
             // Filled by the call below as an out-parameter, beside the switches it returns, so
             // the call has to finish before the lines are put together. It goes out last, as
             // FeatureNameStr.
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
             // The list lives for this call alone. What leaves the row is the result of
             // Descriptions, made while the list still exists; nothing is kept on the run.
             PrimitiveList pads;
             GetPadsOnLayer(ReaderOf(run.form), a.Layer(0), pads);
             return Descriptions(pads);
         },
         "the pads taken for a layer"},
        {"GetViaElements",
         {kLayer, kTop},
         [](FormRun& run, Args a) -> Result {
             // The layer is argument 0 and the side flag argument 1 here, the reverse of
             // ViaPadsForMultiLayerToList further down.
             PrimitiveList vias;
             GetViaElements(ReaderOf(run.form), a.Layer(0), a.Flag(1), vias);
             return Descriptions(vias);
         },
         "the vias with copper on a layer"},
        {"GetRegionsOnLayerWithSelectionCheck",
         {kLayer},
         [](FormRun& run, Args a) -> Result {
             PrimitiveList regions;
             // Reads through ReaderOf(run.form) as the pad and via rows do, but takes no side
             // flag: the layer alone picks the regions.
             GetRegionsOnLayerWithSelectionCheck(ReaderOf(run.form), a.Layer(0), regions);
             return Descriptions(regions);
         },
         "the regions taken for a layer"},
        ListRow(
            "PadsOnLayerToList", {kLayer, kTop}, "List",
            [](Reader r, Args a, Outline l) -> Result {
                // The reader writes its elements into l, and the empty Result after it carries no
                // value of its own. The other ListRow and ShapesRow bodies work the same way.
                PadsOnLayerToList(r, a.Layer(0), a.Flag(1), l);
                return {};
            },
            "the pads' copper on a layer, with the side's copper properties"),
        ListRow(
            "ViaPadsForMultiLayerToList", {kTop, kLayer}, "List",
            [](Reader r, Args a, Outline l) -> Result {
                // The side flag comes first and the layer second, in the parameter list as well as
                // in the call, so the two positions must be kept in step.
                ViaPadsForMultiLayerToList(r, a.Flag(0), a.Layer(1), l);
                return {};
            },
            "the vias' copper on a layer"),
        ListRow(
            "GetViaPadsFromVudedo", {}, "List",
            [](Reader r, Args, Outline l) -> Result {
                // Takes no layer or side, which is why the parameter list is empty and the lambda
                // leaves its Args unnamed.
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

// Builds the table of text rows. Those that may have to turn characters into shapes or measure
// them pass InstalledFonts() along. TrueTypeFontTest is marked FalseMeans::kAnswer because its
// false says that no text of the layer uses such a font, which is a valid outcome and not a failed
// call.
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
         [](FormRun& run, Args a) -> Result { return TrueTypeFontTest(ReaderOf(run.form), a.Layer(0)); },
         "whether a text of the layer uses a TrueType font",
         FalseMeans::kAnswer},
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
             // Loads the factors from the settings into the form's own fSketchTextFontData, which
             // the next line reads. The order matters: looked up first, the font would be sought
             // in whatever the member held before. The loaded data stays on the form after the row
             // has run.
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
                // Must exist before TextToShape, which takes it as its last argument and reports
                // through it. It is built on the reader's reports, so messages about the text end
                // up with those of the form.
                ErrorLineSink sink(r.reports, {});
                // The shapes come back as a return value and replace the content of s, where the
                // other rows let the reader fill it. The five arguments follow the parameter list:
                // text, font name, height in mil, bold, italic.
                s = TextToShape(a.Text(0), a.Text(1), a.Number(2), a.Flag(3), a.Flag(4), InstalledFonts(), sink);
                return {};
            },
            "the glyph shapes of a text from the installed fonts, from (0, 0)"),
    };
}

}  // namespace

// Joins the two tables into one, copper rows first and text rows after them, each group in the
// order in which it is written above.
std::vector<FormOperation> CopperAndTextRows() {
    std::vector<FormOperation> rows = CopperRows();
    // TextRows() returns a temporary that lives until the end of this statement, so its rows can
    // be moved out of it instead of copied. The back_inserter makes room for each one as it is
    // appended.
    std::ranges::move(TextRows(), std::back_inserter(rows));
    return rows;
}

}  // namespace quorvel::formrun::readers
