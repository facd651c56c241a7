#include "geometry/clipping/strips.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

__extension__ using Int128 = __int128;

/// The height at which the edge crosses the upright line at `x`, which lies strictly between its ends, rounded half to
/// even: the same whichever way the edge runs, so that the strips on both sides of the line cut it at one point.
std::int64_t HeightAt(ClipperPoint a, ClipperPoint b, std::int64_t x) {
    if (b.X < a.X) {
        std::swap(a, b);
    }
    const Int128 across = Int128{x - a.X} * (b.Y - a.Y);
    const Int128 width = b.X - a.X;
    Int128 quotient = across / width;
    Int128 remainder = across % width;
    if (remainder < 0) {
        remainder += width;
        --quotient;
    }
    if (2 * remainder > width || (2 * remainder == width && (quotient & 1) != 0)) {
        ++quotient;
    }
    return a.Y + static_cast<std::int64_t>(quotient);
}

/// The path cut to what lies on one side of the upright line at `x`, the line included. Where the path leaves that
/// side it goes on along the line to where it comes back, so that each point on that side is wound as before.
ClipperPolygon CutAt(const ClipperPolygon& path, std::int64_t x, bool keepRight) {
    const auto kept = [&](ClipperPoint point) { return keepRight ? point.X >= x : point.X <= x; };
    ClipperPolygon cut;
    cut.reserve(path.size() + 2);
    const auto add = [&](ClipperPoint point) {
        if (cut.empty() || cut.back() != point) {
            cut.push_back(point);
        }
    };
    for (std::size_t i = 0; i < path.size(); ++i) {
        const ClipperPoint from = path[i];
        const ClipperPoint to = path[(i + 1) % path.size()];
        if (kept(from) != kept(to)) {
            const bool onLine = (kept(from) ? from.X : to.X) == x;
            add(onLine ? (kept(from) ? from : to) : ClipperPoint{x, HeightAt(from, to, x)});
        }
        if (kept(to)) {
            add(to);
        }
    }
    if (cut.size() > 1 && cut.front() == cut.back()) {
        cut.pop_back();
    }
    return cut;
}

/// The lines between strips: at the x of every `verticesPerStrip`-th vertex from the left, each once.
std::vector<std::int64_t> StripLines(const ClipperPolygons& paths, std::size_t verticesPerStrip) {
    std::vector<std::int64_t> xs;
    for (const ClipperPolygon& path : paths) {
        for (const ClipperPoint vertex : path) {
            xs.push_back(vertex.X);
        }
    }
    std::ranges::sort(xs);
    std::vector<std::int64_t> lines;
    for (std::size_t i = verticesPerStrip; i + verticesPerStrip / 2 < xs.size(); i += verticesPerStrip) {
        if (xs[i] > xs.front() && xs[i] < xs.back() && (lines.empty() || xs[i] > lines.back())) {
            lines.push_back(xs[i]);
        }
    }
    return lines;
}

/// The first and the last strip that the path reaches, inside or on a side; strip k lies between lines k - 1 and k.
std::pair<std::size_t, std::size_t> StripsReached(const ClipperPolygon& path, const std::vector<std::int64_t>& lines) {
    const auto [left, right] = std::ranges::minmax(path, {}, &ClipperPoint::X);
    const auto first = static_cast<std::size_t>(std::ranges::lower_bound(lines, left.X) - lines.begin());
    const auto last = static_cast<std::size_t>(std::ranges::upper_bound(lines, right.X) - lines.begin());
    return {first, std::min(last, lines.size())};
}

/// For each strip, the paths that reach it.
std::vector<std::vector<std::size_t>> PathsOfStrips(const ClipperPolygons& paths,
                                                    const std::vector<std::int64_t>& lines) {
    std::vector<std::vector<std::size_t>> reaching(lines.size() + 1);
    for (std::size_t path = 0; path < paths.size(); ++path) {
        if (paths[path].empty()) {
            continue;
        }
        const auto [first, last] = StripsReached(paths[path], lines);
        for (std::size_t strip = first; strip <= last; ++strip) {
            reaching[strip].push_back(path);
        }
    }
    return reaching;
}

