// Estimates of a text element's drawn size, and the factors by which fonts differ from the board's own text.
#pragma once

#include <string>

#include "geometry/element/element.h"
#include "geometry/text/font_metrics.h"

namespace quorvel {

struct TextSize {
    double height = 0.0;
    double length = 0.0;
};

// These take a size in thou and answer in thou.

/// From the mean of the average and the widest character.
double CalcTextLineLength(const TOutlineObject& text, double heightInThou, const FontMeasurer& fonts, ReportSink& sink);
TextSize GetTextSizeUsingTextMetric(const TOutlineObject& text, int sizeInThou, const FontMeasurer& fonts,
                                    ReportSink& sink);

// These take the size from TextHeight, in metres, and answer in metres.

/// The ascent times TextHeightFactor; the length from the average character.
TextSize GetVudedoTtTextSize(const TOutlineObject& text, const FontMeasurer& fonts, ReportSink& sink);
/// The cell height; the length from the average character.
TextSize GetVudedoStrokeTextSize(const TOutlineObject& text, const FontMeasurer& fonts, ReportSink& sink);
/// The ascent; the length from the widest character.
TextSize GetSwTextSize(const TOutlineObject& text, const FontMeasurer& fonts, ReportSink& sink);

struct FontFactors {
    double height = 1.0;
    double width = 1.0;
};

/// Sets TextWidthFactor from the built-in table of fonts.
void SetTextWidthFactor(TOutlineObject& text);
/// The built-in factors for drawing the element's font as the editor does.
FontFactors SetVudedoTextHeightAndWidthFactors(const TOutlineObject& text);

/// Sets both factors from the user's table: "name=height,width" entries separated by "|". A factor that is not
/// there is 1. An empty `fontData` becomes the default table, and a font that it does not mention is added unless
/// its name holds "|", "=" or a double quote. True when `fontData` changed and should be stored.
bool SetTextScaleFactors(TOutlineObject& text, std::string& fontData);

}  // namespace quorvel
