#include "geometry/text/text_sizes.h"

#include <string_view>

#include "base/text/fields.h"
#include "base/text/number_text.h"
#include "base/text/text.h"

namespace quorvel {
namespace {

constexpr double kMetresPerThou = 25.4 / 1000000;

// The room that one character takes, in average character widths.
constexpr double kTrueTypePitch = 2.5;
constexpr double kStrokePitch = 2.1;

constexpr std::string_view kDefaultFontData =
    R"(DEFAULT=1.25,1.1|FORMAT=H,W|ARIAL=0.75,0.75|CANDARA=1.0,1.0|TAHOMA=1.0,1.0|"SONY SKETCH EF"=1.1,1.2)";

struct KnownFont {
    std::string_view name;
    double widthFactor;
    FontFactors editorFactors;
};

constexpr KnownFont kKnownFonts[] = {{"ARIAL", 1.0, {0.75, 1.05}},
                                     {"CANDARA", 0.89, {0.65, 1.01}},
                                     {"TAHOMA", 0.9, {0.65, 1.1}},
                                     {"SONY SKETCH EF", 0.76, {0.61, 0.99}}};
constexpr KnownFont kOtherFont{"", 1.0, {0.75, 1.1}};

const KnownFont& FontOf(const TOutlineObject& text) {
    for (const KnownFont& font : kKnownFonts) {
        if (SameText(font.name, text.FontName)) {
            return font;
        }
    }
    return kOtherFont;
}

/// Multiplied out rather than divided by kMetresPerThou: that quotient lands a hair above a half thou, such as
/// 6.5, and so would not round it to even.
int HeightInThou(const TOutlineObject& text) {
    constexpr double kMicronsPerMetre = 1000000;
    constexpr double kMicronsPerThou = 25.4;
    return RoundToCoord(text.TextHeight * kMicronsPerMetre / kMicronsPerThou);
}

TextSize InMetres(TextSize thou) {
    return {thou.height * kMetresPerThou, thou.length * kMetresPerThou};
}

double LengthOf(const TOutlineObject& text, double characterWidth) {
    return characterWidth * CharacterCount(text.Comment);
}

}  // namespace

double CalcTextLineLength(const TOutlineObject& text, double heightInThou, const FontMeasurer& fonts,
                          ReportSink& sink) {
    const TTextMetric metric = GetFontTextMetric(RoundToCoord(heightInThou), text.FontName, fonts, sink);
    return LengthOf(text, (static_cast<double>(metric.tmAveCharWidth) + metric.tmMaxCharWidth) / 2);
}

TextSize GetTextSizeUsingTextMetric(const TOutlineObject& text, int sizeInThou, const FontMeasurer& fonts,
                                    ReportSink& sink) {
    const TTextMetric metric = GetFontTextMetric(sizeInThou, text.FontName, fonts, sink);
    return {metric.tmAscent * text.TextHeightFactor, LengthOf(text, metric.tmAveCharWidth * kTrueTypePitch)};
}

TextSize GetVudedoTtTextSize(const TOutlineObject& text, const FontMeasurer& fonts, ReportSink& sink) {
    return InMetres(GetTextSizeUsingTextMetric(text, HeightInThou(text), fonts, sink));
}

TextSize GetVudedoStrokeTextSize(const TOutlineObject& text, const FontMeasurer& fonts, ReportSink& sink) {
    const TTextMetric metric = GetFontTextMetric(HeightInThou(text), text.FontName, fonts, sink);
    return InMetres({static_cast<double>(metric.tmHeight), LengthOf(text, metric.tmAveCharWidth * kStrokePitch)});
}

TextSize GetSwTextSize(const TOutlineObject& text, const FontMeasurer& fonts, ReportSink& sink) {
    const TTextMetric metric = GetFontTextMetric(HeightInThou(text), text.FontName, fonts, sink);
    return InMetres({static_cast<double>(metric.tmAscent), LengthOf(text, metric.tmMaxCharWidth)});
}

void SetTextWidthFactor(TOutlineObject& text) {
    text.TextWidthFactor = FontOf(text).widthFactor;
}

FontFactors SetVudedoTextHeightAndWidthFactors(const TOutlineObject& text) {
    return FontOf(text).editorFactors;
}

bool SetTextScaleFactors(TOutlineObject& text, std::string& fontData) {
    const std::string name = text.FontName.empty() ? "DEFAULT" : text.FontName.str();
    if (!HasNoCharFromSet(name, "|=\"")) {
        text.TextHeightFactor = 1.0;
        text.TextWidthFactor = 1.0;
        return false;
    }

    const std::size_t storedSize = fontData.size();
    if (fontData.empty()) {
        fontData = kDefaultFontData;
    }
    if (!ContainsText(fontData, name)) {
        fontData += '|' + QuoteCsvField(name) + "=1.0,1.0";
    }
    const std::string factors = GetDelimitedValue(UpperCase(fontData), '|', UpperCase(name));
    text.TextHeightFactor = StrToFloatDefault(GetDelimitedField(factors, 1, ','), 1.0);
    text.TextWidthFactor = StrToFloatDefault(GetDelimitedField(factors, 2, ','), 1.0);
    return fontData.size() != storedSize;
}

}  // namespace quorvel