/// The paths that reach one strip, each cut to it.
ClipperPolygons CutToStrip(const ClipperPolygons& paths, const std::vector<std::size_t>& reaching,
                           const std::vector<std::int64_t>& lines, std::size_t strip) {
    ClipperPolygons cuts;
    for (const std::size_t index : reaching) {
        const ClipperPolygon& path = paths[index];
        const auto [left, right] = std::ranges::minmax(path, {}, &ClipperPoint::X);
        ClipperPolygon cut = path;
        if (strip > 0 && left.X < lines[strip - 1]) {
            cut = CutAt(cut, lines[strip - 1], true);
        }
        if (strip < lines.size() && right.X > lines[strip]) {
            cut = CutAt(cut, lines[strip], false);
        }
        if (cut.size() >= 3) {
            cuts.push_back(std::move(cut));
        }
    }
    return cuts;
}

struct Edge {
    ClipperPoint from;
    ClipperPoint to;
};

/// Along one line between strips: the pieces' edges that lie on it, which cancel where the pieces of both sides meet.
/// What is left runs up where the pieces on the left end there and down where those on the right do, in one edge as
/// far as no other edge ends on the line (`ends`, ascending); nothing when more than one piece runs along one stretch
/// in one direction.
std::optional<std::vector<Edge>> EdgesLeftOnLine(std::int64_t x, const std::vector<Edge>& onLine,
                                                 const std::vector<std::int64_t>& ends) {
    std::vector<std::int64_t> heights;
    for (const Edge& edge : onLine) {
        heights.push_back(edge.from.Y);
        heights.push_back(edge.to.Y);
    }
    std::ranges::sort(heights);
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    const auto place = [&](std::int64_t y) { return std::ranges::lower_bound(heights, y) - heights.begin(); };
    std::vector<int> rise(heights.size(), 0);
    for (const Edge& edge : onLine) {
        const int up = edge.to.Y > edge.from.Y ? 1 : -1;
        rise[place(std::min(edge.from.Y, edge.to.Y))] += up;
        rise[place(std::max(edge.from.Y, edge.to.Y))] -= up;
    }
    std::vector<Edge> left;
    int net = 0;
    for (std::size_t i = 0; i + 1 < heights.size(); ++i) {
        net += rise[i];
        if (net > 1 || net < -1) {
            return std::nullopt;
        }
        const ClipperPoint low{x, heights[i]};
        const ClipperPoint high{x, heights[i + 1]};
        if (net == 0) {
            continue;
        }
        Edge& last = left.empty() ? left.emplace_back(Edge{low, low}) : left.back();
        const bool goesOn = (net > 0 ? last.to : last.from) == low && !std::ranges::binary_search(ends, low.Y) &&
                            (net > 0) == (last.to.Y > last.from.Y);
        if (goesOn) {
            (net > 0 ? last.to : last.from) = high;
        } else if (last.from == last.to) {
            last = net > 0 ? Edge{low, high} : Edge{high, low};
        } else {
            left.push_back(net > 0 ? Edge{low, high} : Edge{high, low});
        }
    }
    return left;
}

ClipperPoint Towards(ClipperPoint from, ClipperPoint to) {
    return {to.X - from.X, to.Y - from.Y};
}

Int128 Cross(ClipperPoint u, ClipperPoint w) {
    return Int128{u.X} * w.Y - Int128{u.Y} * w.X;
}

/// Whether direction `a` comes before direction `b` turning clockwise from `back`, which itself comes last.
bool ClockwiseBefore(ClipperPoint back, ClipperPoint a, ClipperPoint b) {
    const auto half = [&](ClipperPoint w) {
        const Int128 across = Cross(back, w);
        const Int128 along = Int128{back.X} * w.X + Int128{back.Y} * w.Y;
        return across < 0 || (across == 0 && along < 0) ? 0 : 1;
    };
    return half(a) != half(b) ? half(a) < half(b) : Cross(a, b) < 0;
}

