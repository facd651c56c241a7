// The drawing records of an enhanced metafile as descriptions of board objects. Nothing here touches a board.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>
#include <variant>
#include <vector>

#include "base/files.h"
#include "base/numbers.h"
#include "board/coordinates.h"
#include "board/create/primitives.h"
#include "geometry/point.h"
#include "platform/metafile/records.h"

namespace quorvel {

/// What earlier records leave for later ones, in metafile units. The plug-in keeps one for as long as it is loaded,
/// so each metafile starts with what the one before it left.
///
/// The pen, brush and font are those created last: selecting one has no effect.
struct MetafileDrawingState {
    std::uint16_t penWidth = 0;
    bool filled = false;
    CanvasPoint currentPoint;
    std::int32_t windowWidth = 0;
    std::int32_t viewportWidth = 0;
    int fontHeight = 0;
    int fontDescent = 0;
    int fontRotation = 0;  ///< Whole degrees, clockwise, from 0 to below 360.

    bool operator==(const MetafileDrawingState&) const = default;
};

/// Where a metafile goes on the board. No axis is flipped, so a picture drawn with y down arrives mirrored.
struct MetafilePlacement {
    TCoordPoint origin;
    int scale = kCoordsPerMil;  ///< Editor units to the metafile's logical unit.
    TV7_Layer layer;
};

struct RegionProperties {
    std::vector<TCoordPoint> contour;  ///< Never empty; without the closing point.
    TV7_Layer layer;
};

using MetafileObject =
    std::variant<TrackProperties, ArcProperties, PadProperties, FillProperties, TextProperties, RegionProperties>;

using MetafileObjectHandler = std::function<void(const MetafileObject&)>;

/// Objects by their kind, the index of their type in MetafileObject.
using ObjectTally = std::array<std::int64_t, std::variant_size_v<MetafileObject>>;

inline std::int64_t Total(const ObjectTally& tally) {
    return std::accumulate(tally.begin(), tally.end(), std::int64_t{0});
}

/// Where a point in metafile units lands on the board, in editor units but not yet converted.
inline Point OnBoard(Point point, const MetafilePlacement& placement) {
    const Point scaled = point * placement.scale;
    return Point{RoundHalfEven(scaled.x), RoundHalfEven(scaled.y)} + ToPoint(placement.origin);
}

/// Throws std::range_error beyond the board's coordinates.
inline TCoordPoint PlacedOnBoard(Point point, const MetafilePlacement& placement) {
    return ToCoordPoint(OnBoard(point, placement));
}

/// Drawing records that made nothing because they are not read, by UnreadKind.
using UnreadCounts = std::array<int, kUnreadKinds>;

inline int& CountOf(UnreadCounts& counts, UnreadKind kind) {
    return counts[static_cast<std::size_t>(kind)];
}

inline UnreadCounts Sum(UnreadCounts counts, const UnreadCounts& more) {
    std::ranges::transform(counts, more, counts.begin(), std::plus());
    return counts;
}

struct Interpretation {
    MetafileDrawingState state;  ///< After the last record.
    bool fontFailed = false;     ///< A font could not be measured, and its texts have a default height.
    UnreadCounts unread{};
};

/// Gives `handle` the objects in the order of the records. Throws MetafileError, perhaps after some of them, when
/// the metafile is damaged or an object would leave the board's coordinate range. The same arguments always give the
/// same objects, so a run that ignores them tells whether the metafile can be placed.
///
/// Every record that moves the pen moves the current point, also when it is not read: polylines and curves drawn
/// from the current point end it at their last point, an arc drawn from it at the arc's end, and restoring a kept
/// state of the device brings back the point kept with it.
///
/// What the records of a path make waits for the record that uses the path. A stroke makes it. A fill makes a path
/// of one figure, drawn with moves, lines and Bézier curves, into a region as a polygon is, its curves cut into
/// chords within 0.1 mil; a fill of any other path makes nothing and counts as one unread path. A path that is
/// aborted, clipped to or never used makes nothing.
///
/// A path whose records make more than `mostStrokes` objects keeps none of them, for a fill needs only its figures,
/// and stroking it throws: a picture that passed CountMetafileObjects with that most has no such stroke.
Interpretation InterpretMetafile(ByteView emf, const MetafilePlacement& placement, const MetafileDrawingState& state,
                                 const MetafileObjectHandler& handle,
                                 std::int64_t mostStrokes = std::numeric_limits<std::int64_t>::max());

struct MetafileCount {
    ObjectTally objects{};
    /// More than the most asked for were counted, and the records after the one that passed it were not read; the
    /// interpretation then holds only what the records before said.
    bool stopped = false;
    Interpretation interpretation;
};

/// The objects that InterpretMetafile would give, by kind, and what it returns; it throws where InterpretMetafile
/// would. It holds none of the objects, nor the outline of a path's figure, so a file of many records takes little
/// more memory than its own bytes. The count stops once it passes `most`.
MetafileCount CountMetafileObjects(ByteView emf, const MetafilePlacement& placement, const MetafileDrawingState& state,
                                   std::int64_t most);

}  // namespace quorvel
