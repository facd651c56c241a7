// A text element, in metres, as the placement values of the mechanical modelling tools. `top` is its board side.
#pragma once

#include "geometry/element/element.h"
#include "geometry/text/font_metrics.h"

namespace quorvel {

struct TextPlacement {
    Point start;  ///< Of the baseline.
    Point end;
    double height = 0.0;
    bool verticalFlip = false;
    bool horizontalFlip = false;
};

struct JustifiedTextPlacement : TextPlacement {
    Point anchor;
    THorJust justification = hjLeft;
};

/// The baseline follows the justification. A bottom text turned by less than 0 or more than 360 is not flipped.
JustifiedTextPlacement GetSwTextParamsExt(const TOutlineObject& text, bool top, const FontMeasurer& fonts,
                                          ReportSink& sink);

/// The baseline starts at the insertion point.
TextPlacement GetSwTextParams(const TOutlineObject& text, bool top, const FontMeasurer& fonts, ReportSink& sink);

/// Likewise, for a tool that never flips horizontally. A rotation of 360 is stored back as 0.
TextPlacement GetVantrelTextParams(TOutlineObject& text, bool top, const FontMeasurer& fonts, ReportSink& sink);

/// Snaps a rotation between 0 and 360 to a right angle. True when the text is to be justified left.
bool AdjustInventorTextBox(TOutlineObject& text, bool top);

}  // namespace quorvel