/// Where the walk round the rings may go from each edge. The edges are sorted by where they start; for each edge, the
/// span of edges that start where it ends, and how many start where it starts. They come from one merge of the edges
/// sorted by their ends with the edges sorted by their starts, in place of a search among all edges at every step.
struct Links {
    std::vector<std::size_t> nextFirst;
    std::vector<std::size_t> nextLast;
    std::vector<std::size_t> startingTogether;
};

Links LinksOf(const std::vector<Edge>& edges) {
    const std::size_t count = edges.size();
    // groupEnd[i]: past the last edge that starts where edge i starts.
    std::vector<std::size_t> groupEnd(count);
    for (std::size_t end = count; end > 0; --end) {
        const std::size_t i = end - 1;
        groupEnd[i] = i + 1 < count && edges[i + 1].from == edges[i].from ? groupEnd[i + 1] : end;
    }
    Links links{std::vector<std::size_t>(count), std::vector<std::size_t>(count), std::vector<std::size_t>(count)};
    for (std::size_t first = 0; first < count; first = groupEnd[first]) {
        for (std::size_t i = first; i < groupEnd[first]; ++i) {
            links.startingTogether[i] = groupEnd[first] - first;
        }
    }
    std::vector<std::pair<ClipperPoint, std::size_t>> byEnd(count);
    for (std::size_t i = 0; i < count; ++i) {
        byEnd[i] = {edges[i].to, i};
    }
    std::ranges::sort(byEnd);
    std::size_t group = 0;
    for (const auto& [end, edge] : byEnd) {
        while (group < count && edges[group].from < end) {
            group = groupEnd[group];
        }
        const bool found = group < count && edges[group].from == end;
        links.nextFirst[edge] = group;
        links.nextLast[edge] = found ? groupEnd[group] : group;
    }
    return links;
}

/// The edges joined into rings: at a point that several rings pass, each goes on along the first edge clockwise from
/// the one it came by, so that rings touch there but never cross. Nothing when an edge leads nowhere.
std::optional<ClipperPolygons> Rings(std::vector<Edge> edges) {
    std::ranges::sort(edges, {}, &Edge::from);
    const Links links = LinksOf(edges);
    std::vector<bool> used(edges.size(), false);
    const auto direction = [&](std::size_t edge) { return Towards(edges[edge].from, edges[edge].to); };
    ClipperPolygons rings;
    // For each ring's vertices, the edge that leaves each.
    std::vector<std::vector<std::size_t>> leaving;
    for (std::size_t start = 0; start < edges.size(); ++start) {
        if (used[start]) {
            continue;
        }
        ClipperPolygon& ring = rings.emplace_back();
        std::vector<std::size_t>& ringEdges = leaving.emplace_back();
        for (std::size_t edge = start;;) {
            used[edge] = true;
            ring.push_back(edges[edge].from);
            ringEdges.push_back(edge);
            const ClipperPoint point = edges[edge].to;
            const ClipperPoint back = Towards(point, edges[edge].from);
            std::optional<std::size_t> next;
            const auto consider = [&](std::size_t candidate) {
                if (!next || ClockwiseBefore(back, direction(candidate), direction(*next))) {
                    next = candidate;
                }
            };
            if (point == edges[start].from) {
                consider(start);
            }
            for (std::size_t candidate = links.nextFirst[edge]; candidate < links.nextLast[edge]; ++candidate) {
                if (!used[candidate]) {
                    consider(candidate);
                }
            }
            if (!next) {
                return std::nullopt;
            }
            if (*next == start) {
                break;
            }
            edge = *next;
        }
    }
    // A ring that crossed a line between strips along a straight edge passes it at a vertex that lies straight between
    // its neighbours; where no other edge leaves that point, the vertex goes.
    for (std::size_t r = 0; r < rings.size(); ++r) {
        ClipperPolygon& ring = rings[r];
        ClipperPolygon kept;
        kept.reserve(ring.size());
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const ClipperPoint before = ring[(i + ring.size() - 1) % ring.size()];
            const ClipperPoint after = ring[(i + 1) % ring.size()];
            const bool straight = Cross(Towards(before, ring[i]), Towards(ring[i], after)) == 0 &&
                                  std::min(before, after) < ring[i] && ring[i] < std::max(before, after);
            const bool alone = links.startingTogether[leaving[r][i]] == 1;
            if (!straight || !alone || ring.size() - (i - kept.size()) <= 3) {
                kept.push_back(ring[i]);
            }
        }
        ring = std::move(kept);
    }
    return rings;
}

