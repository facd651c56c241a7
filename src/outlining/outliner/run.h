// What one outlining run is asked to do, and what its stages hand on to each other.
#pragma once

#include <string>

#include "base/text/string_list.h"
#include "geometry/list/outline_list.h"
#include "host/pcb/primitive.h"

namespace quorvel {

/// The layer of the temporary board on which the feature is copied and poured round.
inline constexpr TV6_Layer kWorkLayer = eV6_TopLayer;

/// Of the tracks with which finished shapes are drawn on the temporary board.
inline constexpr TCoord kShapeLineWidth = 2 * kCoordsPerMil;

/// Tracks and arcs up to this length are removed, from the copies and from the pour's edge.
inline constexpr TCoord kZeroLengthTolerance = 2000;

struct OutliningOptions {
    TV7_Layer featureLayer;
    /// Where the temporary board gets the outline; no layer stands for Mechanical 1.
    TV7_Layer outlineLayer;
    /// olPADS, olVIAS, olOVERLAYTEXT and olPOLYGONS take just those; any other action takes what the layer holds.
    TOutliningAction action = olNONE;
    bool upper = true;              ///< The feature's side, for its name.
    bool verify = false;            ///< Only check: the staged gap closing captures no clean outline.
    bool padsWithTracks = false;    ///< Pads and vias are outlined together with the layer's other objects.
    bool solidPolygons = false;     ///< Pour solid, which gives lines only, in place of the staged gap closing.
    bool sketchOnly = false;        ///< An outline with gaps is captured all the same, and is a success.
    bool retractFromHoles = false;  ///< Track ends on outer copper follow the drilled holes that they end in.
    bool keepTemporaryBoard = false;
    bool nameByFeature = false;  ///< BuildFeatureName names the run, not GetLayerGroupNameForAction.
    std::string parameterText;   ///< Precedes the feature's name on a temporary board that stays open.
    std::string featureText;
};

struct OutliningRun {
    BoardPtr source;
    OutliningOptions options;

    // The caller's lists, which are appended to.
    TBoardOutlineObjectList& outline;
    TStringList& messages;
    TShapeList& shapes;

    // Set by PrepareTempOutlineBoard.
    std::string featureName;
    std::string groupName;
    std::string folder;
    std::string fileName;

    BoardPtr temporary;
};

}  // namespace quorvel
