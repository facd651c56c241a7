// Texts as sketch-text elements, which the modelling tool writes itself, and the scale factors of their fonts.
#pragma once

#include <string>
#include <string_view>

#include "board3d/readers/reader.h"
#include "geometry/text/font_metrics.h"
#include "layerstack/table/data_holder.h"

namespace quorvel {

/// The stored font factors when "FontScaleFactorData" is empty: "name=height,width" entries joined by "|".
inline constexpr char kDefaultFontScaleFactors[] = "Arial=1,1|Courier=1,1";

/// Appends a list marked kSketchTextId that holds the text's element, and gives the element's index there;
/// kNotFound, appending nothing, when the text cannot be captured.
int AddStrokeFontSketchTextElement(const BoardReader& reader, const IPCB_Text& text, TShapeList& lists);
/// The same for a TrueType text, whose element gets the height (TextHeight) and width (WidthOrHeight) of the text's
/// shapes, measured with the text turned back about its location.
int AddTtTextSketchTextElement(const BoardReader& reader, const IPCB_Text& text, TShapeList& lists,
                               const FontMeasurer& fonts);

/// One sketch-text list for each text that shows on the layer, a TrueType one measured as above.
void GetSketchTextElements(const BoardReader& reader, TV7_Layer layer, TShapeList& sketchTextLists,
                           const FontMeasurer& fonts);

/// Loads `table` from the setting "FontScaleFactorData": entries split at "|" and at blanks, a quoted name kept
/// whole. When the setting gives nothing, it is given kDefaultFontScaleFactors and the table stays empty this time.
void GetSketchTextScaleFactorData(const BoardContext& context, TDataHolderList& table);

struct FontScaleFactors {
    double height = 1.0;
    double width = 1.0;
};

/// The factors of the font's row, its name compared without case. A factor that is missing or not a number is 1.
FontScaleFactors GetSketchTextScaleFactors(const TDataHolderList& table, std::string_view fontName);

}  // namespace quorvel
