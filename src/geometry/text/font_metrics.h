// What geometry needs to know about fonts, and the sizes derived from it.
#pragma once

#include <string_view>

#include "geometry/report_sink.h"

namespace quorvel {

/// The measures of a font at one size, in pixels.
struct TTextMetric {
    int tmHeight = 0;  ///< Of the character cell: ascent and descent.
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;

    bool operator==(const TTextMetric&) const = default;
};

class FontMeasurer {
public:
    virtual ~FontMeasurer() = default;

    virtual int PixelsPerInch() const = 0;

    /// A positive `pointSize` is that of the characters, a negative one that of their cell, and 0 is the default
    /// size. An unknown name measures a substitute. Throws when no font can be had.
    virtual TTextMetric Measure(std::string_view fontName, int pointSize) const = 0;
};

/// The metrics at a cell height of about `height` pixels. A failure is shown as an error and gives all zeros.
TTextMetric GetFontTextMetricForHeight(int height, std::string_view fontName, const FontMeasurer& fonts,
                                       ReportSink& sink);
TTextMetric GetFontTextMetric(int height, std::string_view fontName, const FontMeasurer& fonts, ReportSink& sink);

/// The cell height that the font has once it is grown, in at most eleven steps, until its ascent exceeds `height`
/// pixels. 0 for a negative height.
int FontSizeForHeight(int height, std::string_view fontName, const FontMeasurer& fonts);

}  // namespace quorvel
