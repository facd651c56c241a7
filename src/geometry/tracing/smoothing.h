// Smoothing the pixel steps of traced shapes. Lengths are in the list's unit.
#pragma once

#include "geometry/list/outline_list.h"
#include "geometry/tracing/bitmap_tracing.h"

namespace quorvel {

/// True when the chain lies within a band narrower than `band` along the chord from its start to its end.
bool SmoothingTest(const TBoardOutlineObjectList& chain, double band);

/// Replaces each window of eight elements that passes SmoothingTest by its chord, a plain line. So that no dot or
/// thin stroke is lost, a window stays when its chord has no length or it runs past an end of the chord by `band` or
/// more, and a closed shape stays as a whole when it would be left without area.
void SmoothClosedShape(TBoardOutlineObjectList& shape, double band);
void SmoothClosedShapes(TShapeList& shapes, double band);

/// SmoothClosedShape with a band of two pixels.
void SmoothQuorvelGraphicShape(TBoardOutlineObjectList& shape, double pixelSize);
void SmoothQuorvelLists(TShapeList& shapes, double pixelSize);

/// Smooths a shape that TracedRegions found in `picture`, still in pixels, and joins its lines of one gradient. The
/// edges of strokes and gaps no wider than the band stay exact: smoothed from both sides, they would be worn through.
void SmoothTracedShape(TBoardOutlineObjectList& shape, const PixelView& picture);

/// Removes each vertical step of one pixel, other than the first and last element; its neighbours meet at half its
/// height.
void QuorvelRemoveVerticlePixelLines(TBoardOutlineObjectList& shape, double pixelSize, double tolerance);
void QuorvelRemoveVerticlePixelLinesForLists(TShapeList& shapes, double pixelSize, double tolerance);

/// Removes the element between two vertical steps of one pixel; the first step then ends as high as the second.
void QuorvelRemoveVerticlePixelLinesByStartPoint(TBoardOutlineObjectList& shape, double pixelSize, double tolerance);
void QuorvelRemoveVerticlePixelLinesByStartPointForLists(TShapeList& shapes, double pixelSize, double tolerance);

}  // namespace quorvel
