#include "geometry/clipping/strips.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

namespace quorvel {

namespace {
thread_local bool wholeFillsOnly = false;
}  // namespace

WholeFillsOnly::WholeFillsOnly() : before_(wholeFillsOnly) {
    wholeFillsOnly = true;
}

WholeFillsOnly::~WholeFillsOnly() {
    wholeFillsOnly = before_;
}

bool WholeFillsOnly::Active() {
    return wholeFillsOnly;
}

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

/// Where a cut rounds an input edge's crossing with a line between strips: the point it leaves there, and the edge.
struct Crossing {
    ClipperPoint at;
    ClipperPoint from;
    ClipperPoint to;
    std::size_t path;
    std::size_t edge;  ///< The edge from vertex `edge` of the path to the next.
};

/// Every crossing of an edge of `paths` with one of `lines` strictly between its ends, sorted by the point it leaves.
/// Only the paths that reach both strips beside a line (`reaching`, ascending for each strip) can cross it.
std::vector<Crossing> CrossingsOf(const ClipperPolygons& paths, const std::vector<std::int64_t>& lines,
                                  const std::vector<std::vector<std::size_t>>& reaching) {
    std::vector<std::size_t> spanning;
    for (std::size_t strip = 0; strip + 1 < reaching.size(); ++strip) {
        std::ranges::set_intersection(reaching[strip], reaching[strip + 1], std::back_inserter(spanning));
    }
    std::ranges::sort(spanning);
    spanning.erase(std::unique(spanning.begin(), spanning.end()), spanning.end());
    std::vector<Crossing> crossings;
    for (const std::size_t p : spanning) {
        const ClipperPolygon& path = paths[p];
        for (std::size_t i = 0; i < path.size(); ++i) {
            const ClipperPoint from = path[i];
            const ClipperPoint to = path[(i + 1) % path.size()];
            const auto [left, right] = std::minmax(from.X, to.X);
            for (auto line = std::ranges::upper_bound(lines, left); line != lines.end() && *line < right; ++line) {
                crossings.push_back({{*line, HeightAt(from, to, *line)}, from, to, p, i});
            }
        }
    }
    std::ranges::sort(crossings, {}, &Crossing::at);
    return crossings;
}

/// The crossings of `lines` and where the cuts at them left points, to tell such a point quickly: nearly no vertex
/// lies on a line, and there are few lines.
class CutPoints {
public:
    CutPoints(const std::vector<std::int64_t>& linesBetween, const std::vector<Crossing>& crossingsSorted)
        : lines(linesBetween), crossings(crossingsSorted) {
        for (const std::int64_t x : lines) {
            nearLine_.set(Slot(x));
        }
    }

    bool Contains(ClipperPoint point) const {
        return nearLine_.test(Slot(point.X)) && std::ranges::binary_search(lines, point.X) &&
               std::ranges::binary_search(crossings, point, {}, &Crossing::at);
    }

    const std::vector<std::int64_t>& lines;
    const std::vector<Crossing>& crossings;

private:
    static constexpr std::size_t kSlots = 4096;
    static std::size_t Slot(std::int64_t x) { return static_cast<std::size_t>(x) % kSlots; }

