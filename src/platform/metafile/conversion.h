// One metafile format into the other. The records of records.h are carried over; curves, paths, bitmaps,
// clipping and world transforms are not.
#pragma once

#include "base/files.h"
#include "platform/metafile/records.h"

namespace quorvel {

/// A 16-bit metafile with the placeable header, whose window is the frame of `emf`. Coordinates beyond 16 bits
/// scale the whole picture down. A polyline or polygon of more than 32767 points, more than a record holds, is drawn
/// in pieces that each fit (see SplitPolygon). Throws MetafileError for a damaged file, and for a polygon that cannot
/// be cut so.
Bytes EmfToWmf(ByteView emf);

/// `wmf` may have the placeable header or not. Logical coordinates stay as they are.
/// Throws MetafileError for a damaged file.
Bytes WmfToEmf(ByteView wmf);

}  // namespace quorvel
