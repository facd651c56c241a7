// What the text geometry needs from outside: the installed fonts and the user's font factors.
#pragma once

#include <string_view>

#include "geometry/element/element.h"
#include "geometry/text/font_metrics.h"

namespace quorvel {

class InstalledFonts final : public FontMeasurer {
public:
    int PixelsPerInch() const override;
    TTextMetric Measure(std::string_view fontName, int pointSize) const override;
};

/// SetTextScaleFactors with the table kept as "FontData" under this application key.
void SetTextScaleFactorsFromSettings(TOutlineObject& text, std::string_view appKey);

}  // namespace quorvel