/// The pieces of all strips, those that meet along a line between two strips joined there.
std::optional<ClipperPolygons> Joined(std::vector<ClipperPolygons> strips, const std::vector<std::int64_t>& lines) {
    const auto onLine = [&](ClipperPoint a, ClipperPoint b) {
        return a.X == b.X && std::ranges::binary_search(lines, a.X);
    };
    ClipperPolygons joined;
    std::vector<Edge> loose;
    std::map<std::int64_t, std::vector<Edge>> alongLines;
    for (ClipperPolygons& pieces : strips) {
        for (ClipperPolygon& piece : pieces) {
            const auto edgeOnLine = [&](std::size_t i) { return onLine(piece[i], piece[(i + 1) % piece.size()]); };
            bool meets = false;
            for (std::size_t i = 0; i < piece.size() && !meets; ++i) {
                meets = edgeOnLine(i);
            }
            if (!meets) {
                joined.push_back(std::move(piece));
                continue;
            }
            for (std::size_t i = 0; i < piece.size(); ++i) {
                const Edge edge{piece[i], piece[(i + 1) % piece.size()]};
                (edgeOnLine(i) ? alongLines[edge.from.X] : loose).push_back(edge);
            }
        }
    }
    std::map<std::int64_t, std::vector<std::int64_t>> ends;
    for (const Edge& edge : loose) {
        for (const ClipperPoint end : {edge.from, edge.to}) {
            if (alongLines.contains(end.X)) {
                ends[end.X].push_back(end.Y);
            }
        }
    }
    for (auto& [x, heights] : ends) {
        std::ranges::sort(heights);
    }
    for (const auto& [x, edges] : alongLines) {
        const std::optional<std::vector<Edge>> left = EdgesLeftOnLine(x, edges, ends[x]);
        if (!left) {
            return std::nullopt;
        }
        loose.insert(loose.end(), left->begin(), left->end());
    }
    std::optional<ClipperPolygons> rings = Rings(std::move(loose));
    if (!rings) {
        return std::nullopt;
    }
    for (ClipperPolygon& ring : *rings) {
        if (ring.size() >= 3) {
            joined.push_back(std::move(ring));
        }
    }
    return joined;
}

}  // namespace

std::optional<ClipperPolygons> FillInStrips(const ClipperPolygons& paths, const FillPaths& fill,
                                            std::size_t verticesPerStrip) {
    const std::vector<std::int64_t> lines = StripLines(paths, std::max<std::size_t>(verticesPerStrip, 1));
    if (lines.empty()) {
        return fill(paths);
    }
    // Each strip is cut just before it is filled, so that it takes the memory that the one before it gave back.
    const std::vector<std::vector<std::size_t>> reaching = PathsOfStrips(paths, lines);
    std::vector<ClipperPolygons> strips(reaching.size());
    for (std::size_t strip = 0; strip < strips.size(); ++strip) {
        const ClipperPolygons cuts = CutToStrip(paths, reaching[strip], lines, strip);
        std::optional<ClipperPolygons> filled = cuts.empty() ? ClipperPolygons{} : fill(cuts);
        if (!filled) {
            return std::nullopt;
        }
        strips[strip] = std::move(*filled);
    }
    return Joined(std::move(strips), lines);
}

}  // namespace quorvel
