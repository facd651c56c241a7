// The canvas of a copy. Its logical unit is the mil, from the board's origin, with y up.
#pragma once

#include "geometry/point.h"
#include "platform/metafile/canvas.h"

namespace quorvel {

/// Editor units as whole mils, cut towards zero.
inline int TruncToMils(double length) {
    return TruncToCoord(length / kCoordsPerMil);
}

// `extent` is in editor units from the board's origin; the picture shows it with a margin.

/// One pixel to the mil.
TMetafileCanvas SetupHiResMetafileCanvas(const Box& extent);
/// One pixel to ten mils.
TMetafileCanvas SetupMetafileCanvas(const Box& extent);

}  // namespace quorvel
