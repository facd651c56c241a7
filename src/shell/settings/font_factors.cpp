#include "shell/settings/font_factors.h"

#include <string>

#include "geometry/text/text_sizes.h"
#include "platform/fonts/fonts.h"
#include "shell/settings/settings_store.h"

namespace quorvel {

int InstalledFonts::PixelsPerInch() const {
    return kFontPixelsPerInch;
}

TTextMetric InstalledFonts::Measure(std::string_view fontName, int pointSize) const {
    const FontMetrics font = MeasureFont({.name = std::string(fontName), .height = FontHeightForPointSize(pointSize)});
    return {.tmHeight = font.height,
            .tmAscent = font.ascent,
            .tmDescent = font.descent,
            .tmInternalLeading = font.internalLeading,
            .tmExternalLeading = font.externalLeading,
            .tmAveCharWidth = font.averageCharWidth,
            .tmMaxCharWidth = font.maxCharWidth};
}

void SetTextScaleFactorsFromSettings(TOutlineObject& text, std::string_view appKey) {
    constexpr std::string_view kFontData = "FontData";
    const TGetInfoFromRegistry settings(appKey);
    std::string fontData = settings.GetStringFromRegistry(kFontData);
    if (SetTextScaleFactors(text, fontData)) {
        settings.SetStringInRegistry(kFontData, fontData);
    }
}

}  // namespace quorvel
