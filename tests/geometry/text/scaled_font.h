// A font whose measures are simple multiples of its size, and a text in it.
#pragma once

#include <cstdlib>
#include <stdexcept>

#include "geometry/element/element.h"
#include "geometry/text/font_metrics.h"

namespace quorvel::test {

inline constexpr double kThou = 25.4e-6;

/// For a cell 100 high: ascent 80, average width 40, widest 120. The font "Missing" cannot be had.
struct ScaledFont final : FontMeasurer {
    int PixelsPerInch() const override { return 96; }

    TTextMetric Measure(std::string_view fontName, int pointSize) const override {
        if (fontName == "Missing") {
            throw std::runtime_error("no font");
        }
        sizesAsked.Add(pointSize);
        const int cell = std::abs(pointSize) * 96 / 72;
        return {.tmHeight = cell,
                .tmAscent = fontName == "Flat" ? 0 : cell * 8 / 10,
                .tmAveCharWidth = cell * 4 / 10,
                .tmMaxCharWidth = cell * 12 / 10};
    }

    mutable List<int> sizesAsked;
};

/// Three characters, 100 thou high.
inline TOutlineObject SampleText(double rotation = 0.0) {
    TOutlineObject text(etText, {}, {}, {1, 2}, 0, rotation);
    text.Comment = "1µF";
    text.TextHeight = 100 * kThou;
    return text;
}

}  // namespace quorvel::test
