#include "geometry/text/text_placement.h"

#include <utility>

#include "geometry/element/element_transforms.h"
#include "geometry/text/text_sizes.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

struct Baseline {
    double angle = 0.0;
    bool flipped = false;
};

bool Between(double angle, double low, double high) {
    return angle > low && angle < high;
}

Baseline Flipped(double rotation) {
    return {rotation + kHalfTurn, true};
}

Baseline TopBaseline(double rotation) {
    return Between(rotation, kQuarterTurn, kHalfTurn) ? Flipped(rotation) : Baseline{rotation, false};
}

Baseline BottomBaseline(double rotation) {
    return Between(rotation, kHalfTurn, kThreeQuarterTurn) ? Baseline{rotation + kQuarterTurn, true}
                                                           : Flipped(rotation);
}

Baseline JustifiedBottomBaseline(double rotation) {
    if (rotation == 0.0 || rotation == kHalfTurn || rotation == kFullTurn) {
        return Flipped(rotation);
    }
    if (rotation == kQuarterTurn || rotation == kThreeQuarterTurn) {
        return {rotation, true};
    }
    if (Between(rotation, 0.0, kFullTurn)) {
        return {rotation < kHalfTurn ? rotation + kQuarterTurn : rotation - kQuarterTurn, true};
    }
    return {rotation, false};
}

Baseline VantrelBaseline(double rotation, bool top) {
    constexpr double kLastUnflipped = 225.0;
    if (top) {
        return rotation == kHalfTurn ? Flipped(rotation) : TopBaseline(rotation);
    }
    return rotation >= kHalfTurn && rotation <= kLastUnflipped ? Baseline{rotation, false} : Flipped(rotation);
}

TextPlacement FromInsertionPoint(const TOutlineObject& text, TextSize size, Baseline baseline) {
    return {text.Centre(), PolarPoint(text.Centre(), size.length, baseline.angle), size.height, baseline.flipped,
            baseline.flipped};
}

/// Where the baseline of a top text starts and ends, measured along it from the insertion point.
std::pair<double, double> BaselineSpan(THorJust justification, double length) {
    if (justification == hjLeft) {
        return {0.0, length};
    }
    const double half = justification == hjCenter ? length / 2 : -length / 2;
    return {-half, half};
}

double AnchorRise(TVerJust justification, double height) {
    if (justification == vjMiddle) {
        return 0.0;
    }
    return justification == vjUpper ? height : -height;
}

}  // namespace

JustifiedTextPlacement GetSwTextParamsExt(const TOutlineObject& text, bool top, const FontMeasurer& fonts,
                                          ReportSink& sink) {
    const TextSize size = GetVudedoTtTextSize(text, fonts, sink);
    const Baseline baseline = top ? TopBaseline(text.StartAngle) : JustifiedBottomBaseline(text.StartAngle);
    const auto placed = [&](double along) {
        const Point upright = top ? Point{along, 0.0} : Point{-along, -size.height};
        return text.Centre() + RotatePoint(upright, {}, DegToRad(baseline.angle));
    };
    const auto [from, to] = BaselineSpan(text.TextHorizontalJustification, size.length);
    return {{placed(from), placed(to), size.height, baseline.flipped, baseline.flipped},
            {text.xc, text.yc + AnchorRise(text.TextVerticleJustification, size.height)},
            text.TextHorizontalJustification};
}

TextPlacement GetSwTextParams(const TOutlineObject& text, bool top, const FontMeasurer& fonts, ReportSink& sink) {
    return FromInsertionPoint(text, GetVudedoTtTextSize(text, fonts, sink),
                              top ? TopBaseline(text.StartAngle) : BottomBaseline(text.StartAngle));
}

TextPlacement GetVantrelTextParams(TOutlineObject& text, bool top, const FontMeasurer& fonts, ReportSink& sink) {
    const TextSize size =
        text.IsTtFont ? GetVudedoTtTextSize(text, fonts, sink) : GetVudedoStrokeTextSize(text, fonts, sink);
    if (text.StartAngle == kFullTurn) {
        text.StartAngle = 0.0;
    }
    TextPlacement placement = FromInsertionPoint(text, size, VantrelBaseline(text.StartAngle, top));
    placement.horizontalFlip = false;
    return placement;
}

bool AdjustInventorTextBox(TOutlineObject& text, bool top) {
    constexpr double kAngleTolerance = 0.01;
    double& rotation = text.StartAngle;
    const auto matches = [&](double angle) { return SameValue(rotation, angle, kAngleTolerance); };

    if (matches(kHalfTurn)) {
        rotation = kHalfTurn;
        return false;
    }
    if (matches(0.0) || matches(kFullTurn)) {
        rotation = top ? rotation : 0.0;
    } else if (matches(kQuarterTurn)) {
        rotation = top ? kQuarterTurn : kThreeQuarterTurn;
    } else if (matches(kThreeQuarterTurn)) {
        rotation = top ? kThreeQuarterTurn : kQuarterTurn;
    } else if (Between(rotation, 0.0, kQuarterTurn)) {
        rotation = 0.0;
    } else if (Between(rotation, kQuarterTurn, kThreeQuarterTurn)) {
        rotation = top ? kHalfTurn : kThreeQuarterTurn;
    } else if (Between(rotation, kThreeQuarterTurn, kFullTurn)) {
        rotation = top ? kThreeQuarterTurn : 0.0;
    }
    return true;
}

}  // namespace quorvel
