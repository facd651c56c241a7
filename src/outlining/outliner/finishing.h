// The two roads from a pour to a closed outline on the temporary board's outline layer. Each ends by capturing that
// layer into the run's outline, relative to the board's origin. `texts` are those that CopyObjectsToTempBoard listed.
#pragma once

#include "outlining/outliner/run.h"

namespace quorvel {

/// For a pour without hatching, or none: harvests its edge, cleans it and closes gaps of up to 0.2 mil, or 0.3 mil on
/// outer copper and in overlay text. The result is that of ReportOutliningResult. An error of the editor is reported
/// as a problem and then reaches the caller.
bool CloseOutlineGapsInStages(const OutliningRun& run, const PolygonPtr& polygon, const PrimitiveList& texts);

/// With gaps, selects the objects at fault; false when there are any, but a sketch is captured as it is. Otherwise
/// adds the texts, retracts from holes if asked to, and captures unless the run only verifies.
bool ReportOutliningResult(const OutliningRun& run, bool gapsRemain, const PrimitiveList& texts);

/// For a solid pour, or none: its contours and the stroke texts become closed shapes of lines, and TrueType texts are
/// copied. A contour that does not close is reported as gaps are: false, unless the run is only a sketch.
bool OutlineUsingPolygonClipper(const OutliningRun& run, const PrimitiveList& texts);

/// Appends the united strokes of each text that is not a TrueType text.
void StrokeTextsToShapes(const PrimitiveList& texts, TShapeList& shapes);

}  // namespace quorvel
