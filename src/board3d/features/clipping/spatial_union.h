// The union of many element outlines, done in spatial batches so that its cost grows with their number and not
// faster.
#pragma once

#include "geometry/list/outline_list.h"
#include "geometry/report_sink.h"

namespace quorvel {

/// Lists of outlines that are united in one run of the clipper before the results are merged pairwise.
inline constexpr int kUnionBatchSize = 256;

struct UnitedOutlines {
    /// One list per boundary, a closed ring without lines of up to kShortestUnitedLine, its neighbours joined across
    /// them: outer ones counter-clockwise, holes clockwise and marked fIsVudedoPolygonHole.
    TShapeList shapes;
    /// The lists that gave no outline: an element that cannot be outlined, or a chain that cannot be stroked.
    TShapeList leftOut;
    /// The batches whose union failed. Their outlines are in `shapes` as they came, and may overlap.
    int failedBatches = 0;
};

/// A list of one element stands for that element's outline, a longer list for the area it bounds. Outlines whose
/// boxes do not touch are united apart; a cluster is cut into compact batches whose unions are merged pairwise, holes
/// kept. The shapes have no properties of their own.
UnitedOutlines UniteOutlinesInBatches(TShapeList lists, ReportSink& sink);

}  // namespace quorvel
