#include "platform/metafile/polygon_split.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace quorvel {
namespace {

enum class Axis { X, Y };

std::int32_t Along(CanvasPoint point, Axis axis) {
    return axis == Axis::X ? point.x : point.y;
}

/// The line where the coordinate along `axis` is `at`. It parts the plane into a low half and a high half, each
/// with the line itself.
struct Cut {
    Axis axis = Axis::Y;
    std::int32_t at = 0;
};

bool InHalf(CanvasPoint point, Cut cut, bool low) {
    const std::int32_t along = Along(point, cut.axis);
    return low ? along <= cut.at : along >= cut.at;
}

/// Where the edge from `a` to `b`, which reaches the line, meets it: the same point whichever way the edge runs, so
/// that the pieces on either side share it.
CanvasPoint Crossing(CanvasPoint a, CanvasPoint b, Cut cut) {
    if (Along(b, cut.axis) < Along(a, cut.axis)) {
        std::swap(a, b);
    }
    const Axis other = cut.axis == Axis::X ? Axis::Y : Axis::X;
    const double from = Along(a, cut.axis);
    const double share = (cut.at - from) / (Along(b, cut.axis) - from);
    const double across = Along(a, other) + share * (static_cast<double>(Along(b, other)) - Along(a, other));
    const auto rounded = static_cast<std::int32_t>(RoundHalfEven(across));
    return cut.axis == Axis::X ? CanvasPoint{cut.at, rounded} : CanvasPoint{rounded, cut.at};
}

void AddPoint(PointRun& run, CanvasPoint point) {
    if (run.empty() || run.back() != point) {
        run.push_back(point);
    }
}

/// The polygon cut down to one half of the plane, as one polygon: parts that the half separates are joined along
/// the line by ways that cover nothing.
PointRun ClipToHalf(std::span<const CanvasPoint> ring, Cut cut, bool low) {
    PointRun clipped;
    CanvasPoint previous = ring.back();
    bool previousIn = InHalf(previous, cut, low);
    for (const CanvasPoint point : ring) {
        const bool in = InHalf(point, cut, low);
        if (in != previousIn) {
            AddPoint(clipped, Crossing(previous, point, cut));
        }
        if (in) {
            AddPoint(clipped, point);
        }
        previous = point;
        previousIn = in;
    }
    while (clipped.size() > 1 && clipped.back() == clipped.front()) {
        clipped.pop_back();
    }
    return clipped;
}

/// The points that ClipToHalf gives at most.
std::size_t CountInHalf(std::span<const CanvasPoint> ring, Cut cut, bool low) {
    std::size_t count = 0;
    bool previousIn = InHalf(ring.back(), cut, low);
    for (const CanvasPoint point : ring) {
        const bool in = InHalf(point, cut, low);
        count += static_cast<std::size_t>(in != previousIn) + static_cast<std::size_t>(in);
        previousIn = in;
    }
    return count;
}

/// Fewer than three points, or all on one line across an axis, as the ways along a cut are.
bool CoversNothing(std::span<const CanvasPoint> ring) {
    const auto onLine = [&](Axis axis) {
        return std::ranges::all_of(ring, [&](CanvasPoint point) { return Along(point, axis) == Along(ring[0], axis); });
    };
    return ring.size() < 3 || onLine(Axis::X) || onLine(Axis::Y);
}

/// Cuts at a quarter, half and three quarters of the points along either axis, strictly inside the polygon's extent.
std::vector<Cut> CandidateCuts(std::span<const CanvasPoint> ring) {
    std::vector<Cut> cuts;
    std::vector<std::int32_t> values(ring.size());
    for (const Axis axis : {Axis::X, Axis::Y}) {
        std::ranges::transform(ring, values.begin(), [&](CanvasPoint point) { return Along(point, axis); });
        const auto [lowest, highest] = std::ranges::minmax(values);
        if (static_cast<std::int64_t>(highest) - lowest < 2) {
            continue;
        }
        for (const std::size_t quarters : {2, 1, 3}) {
            const auto nth = values.begin() + static_cast<std::ptrdiff_t>(values.size() * quarters / 4);
            std::ranges::nth_element(values, nth);
            cuts.push_back({axis, std::clamp(*nth, lowest + 1, highest - 1)});
        }
    }
    return cuts;
}

/// The cut whose larger half has the fewest points, if it shortens the polygon enough that cutting again and again
/// ends soon and makes not too many points in all.
Cut BestCut(std::span<const CanvasPoint> ring) {
    const std::size_t count = ring.size();
    std::optional<std::pair<std::size_t, Cut>> best;
    for (const Cut cut : CandidateCuts(ring)) {
        const std::size_t low = CountInHalf(ring, cut, true);
        const std::size_t high = CountInHalf(ring, cut, false);
        const bool shortens = 4 * std::max(low, high) <= 3 * count + 16 && 4 * (low + high) <= 5 * count + 16;
        if (shortens && (!best || std::max(low, high) < best->first)) {
            best = {std::max(low, high), cut};
        }
    }
    if (!best) {
        throw MetafileError("The picture has a polygon of more points than a 16-bit metafile can hold");
    }
    return best->second;
}

// Many bands at once, in one pass: what halving again and again gives, without going over the points as often.

/// Lines across `axis` at even shares of the points, so that each band between two holds about `perBand` vertices.
std::vector<std::int32_t> BandLines(std::span<const CanvasPoint> ring, Axis axis, std::size_t perBand) {
    std::vector<std::int32_t> values(ring.size());
    std::ranges::transform(ring, values.begin(), [&](CanvasPoint point) { return Along(point, axis); });
    std::ranges::sort(values);
    std::vector<std::int32_t> lines;
    for (std::size_t share = perBand; share < values.size(); share += perBand) {
        if (values[share] > values.front() && values[share] < values.back() &&
            (lines.empty() || values[share] > lines.back())) {
            lines.push_back(values[share]);
        }
    }
    return lines;
}

/// The polygon cut to each band between the lines, and to the two beyond the first and the last: for each band the
/// same as ClipToHalf on either of its lines, one after the other. Nothing once the bands hold more than `mostInAll`
/// points together, as when the edges cross the lines again and again.
std::optional<std::vector<PointRun>> CutIntoBands(std::span<const CanvasPoint> ring, Axis axis,
                                                  const std::vector<std::int32_t>& lines, std::size_t mostInAll) {
    std::vector<PointRun> bands(lines.size() + 1);
    // Where the part of the edge in the band begins or ends: the point itself, or where the edge crosses the line
    // beyond which the point lies.
    const auto clipped = [&](CanvasPoint point, CanvasPoint other, std::size_t band) {
        const std::int32_t along = Along(point, axis);
        if (band > 0 && along < lines[band - 1]) {
            return Crossing(point, other, {axis, lines[band - 1]});
        }
        if (band < lines.size() && along > lines[band]) {
            return Crossing(point, other, {axis, lines[band]});
        }
        return point;
    };
    std::size_t total = 0;
    for (std::size_t i = 0; i < ring.size() && total <= mostInAll; ++i) {
        const CanvasPoint from = ring[i];
        const CanvasPoint to = ring[(i + 1) % ring.size()];
        const std::int32_t low = std::min(Along(from, axis), Along(to, axis));
        const std::int32_t high = std::max(Along(from, axis), Along(to, axis));
        const auto first = static_cast<std::size_t>(std::ranges::lower_bound(lines, low) - lines.begin());
        const auto last = static_cast<std::size_t>(std::ranges::upper_bound(lines, high) - lines.begin());
        for (std::size_t band = first; band <= last; ++band) {
            AddPoint(bands[band], clipped(from, to, band));
            AddPoint(bands[band], clipped(to, from, band));
        }
        total += 2 * (last - first + 1);
    }
    if (total > mostInAll) {
        return std::nullopt;
    }
    for (PointRun& band : bands) {
        while (band.size() > 1 && band.back() == band.front()) {
            band.pop_back();
        }
    }
    return bands;
}

/// Bands of about half of what a piece may hold, across the first axis that shortens the polygon enough that cutting
/// again ends soon and makes not too many points in all; nothing when neither does.
std::optional<std::vector<PointRun>> SplitIntoBands(std::span<const CanvasPoint> ring, std::size_t mostPoints) {
    for (const Axis axis : {Axis::Y, Axis::X}) {
        const std::vector<std::int32_t> lines = BandLines(ring, axis, std::max<std::size_t>(mostPoints / 2, 2));
        // Each edge adds at most two points to each band that it reaches, one of which the next edge repeats.
        const std::size_t mostInAll = 2 * (5 * ring.size() / 4 + 16 * (lines.size() + 1));
        std::optional<std::vector<PointRun>> bands =
            lines.empty() ? std::nullopt : CutIntoBands(ring, axis, lines, mostInAll);
        if (bands &&
            std::ranges::all_of(*bands, [&](const PointRun& band) { return 4 * band.size() <= 3 * ring.size(); })) {
            return bands;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<PointRun> SplitPolygon(std::span<const CanvasPoint> polygon, std::size_t mostPoints) {
    if (polygon.size() <= mostPoints) {
        return {PointRun(polygon.begin(), polygon.end())};
    }
    std::vector<PointRun> pieces;
    std::vector<PointRun> waiting{PointRun(polygon.begin(), polygon.end())};
    while (!waiting.empty()) {
        PointRun ring = std::move(waiting.back());
        waiting.pop_back();
        if (CoversNothing(ring)) {
            continue;
        }
        if (ring.size() <= mostPoints) {
            pieces.push_back(std::move(ring));
            continue;
        }
        if (std::optional<std::vector<PointRun>> bands = SplitIntoBands(ring, mostPoints)) {
            std::ranges::move(*bands, std::back_inserter(waiting));
            continue;
        }
        const Cut cut = BestCut(ring);
        waiting.push_back(ClipToHalf(ring, cut, false));
        waiting.push_back(ClipToHalf(ring, cut, true));
    }
    return pieces;
}

std::vector<PointRun> SplitPolyline(std::span<const CanvasPoint> polyline, std::size_t mostPoints) {
    if (polyline.size() <= mostPoints) {
        return {PointRun(polyline.begin(), polyline.end())};
    }
    std::vector<PointRun> runs;
    std::size_t start = 0;
    do {
        const std::size_t end = std::min(polyline.size(), start + mostPoints);
        runs.emplace_back(polyline.begin() + static_cast<std::ptrdiff_t>(start),
                          polyline.begin() + static_cast<std::ptrdiff_t>(end));
        start = end - 1;
    } while (start + 1 < polyline.size());
    return runs;
}

}  // namespace quorvel