    /// The x of each line modulo `kSlots`: a vertex whose slot is not set lies on no line, found in one look.
    std::bitset<kSlots> nearLine_;
};

/// Whether `point` lies beside the line through the crossing's edge no further than the rounding of the cut and of
/// the library's intersections with the cut piece can take it: the point where the cut met the line lies within half
/// a unit of the edge, and a vertex the library rounds onto the piece within another unit of that.
bool AlongEdge(const Crossing& crossing, ClipperPoint point) {
    constexpr double kReach = 2.0;  // units
    const ClipperPoint along{crossing.to.X - crossing.from.X, crossing.to.Y - crossing.from.Y};
    const Int128 across = Int128{along.X} * (point.Y - crossing.from.Y) - Int128{along.Y} * (point.X - crossing.from.X);
    const double length = std::hypot(static_cast<double>(along.X), static_cast<double>(along.Y));
    return std::abs(static_cast<double>(across)) <= kReach * length;
}

/// Whether a ring that runs from `before` through the cut point `point` on to `after` passes the line there, from one
/// side to the other, along the two pieces of one cut edge.
bool PassesAlongCutEdge(const std::vector<Crossing>& crossings, ClipperPoint before, ClipperPoint point,
                        ClipperPoint after) {
    if ((before.X < point.X) == (after.X < point.X) || before.X == point.X || after.X == point.X) {
        return false;
    }
    const auto [first, last] = std::ranges::equal_range(crossings, point, {}, &Crossing::at);
    return std::any_of(first, last, [&](const Crossing& crossing) {
        return AlongEdge(crossing, before) && AlongEdge(crossing, after);
    });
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
/// the one it came by, so that rings touch there but never cross; where a cut edge's two pieces meet again at its
/// crossing, the ring goes on along the other piece, as the whole edge went on. Nothing when an edge leads nowhere.
std::optional<ClipperPolygons> Rings(std::vector<Edge> edges, const CutPoints& cuts) {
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
            bool passesOn = false;
            // Where only one edge leads on, the choice is made.
            const std::size_t ways = links.nextLast[edge] - links.nextFirst[edge] + (point == edges[start].from);
            const bool cutPoint = ways > 1 && cuts.Contains(point);
            const auto consider = [&](std::size_t candidate) {
                const bool passes =
                    cutPoint && PassesAlongCutEdge(cuts.crossings, edges[edge].from, point, edges[candidate].to);
                if (!next || (passes && !passesOn) ||
                    (passes == passesOn && ClockwiseBefore(back, direction(candidate), direction(*next)))) {
                    next = candidate;
                    passesOn = passes;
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

/// A sliver's tip that a cut lost, and whether its edges crossed the line at two points, so that the piece beyond kept
/// an area: then it can also be missing because the library joined it to another shape beyond the line.
struct LostTipFound {
    ClipperPolygon vertices;
    bool apart = false;
};

/// Whether the piece that runs from `in` through `tip` to `out` and back along the line is thinner than a unit: twice
/// its area no more than its longest side.
bool Thin(ClipperPoint in, const ClipperPolygon& tip, ClipperPoint out) {
    ClipperPolygon piece{in};
    piece.insert(piece.end(), tip.begin(), tip.end());
    piece.push_back(out);
    Int128 twiceArea = 0;
    double longest = 0.0;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const ClipperPoint a = piece[i];
        const ClipperPoint b = piece[(i + 1) % piece.size()];
        twiceArea += Int128{a.X} * b.Y - Int128{b.X} * a.Y;
        longest = std::max(longest, std::hypot(static_cast<double>(b.X - a.X), static_cast<double>(b.Y - a.Y)));
    }
    return std::abs(static_cast<double>(twiceArea)) <= longest;
}

/// The crossings on the line through `low` and `high` (one above the other, or the same point) at those points and at
/// the next points of crossings below and above them: where a tip's other edge crosses, when the library joined or
/// dropped its cut point.
std::vector<const Crossing*> CrossingsAround(const std::vector<Crossing>& crossings, ClipperPoint low,
                                             ClipperPoint high) {
    auto begin = std::ranges::lower_bound(crossings, low, {}, &Crossing::at);
    auto end = std::ranges::upper_bound(crossings, high, {}, &Crossing::at);
    if (begin != crossings.begin() && std::prev(begin)->at.X == low.X) {
        begin = std::ranges::lower_bound(crossings, std::prev(begin)->at, {}, &Crossing::at);
    }
    if (end != crossings.end() && end->at.X == high.X) {
        end = std::ranges::upper_bound(crossings, end->at, {}, &Crossing::at);
    }
    std::vector<const Crossing*> around;
    for (auto crossing = begin; crossing != end; ++crossing) {
        around.push_back(&*crossing);
    }
    return around;
}

/// Where the ring comes to the line at cut point `first` along one cut edge of a path and leaves it at cut point `last`
/// (the same point, or the next vertex on the line) back along another edge of the same path, the vertices of that
/// path between the two edges, in the ring's order, when they lie beyond the line strictly and before any other line
/// and were lost to the cut: all on one line through `first`, where both edges cross the line at one point, so that
/// the piece beyond had no area once its crossings were rounded; or, where they cross it at two points next to each
/// other along the line, a piece thinner than a unit, which the library can drop or join to the point of the other.
/// That is the tip of a sliver, which the whole fill keeps. Edges that cross the line at one point are taken first.
std::optional<LostTipFound> LostTip(const std::vector<Crossing>& crossings, const ClipperPolygons& paths,
                                    const std::vector<std::int64_t>& lines, ClipperPoint before, ClipperPoint first,
                                    ClipperPoint last, ClipperPoint after) {
    if (before.X == first.X || after.X == last.X || (before.X < first.X) != (after.X < last.X)) {
        return std::nullopt;
    }
    const bool tipRight = before.X < first.X;
    const auto line = std::ranges::lower_bound(lines, first.X);
    const std::int64_t bound = tipRight ? (line + 1 == lines.end() ? INT64_MAX : *(line + 1))
                                        : (line == lines.begin() ? INT64_MIN : *(line - 1));
    const auto beyond = [&](ClipperPoint v) {
        return tipRight ? v.X > first.X && v.X < bound : v.X < first.X && v.X > bound;
    };
    // The ring comes in at `first` and leaves at `last`; where they are one point, one of the edges may cross next to
    // it.
    const auto ends = [&](const Crossing& in, const Crossing& out) {
        return first == last ? in.at == first || out.at == first : in.at == first && out.at == last;
    };
    const std::vector<const Crossing*> around =
        CrossingsAround(crossings, std::min(first, last), std::max(first, last));
    for (const bool apart : {false, true}) {
        for (const Crossing* in : around) {
            for (const Crossing* out : around) {
                if (in == out || (in->at != out->at) != apart || in->path != out->path || !ends(*in, *out) ||
                    !AlongEdge(*in, before) || !AlongEdge(*out, after)) {
                    continue;
                }
                const ClipperPolygon& path = paths[in->path];
                const std::size_t n = path.size();
                // Along the path the tip runs from the end of the edge in to the start of the edge out; against it,
                // from the start of the edge in back to the end of the edge out.
                const bool forward = beyond(path[(in->edge + 1) % n]);
                std::size_t at = forward ? (in->edge + 1) % n : in->edge;
                const std::size_t stop = forward ? out->edge : (out->edge + 1) % n;
                ClipperPolygon tip;
                for (;;) {
                    const ClipperPoint vertex = path[at];
                    if (!beyond(vertex) || tip.size() == n ||
                        (!apart && !tip.empty() && Cross(Towards(first, tip.front()), Towards(first, vertex)) != 0)) {
                        break;
                    }
                    tip.push_back(vertex);
                    if (at == stop) {
                        if (apart && !Thin(in->at, tip, out->at)) {
                            break;
                        }
                        return LostTipFound{std::move(tip), apart};
                    }
                    at = forward ? (at + 1) % n : (at + n - 1) % n;
                }
            }
        }
    }
    return std::nullopt;
}

/// Whether a tip that a ring lost, its edges crossing a line at two points, may come back between the points `first`
/// and `last` where the ring meets the line: yes, no, or nothing while that is not known.
using TipCheck = std::function<std::optional<bool>(ClipperPoint first, ClipperPoint last, const ClipperPolygon& tip)>;

/// The ring mended where cuts left points on the lines between strips: where it passes a line along the two pieces of
/// one edge the point goes, so that the edge runs on whole as in the input, and where it turns back at a point, or at
/// two points next to each other on one line, whose tip beyond was lost, the tip comes back in their place; one whose
/// edges crossed the line at two points only where `mayReturn` says so. False, with the ring as it was, when it does
/// not know.
bool MendCutPoints(ClipperPolygon& ring, const CutPoints& cuts, const ClipperPolygons& paths,
                   const TipCheck& mayReturn) {
    if (std::ranges::none_of(ring, [&](ClipperPoint point) { return cuts.Contains(point); })) {
        return true;
    }
    const std::vector<Crossing>& crossings = cuts.crossings;
    ClipperPolygon kept;
    kept.reserve(ring.size());
    std::size_t dropped = 0;
    bool known = true;
    // Whether the tip found between `first` and `last` comes back, those points being kept or dropped with it.
    const auto restores = [&](const std::optional<LostTipFound>& tip, ClipperPoint first, ClipperPoint last) {
        if (!tip) {
            return false;
        }
        if (tip->apart) {
            const std::optional<bool> may = mayReturn(first, last, tip->vertices);
            known = known && may.has_value();
            if (!may.value_or(false)) {
                return false;
            }
        }
        kept.insert(kept.end(), tip->vertices.begin(), tip->vertices.end());
        return true;
    };
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const ClipperPoint point = ring[i];
        if (!cuts.Contains(point)) {
            kept.push_back(point);
            continue;
        }
        // The vertex before is the last one kept, so that a ring passing lines at two points in a row loses both.
        const ClipperPoint before = kept.empty() ? ring.back() : kept.back();
        const ClipperPoint after = ring[(i + 1) % ring.size()];
        if (PassesAlongCutEdge(crossings, before, point, after) && ring.size() - dropped > 3) {
            ++dropped;
            continue;
        }
        if (restores(LostTip(crossings, paths, cuts.lines, before, point, point, after), point, point)) {
            continue;
        }
        // The ring may also run along the line from the crossing of one edge of the tip to the other's.
        const bool nextOnLine = i + 2 < ring.size() && after.X == point.X && cuts.Contains(after);
        if (nextOnLine &&
            restores(LostTip(crossings, paths, cuts.lines, before, point, after, ring[i + 2]), point, after)) {
            ++i;
            continue;
        }
        kept.push_back(point);
    }
    if (!known) {
        return false;
    }
    ring = std::move(kept);
    return true;
}

/// The ground that a lost tip would cover, between the points where its ring meets a line and its vertices.
struct TipGround {
    ClipperPoint first;
    ClipperPoint last;
    ClipperPoint low;
    ClipperPoint high;
    bool clear = true;
};

TipGround GroundOf(ClipperPoint first, ClipperPoint last, const ClipperPolygon& tip) {
    TipGround ground{first, last, first, first};
    const auto take = [&](ClipperPoint point) {
        ground.low = {std::min(ground.low.X, point.X), std::min(ground.low.Y, point.Y)};
        ground.high = {std::max(ground.high.X, point.X), std::max(ground.high.Y, point.Y)};
    };
    take(last);
    std::ranges::for_each(tip, take);
    return ground;
}

/// Whether the edge from `a` to `b` reaches the box of the ground, its sides included.
bool Reaches(ClipperPoint a, ClipperPoint b, const TipGround& ground) {
    if (std::max(a.X, b.X) < ground.low.X || std::min(a.X, b.X) > ground.high.X || std::max(a.Y, b.Y) < ground.low.Y ||
        std::min(a.Y, b.Y) > ground.high.Y) {
        return false;
    }
    int sides = 0;
    for (const ClipperPoint corner : {ground.low, ground.high, ClipperPoint{ground.low.X, ground.high.Y},
                                      ClipperPoint{ground.high.X, ground.low.Y}}) {
        const Int128 side = Cross(Towards(a, b), Towards(a, corner));
        sides |= side > 0 ? 1 : side < 0 ? 2 : 3;
    }
    return sides != 1 && sides != 2;
}

/// Each ground marked where an edge of the result other than the ring's own at its ends reaches it: there another
/// shape beyond the line took the tip in, and the whole fill has no such tip.
void MarkCovered(std::vector<TipGround>& grounds, const ClipperPolygons& rings, const ClipperPolygons& others) {
    for (const ClipperPolygons* set : {&rings, &others}) {
        for (const ClipperPolygon& ring : *set) {
            for (std::size_t i = 0; i < ring.size(); ++i) {
                const ClipperPoint a = ring[i];
                const ClipperPoint b = ring[(i + 1) % ring.size()];
                for (TipGround& ground : grounds) {
                    const bool own = a == ground.first || a == ground.last || b == ground.first || b == ground.last;
                    if (ground.clear && !own && Reaches(a, b, ground)) {
                        ground.clear = false;
                    }
                }
            }
        }
    }
}

/// The rings mended where cuts left points. A tip whose edges crossed a line at two points comes back only where no
/// other part of the result reaches the ground it covers; those are rare, so the rings that have one are mended again
/// once all such tips are known.
void MendAllCutPoints(ClipperPolygons& rings, const ClipperPolygons& others, const CutPoints& cuts,
                      const ClipperPolygons& paths) {
    std::vector<TipGround> grounds;
    const TipCheck notYet = [&](ClipperPoint first, ClipperPoint last, const ClipperPolygon& tip) {
        grounds.push_back(GroundOf(first, last, tip));
        return std::optional<bool>{};
    };
    std::vector<std::size_t> waiting;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        if (!MendCutPoints(rings[r], cuts, paths, notYet)) {
            waiting.push_back(r);
        }
    }
    if (waiting.empty()) {
        return;
    }
    MarkCovered(grounds, rings, others);
    const TipCheck ifClear = [&](ClipperPoint first, ClipperPoint last, const ClipperPolygon&) {
        const auto ground =
            std::ranges::find_if(grounds, [&](const TipGround& g) { return g.first == first && g.last == last; });
        return std::optional<bool>{ground != grounds.end() && ground->clear};
    };
    for (const std::size_t r : waiting) {
        MendCutPoints(rings[r], cuts, paths, ifClear);
    }
}

/// The ring turned to end at its lowest vertex, the rightmost of those, as the library ends nearly every ring it gives:
/// the arcs fitted to a ring later depend on where it starts.
void EndAtLowest(ClipperPolygon& ring) {
    const auto lowest = std::ranges::min_element(
        ring, [](ClipperPoint a, ClipperPoint b) { return a.Y != b.Y ? a.Y < b.Y : a.X > b.X; });
    std::rotate(ring.begin(), lowest + 1, ring.end());
}

/// The pieces of all strips, those that meet along a line between two strips joined there.
std::optional<ClipperPolygons> Joined(std::vector<ClipperPolygons> strips, const ClipperPolygons& paths,
                                      const CutPoints& cuts) {
    const std::vector<std::int64_t>& lines = cuts.lines;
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
                // A piece that only touches a line, at a point a cut left, may go on in a piece of the next strip.
                meets = edgeOnLine(i) || cuts.Contains(piece[i]);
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
    std::optional<ClipperPolygons> rings = Rings(std::move(loose), cuts);
    if (!rings) {
        return std::nullopt;
    }
    MendAllCutPoints(*rings, joined, cuts, paths);
    for (ClipperPolygon& ring : *rings) {
        if (ring.size() >= 3) {
            EndAtLowest(ring);
            joined.push_back(std::move(ring));
        }
    }
    return joined;
}

/// The strip of the vertex looked at last: how many lines lie left of it, and the lines on both sides. The vertices of
/// a path mostly stay in one strip, so that few are looked for among the lines.
class StripOfVertex {
public:
    explicit StripOfVertex(const std::vector<std::int64_t>& lines) : lines_(lines) {}

    /// How many lines lie left of `x`.
    std::size_t LinesLeftOf(std::int64_t x) {
        if (x <= low_ || x > high_) {
            leftOf_ = static_cast<std::size_t>(std::ranges::lower_bound(lines_, x) - lines_.begin());
            low_ = leftOf_ == 0 ? INT64_MIN : lines_[leftOf_ - 1];
            high_ = leftOf_ == lines_.size() ? INT64_MAX : lines_[leftOf_];
        }
        return leftOf_;
    }

private:
    const std::vector<std::int64_t>& lines_;
    std::size_t leftOf_ = 0;
    /// The strip holds what lies right of `low_`, up to `high_` and on it.
    std::int64_t low_ = INT64_MAX;
    std::int64_t high_ = INT64_MIN;
};

/// How much more of the library's sweep the strips take than the whole fill, as a share of the whole's: the sweep meets
/// each edge once on every row it climbs through, and the strips meet an edge that crosses lines once more for each.
double ClimbAddedByStrips(const ClipperPolygons& paths, const std::vector<std::int64_t>& lines) {
    StripOfVertex strip(lines);
    double climbed = 0.0;
    double again = 0.0;
    for (const ClipperPolygon& path : paths) {
        if (path.empty()) {
            continue;
        }
        ClipperPoint from = path.back();
        std::size_t fromLeftOf = strip.LinesLeftOf(from.X);
        for (const ClipperPoint to : path) {
            const std::size_t toLeftOf = strip.LinesLeftOf(to.X);
            const double climb = std::abs(static_cast<double>(to.Y) - static_cast<double>(from.Y));
            climbed += climb;
            // Ends with as many lines left of them have none strictly between them.
            if (toLeftOf != fromLeftOf) {
                // Those left of the right end, but for those at or left of the left end.
                const bool rightwards = from.X < to.X;
                const std::int64_t left = rightwards ? from.X : to.X;
                const std::size_t leftOfLeft = rightwards ? fromLeftOf : toLeftOf;
                const std::size_t leftOfRight = rightwards ? toLeftOf : fromLeftOf;
                const std::size_t atLeft = lines[leftOfLeft] == left ? 1 : 0;
                again += static_cast<double>(leftOfRight - leftOfLeft - atLeft) * climb;
            }
            from = to;
            fromLeftOf = toLeftOf;
        }
    }
    return climbed > 0.0 ? again / climbed : 0.0;
}

/// The share of the whole fill's sweep that the strips may add: cutting a routed net adds a few thousandths, and
/// shortens its rings, which costs the library more than the sweep; cutting a star of long spikes through its centre
/// adds a quarter and more, and its rings are not what the library spends its time on.
constexpr double kClimbAddedByStrips = 0.125;

}  // namespace

std::vector<std::int64_t> LinesBetweenStrips(const ClipperPolygons& paths, std::size_t verticesPerStrip) {
    return StripLines(paths, std::max<std::size_t>(verticesPerStrip, 1));
}

bool StripsShortenRuns(const ClipperPolygons& paths, const std::vector<std::int64_t>& lines) {
    return !lines.empty() && ClimbAddedByStrips(paths, lines) <= kClimbAddedByStrips;
}

std::optional<ClipperPolygons> FillInStrips(const ClipperPolygons& paths, const FillPaths& fill,
                                            std::size_t verticesPerStrip) {
    return FillInStrips(paths, fill, LinesBetweenStrips(paths, verticesPerStrip));
}

std::optional<ClipperPolygons> FillInStrips(const ClipperPolygons& paths, const FillPaths& fill,
                                            const std::vector<std::int64_t>& lines) {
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
    const std::vector<Crossing> crossings = CrossingsOf(paths, lines, reaching);
    return Joined(std::move(strips), paths, CutPoints{lines, crossings});
}

}  // namespace quorvel
