#include "geometry/text/font_metrics.h"

#include <exception>
#include <string>

#include "base/numbers.h"

namespace quorvel {

TTextMetric GetFontTextMetricForHeight(int height, std::string_view fontName, const FontMeasurer& fonts,
                                       ReportSink& sink) {
    constexpr double kPointsPerInch = 72.0;
    try {
        return fonts.Measure(fontName, TruncToCoord(-kPointsPerInch * height / fonts.PixelsPerInch()));
    } catch (const std::exception& error) {
        sink.ShowError(std::string("Get Text Metric failed | ") + error.what());
        return {};
    }
}

TTextMetric GetFontTextMetric(int height, std::string_view fontName, const FontMeasurer& fonts, ReportSink& sink) {
    return GetFontTextMetricForHeight(height, fontName, fonts, sink);
}

int FontSizeForHeight(int height, std::string_view fontName, const FontMeasurer& fonts) {
    constexpr int kMostMeasurements = 11;
    constexpr double kGrowth = 5.0;
    TTextMetric metric;
    for (int count = 0; count < kMostMeasurements && metric.tmAscent <= height; ++count) {
        metric = fonts.Measure(fontName, count == 0 ? height : RoundToCoord(metric.tmHeight + kGrowth));
    }
    return metric.tmHeight;
}

}  // namespace quorvel
