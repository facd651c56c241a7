// Rings and chains of segments as the interfaces show them.
//
// Index "count" is the closing point. It always repeats the first point, so what is written there is not kept.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "standin/board/objects/object.h"

namespace quorvel::standin {

/// Throws std::out_of_range for a negative count.
std::size_t CheckedCount(int count);

TPolySegment SegmentAt(const Segments& segments, int index);
void SetSegmentAt(Segments& segments, int index, const TPolySegment& segment);

/// A contour that belongs to no object.
ContourPtr NewContour(Ring points = {});

// Live views, which keep their object alive.
/// Index 0 is the region's main contour; its holes follow.
ContourPtr ViewContour(std::shared_ptr<ObjectWith<RegionData>> region, int index);
ContourPtr ViewContour(std::shared_ptr<ObjectWith<BodyData>> body);
GeometricPolygonPtr ViewPolygon(std::shared_ptr<ObjectWith<RegionData>> region);

/// A polygon that belongs to no object.
GeometricPolygonPtr NewPolygon();

}  // namespace quorvel::standin
