// A feature's outlines made by the editor, which pours polygons round a copy of it; and the board's own pours.
#pragma once

#include <string>

#include "board3d/features/feature_state.h"
#include "geometry/enums.h"
#include "geometry/list/outline_list.h"
#include "outlining/outliner/outliner.h"

namespace quorvel {

/// How the outliner is to pour round one feature of one side, from the settings.
OutliningOptions FeatureOutliningOptions(const FeatureState& state, TV7_Layer layer, TOutliningAction action,
                                         bool upperFeature, bool verify);

/// Outlines the feature on a temporary board by pouring round it, and appends the closed shapes: for olPOLYGONS the
/// pours, one group per net, else the pour's outline chained into shapes; arcs fitted, relative to the origin or,
/// without `relativeToOrigin`, in board coordinates. The outliner's lines become status lines, also when it fails, and
/// an error of the editor an error line. False when the run fails or gives nothing, and, with an error line, when its
/// outline does not chain into shapes.
bool GetOutlineListsUsingVudedoPolygons(FeatureState& state, const std::string& featureName, TV7_Layer layer,
                                        TOutliningAction action, bool upperFeature, bool relativeToOrigin, bool verify,
                                        TShapeList& shapes);

/// Replaces the pour pieces, each region's boundary followed by its voids, by one group per net: the union of its
/// regions, solids counter-clockwise and each void a clockwise list marked fIsVudedoPolygonHole, each named after the
/// net and flagged as a pour. A net of one piece is that piece. A net whose union fails keeps its pieces, with an error
/// line that names it. True when any net was united.
bool CreateExtrudableShapesFromPolygons(FeatureState& state, TShapeList& polygons);

/// Fits arcs to every shape at 10000 units, with an entry that zooms to each that cannot be fitted, and, unless
/// `relativeToOrigin`, moves the shapes from relative to the origin into board coordinates.
void PostProcessOutLinesFromVudedo(FeatureState& state, bool relativeToOrigin, TShapeList& shapes);

/// Appends the board's poured polygons on the layer, arcs fitted; on a rigid-flex board only those on the part that is
/// built. Relative to the origin with `relativeToOrigin`, else in board coordinates, as the editor holds them. With
/// FKeepTempPcb they are drawn on a check board too. False when the layer has none.
bool GetPolygonsFromPcb(FeatureState& state, TV7_Layer layerToOutline, bool relativeToOrigin, TShapeList& shapes);

}  // namespace quorvel
