// Filling a large set of paths strip by strip, so that no one run of the clipping library sees a long ring.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "geometry/clipping/clipper_bridge.h"

namespace quorvel {

/// Fills one set of paths, as the library does: outer boundaries counter-clockwise, holes clockwise, which may touch;
/// nothing when it fails.
using FillPaths = std::function<std::optional<ClipperPolygons>(const ClipperPolygons&)>;

/// Above this many vertices a set is filled in upright strips of about this many each. The library's time grows with
/// the square of the longest ring it makes, and the rings of a routed net run across the whole board.
inline constexpr std::size_t kVerticesPerStrip = 16384;

/// While one lives, the clipper fills every set of the thread whole, however many vertices it has: the result that the
/// strips must give, for comparing them with it.
class WholeFillsOnly {
public:
    WholeFillsOnly();
    ~WholeFillsOnly();
    WholeFillsOnly(const WholeFillsOnly&) = delete;
    WholeFillsOnly& operator=(const WholeFillsOnly&) = delete;

    /// Whether one lives on this thread.
    static bool Active();

private:
    bool before_;
};

/// The upright lines between strips of about `verticesPerStrip` vertices each: at the x of every
/// `verticesPerStrip`-th vertex from the left, each once, strictly between the leftmost vertex and the rightmost. None
/// where the paths fit in one strip and a half.
std::vector<std::int64_t> LinesBetweenStrips(const ClipperPolygons& paths,
                                             std::size_t verticesPerStrip = kVerticesPerStrip);

/// Whether filling `paths` in the strips between `lines` spares the library work. The library's time grows with the
/// square of its longest ring, which strips shorten, and with the edges its sweep meets on each row between two heights
/// of vertices, which strips add to: an edge that crosses the line between two strips is met in both. Strips are taken
/// unless that adds more than an eighth to the height that the edges climb in all, as where the spikes of a star run
/// across the lines near its centre. False without lines.
bool StripsShortenRuns(const ClipperPolygons& paths, const std::vector<std::int64_t>& lines);

/// What `fill` makes of `paths`, filled in upright strips: each path is cut to each strip that it reaches, running
/// along the strip's sides where it leaves it, so that every point in a strip is wound as often as before; each strip
/// is filled alone, and the pieces that meet along the line between two strips are joined there again. Where a path
/// crosses that line, both strips cut it at its crossing rounded to a whole unit; where the two pieces of that edge
/// meet again in the result, the point goes and the edge runs on whole, and where the piece beyond a crossing lost all
/// its area to that rounding, the ring that turns back at the point takes the piece's vertices again; so it does where
/// the two edges of a sliver's tip cross the line at neighbouring points and the library dropped the piece beyond,
/// thinner than a unit, or joined its cut points, if nothing else of the result reaches the tip. Each ring that
/// was joined ends at its lowest vertex, the rightmost of those, as the library's rings nearly all do. So a line
/// between strips adds no vertex and moves no edge of the input. A crossing of two edges can still come back a unit or
/// more away from where the whole fill puts it, anywhere in a strip: the library sweeps the set in bands between the
/// heights of its vertices and keeps each crossing within the band in which it finds it, so where a crossing of edges
/// at a small angle lands depends on the heights of vertices far away, which a strip's fill does not see, and on the
/// cut points, which the whole fill does not have; on a cut piece it also rounds the crossing along the piece, whose
/// direction the rounded cut point changed slightly. The rings that come back can touch themselves and each other.
/// Nothing when a strip's fill fails or the pieces cannot be joined.
std::optional<ClipperPolygons> FillInStrips(const ClipperPolygons& paths, const FillPaths& fill,
                                            std::size_t verticesPerStrip = kVerticesPerStrip);

/// The same in the strips between `lines`, as LinesBetweenStrips gives them.
std::optional<ClipperPolygons> FillInStrips(const ClipperPolygons& paths, const FillPaths& fill,
                                            const std::vector<std::int64_t>& lines);

}  // namespace quorvel
