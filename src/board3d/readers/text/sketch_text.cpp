/*
 * Captures texts as single sketch-text elements, measures the TrueType ones, and supplies scale
 * factors per font. A TrueType text is converted to glyph shapes just for its size: the height and
 * width go into the element and the shapes are discarded. The factors take two steps:
 * GetSketchTextScaleFactorData loads a table from the stored setting, and
 * GetSketchTextScaleFactors looks a font up in it, falling back to 1 where a row or value is
 * missing.
 */
#include "board3d/readers/text/sketch_text.h"

#include <exception>
#include <utility>

#include "base/text/number_text.h"
#include "board/access/gather.h"
#include "board/capture/primitives.h"
#include "board/layers/layer_texts.h"
#include "board3d/readers/text/text_shapes.h"
#include "geometry/list/list_measures.h"
#include "geometry/list/list_transforms.h"
#include "geometry/shapes/conversion.h"
#include "host/pcb/figures.h"
#include "layerstack/table/table_text.h"

namespace quorvel {
namespace {

constexpr char kFontScaleFactorSetting[] = "FontScaleFactorData";

/// The list of one captured text element; kNotFound when the text could not be captured.
int CaptureText(const IPCB_Text& text, TBoardOutlineObjectList& list) {
    const int index = AddTextToOutlineList(text, list);
    if (index != kNotFound) {
        list.fAttributeName = kSketchTextId;
    }
    return index;
}

/// The box of the text's shapes as they lie before the text's rotation.
void MeasureTrueTypeText(const BoardReader& reader, const IPCB_Text& text, TOutlineObject& element,
                         const FontMeasurer& fonts) {
    TShapeList shapes;
    HandleTTFontShapes(reader, text, shapes, fonts);
    TBoardOutlineObjectList gathered;
    PopulateFromObjectLists(gathered, shapes, kShapeTolerance);
    if (text.GetState_Rotation() != 0.0) {
        // The shapes come out already rotated. For a text 300 wide and 50 high at 90 degrees the
        // box would be 50 by 300; turning them back by 90 about the same point restores 300 by 50.
        RotateAroundPoint(gathered, -text.GetState_Rotation(), LocationOf(text));
    }
    const Box box = GetBoundingRectangle(gathered);
    element.TextHeight = box.Height();
    element.WidthOrHeight = box.Width();
}

/// One factor of a row; 1 for a missing cell or one that is not a number.
double FactorAt(const TDataHolderLine& row, int cell) {
    try {
        const std::string& text = row[cell].fVal;
        return text.empty() ? 1.0 : StrToFloat(text);
    } catch (const std::exception&) {
        return 1.0;
    }
}

}  // namespace

int AddStrokeFontSketchTextElement(const BoardReader& /*reader*/, const IPCB_Text& text, TShapeList& lists) {
    TBoardOutlineObjectList list;
    const int index = CaptureText(text, list);
    if (index != kNotFound) {
        lists.Add(std::move(list));
    }
    return index;
}

int AddTtTextSketchTextElement(const BoardReader& reader, const IPCB_Text& text, TShapeList& lists,
                               const FontMeasurer& fonts) {
    TBoardOutlineObjectList list;
    const int index = CaptureText(text, list);
    if (index != kNotFound) {
        // The element is filled before the list is moved away; `index` counts within this list,
        // not within `lists`.
        MeasureTrueTypeText(reader, text, list[index], fonts);
        lists.Add(std::move(list));
    }
    return index;
}

void GetSketchTextElements(const BoardReader& reader, TV7_Layer layer, TShapeList& sketchTextLists,
                           const FontMeasurer& fonts) {
    PrimitiveList texts;
    GetTextsOfLayer(reader.Board(), layer, texts);
    // The settings are not asked here, so a text that IdfCopperTextTest would have shaped still
    // becomes an element.
    for (const TextPtr& text : ObjectsAs<IPCB_Text>(texts)) {
        if (text->GetState_UseTTFonts()) {
            AddTtTextSketchTextElement(reader, *text, sketchTextLists, fonts);
        } else {
            AddStrokeFontSketchTextElement(reader, *text, sketchTextLists);
        }
    }
}

void GetSketchTextScaleFactorData(const BoardContext& context, TDataHolderList& table) {
    // Cleared first, so that each early return leaves an empty table and no old rows.
    table.Clear();
    if (context.FReg == nullptr) {
        return;
    }
    const TStringList items =
        FromDelimitedText(context.FReg->GetStringFromRegistry(kFontScaleFactorSetting), '|', Blanks::kSeparate);
    if (items.empty()) {
        // The defaults are not parsed on this call, but a font without a row gets factors of 1 as
        // well, which is what they hold.
        context.FReg->SetStringInRegistry(kFontScaleFactorSetting, kDefaultFontScaleFactors);
        return;
    }
    LoadFromNameEqualsValueList(table, items, '=', ',');
}

FontScaleFactors GetSketchTextScaleFactors(const TDataHolderList& table, std::string_view fontName) {
    FontScaleFactors factors;
    if (fontName.empty()) {
        return factors;
    }
    int row = kNotFound;
    try {
        row = GetIndexOfLineByCellIndexAndValue(table, 0, fontName);
    } catch (const std::exception&) {
        return factors;
    }
    if (row != kNotFound) {
        // Cell 0 holds the name. Each factor is read on its own, so "Arial=1.2,x" gives a height
        // of 1.2 and a width of 1.
        factors.height = FactorAt(table[row], 1);
        factors.width = FactorAt(table[row], 2);
    }
    return factors;
}

}  // namespace quorvel
