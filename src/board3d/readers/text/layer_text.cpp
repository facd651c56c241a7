/*
 * Reads the texts of one layer and turns each into shapes or a single sketch-text element, as the
 * settings and the layer decide. TextElementsToLists gathers the texts, and
 * TextElementsToObjectList converts them one at a time by one of four routes: shape or element,
 * TrueType or stroke. Shapes stay in board coordinates, while GetTrueTypeFontTextData hands out
 * locations already relative to the origin. The TrueType queries look up the layer's text objects
 * directly and do not use the gathered texts.
 */
#include "board3d/readers/text/layer_text.h"

#include <string>

#include "board/access/board_layers.h"
#include "board/access/gather.h"
#include "board/layers/layer_texts.h"
#include "board/planes/polygon_shapes.h"
#include "board3d/readers/text/sketch_text.h"
#include "board3d/readers/text/text_shapes.h"
#include "geometry/list/moving.h"
#include "host/client/status_bar.h"
#include "host/pcb/figures.h"

namespace quorvel {
namespace {

void ConvertText(const BoardReader& reader, const IPCB_Text& text, const std::string& layerName, TShapeList& lists,
                 const FontMeasurer& fonts) {
    // With fUseSketchText off each text is shaped, whatever its layer. With it on, FIdf still has
    // the texts on the top and bottom layers shaped, and the others become elements.
    const bool asShapes = IdfCopperTextTest(reader.settings, text) || !reader.settings.fUseSketchText;
    const bool trueType = text.GetState_UseTTFonts();
    if (asShapes && trueType) {
        HandleTTFontShapes(reader, text, lists, fonts);
    } else if (asShapes) {
        AddStrokeTextShapes(reader, text, layerName, lists);
    } else if (trueType) {
        AddTtTextSketchTextElement(reader, text, lists, fonts);
    } else {
        AddStrokeFontSketchTextElement(reader, text, lists);
    }
}

List<TextPtr> TextsOnLayer(const BoardReader& reader, TV7_Layer layer) {
    return ObjectsAs<IPCB_Text>(GetBoardObjectsOnLayer(reader.Board(), {eTextObject}, layer));
}

}  // namespace

bool IdfCopperTextTest(const Board3DSettings& settings, const IPCB_Text& text) {
    const TV7_Layer layer = text.GetState_V7Layer();
    return settings.FIdf && settings.fUseSketchText && (layer == eV6_TopLayer || layer == eV6_BottomLayer);
}

void TextElementsToObjectList(const BoardReader& reader, const PrimitiveList& texts, TShapeList& lists,
                              const FontMeasurer& fonts) {
    const List<TextPtr> found = ObjectsAs<IPCB_Text>(texts);
    if (found.empty()) {
        return;
    }
    // The first text names the layer for the whole list, so the texts should share one layer. The
    // name is used for stroke shapes only; the empty check above keeps First() valid.
    const std::string layerName = GetLayerName(reader.Board(), found.First()->GetState_V7Layer());
    const ProgressScope progress("Text", found.Count());
    for (const TextPtr& text : found) {
        ConvertText(reader, *text, layerName, lists, fonts);
        progress.Step();
    }
}

void TextElementsToLists(const BoardReader& reader, TV7_Layer layer, TShapeList& textLists, const FontMeasurer& fonts) {
    PrimitiveList texts;
    GetTextsOfLayer(reader.Board(), layer, texts);
    TextElementsToObjectList(reader, texts, textLists, fonts);
}

void PolygonShapesToLists(const BoardReader& reader, TV7_Layer layer, TShapeList& lists) {
    // Marked in a list of their own, so that shapes already in `lists` keep their attribute names.
    TShapeList shapes;
    GetPolygonShapesOfLayer(reader.Board(), layer, shapes);
    for (TBoardOutlineObjectList& shape : shapes) {
        shape.fAttributeName = kPolygonShapeId;
    }
    MoveObjectsFromListsToLists(shapes, lists);
}

void GetInnerTextShapesForRigidFlex(const BoardReader& reader, TV7_Layer layer, TShapeList& /*innerShapes*/,
                                    const FontMeasurer& fonts) {
    // The conversion still runs in full, so its progress and error lines appear although the
    // shapes are dropped.
    TShapeList scratch;
    TextElementsToLists(reader, layer, scratch, fonts);
}

bool TrueTypeFontTest(const BoardReader& reader, TV7_Layer layer) {
    for (const TextPtr& text : TextsOnLayer(reader, layer)) {
        if (text->GetState_UseTTFonts()) {
            return true;
        }
    }
    return false;
}

void GetTrueTypeFontTextData(const BoardReader& reader, TV7_Layer layer, TBoardOutlineObjectList& textList) {
    const Point origin = BoardOrigin(reader.Board());
    for (const TextPtr& text : TextsOnLayer(reader, layer)) {
        if (!text->GetState_UseTTFonts()) {
            continue;
        }
        TOutlineObject element;
        element.Element = etText;
        // Shifted here, so ShiftByOrigin must not follow: a text at x = 5000 with the origin at
        // 1000 lands at 4000, and a second shift would give 3000.
        element.SetCentre(LocationOf(*text) - origin);
        element.StartAngle = text->GetState_Rotation();
        element.Comment = text->GetState_Text();
        element.FontName = text->GetState_FontName();
        element.Rad = text->GetState_Size();
        textList.Add(std::move(element));
    }
}

}  // namespace quorvel
