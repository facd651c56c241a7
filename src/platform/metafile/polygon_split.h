// Figures too long for one record of the 16-bit format, cut into pieces that each fit.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/metafile/records.h"

namespace quorvel {

using PointRun = std::vector<CanvasPoint>;

/// Pieces of at most `mostPoints` points each (at least 4), cut along horizontal and vertical lines, that cover
/// together what `polygon` covers, under either fill rule, and overlap only along the cuts. A point of the plane
/// inside a piece has the same winding number as in `polygon`. Pieces that cover nothing are left out, and a polygon
/// that fits is the one piece, as it stands. Throws MetafileError for a polygon that no cut shortens.
std::vector<PointRun> SplitPolygon(std::span<const CanvasPoint> polygon, std::size_t mostPoints);

/// Runs of at most `mostPoints` points (at least 2), each starting where the one before it ends, that together draw
/// the same line as `polyline`.
std::vector<PointRun> SplitPolyline(std::span<const CanvasPoint> polyline, std::size_t mostPoints);

}  // namespace quorvel
