// A part's bodies merged where one body can stand for several, and its assembly-drawing outline with the designator
// as a text sized to fit it.
#pragma once

#include "geometry/report_sink.h"
#include "geometry/text/font_metrics.h"
#include "placement/record/record.h"

namespace quorvel {

/// With two bodies or more, merges each into the first earlier one of its kind (extrusion or cylinder), colour and
/// opacity whose height and offset, and for cylinders the rotations, are within 100 (GroupBodies of geometry), and
/// assembles each merged body's elements into shapes. Every element stays, in order; spheres and bodies without
/// elements stay alone.
void GroupBodies(TIdfPartPlacementObject& record);

/// The sizes of the designator's text, in the unit of the drawing's coordinates.
struct DesignatorTextSizes {
    double large = 0.0;
    double small = 0.0;
    double minimum = 0.0;
};

/// What measures the text's line length.
struct TextMeasure {
    const FontMeasurer& fonts;
    ReportSink& sink;
};

/// The largest size whose line fits: across the outline (`across`) the text may take the large size, else the small
/// one or 0.6 of the extent, at least the minimum; along it (`along`) its line must fit, or it drops to the small
/// size, or from a smaller choice to the minimum.
double ChooseDesignatorTextHeight(const TOutlineObject& text, DesignatorTextSizes sizes, double across, double along,
                                  const TextMeasure& measure);

/// Appends the drawing placed as the part is on the board, and the designator at its middle, turned along its longer
/// side: mirrored (x negated) on the bottom side and turned by the negated rotation there, turned by the rotation on
/// the top, and moved to the position divided by `scaleFactor`. Nothing for an empty drawing. A scale factor of 0,
/// or one that is not finite, throws std::invalid_argument.
void AddPadsAssemblyDrawingElements(const TIdfPartPlacementObject& record, const TBoardOutlineObjectList& drawing,
                                    DesignatorTextSizes sizes, TBoardOutlineObjectList& list, double scaleFactor,
                                    const TextMeasure& measure);

/// Appends the drawing as it stands, in the footprint's coordinates, and the designator at its middle in "Arial"
/// unless the template names a font. An empty drawing gives the text alone, at (0, 0).
void AddCadenceAssemblyDrawingElements(const TIdfPartPlacementObject& record, const TBoardOutlineObjectList& drawing,
                                       DesignatorTextSizes sizes, TBoardOutlineObjectList& list,
                                       const TextMeasure& measure);

}  // namespace quorvel
