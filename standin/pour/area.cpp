/*
 * Turns board shapes into closed paths on an integer grid, cuts them out of an area and sorts what
 * is left into pieces. AreaMaker grows tracks, arcs, rounded shapes and regions by a gap and notes
 * the circles it used in circles_. Subtract takes such areas as cuts, unites them and clips only
 * those that come near an edge; PiecesOf then puts each hole with the boundary around it. Holes
 * run against their outer paths, and the sign of a path's area is what tells the two apart, so the
 * direction of a path must be kept.
 */
#include "standin/pour/area.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "standin/board/faults.h"
#include "standin/board/shapes/bounds.h"
#include "standin/pour/box_tree.h"

namespace quorvel::standin {
namespace {

using ClipperLib::IntPoint;

/// Grid steps per editor unit: enough that the clipper's rounding never adds up to a unit.
constexpr double kGridScale = 32.0;
/// In gaps; a mitre that would reach further is cut square.
constexpr double kMitreLimit = 4.0;

// An editor unit of 10 becomes 320. Rounding moves a coordinate by at most half a step, 1/64 of a
// unit.
IntPoint OnGrid(Vec point) {
    return {std::llround(point.x * kGridScale), std::llround(point.y * kGridScale)};
}

Path PathOf(const Ring& ring) {
    Path path;
    for (const TCoordPoint point : ring) {
        path.push_back(OnGrid(ToVec(point)));
    }
    return path;
}

Area Clip(const Area& subject, ClipperLib::ClipType type, const Area& clip,
          ClipperLib::PolyFillType fill = ClipperLib::pftNonZero) {
    ClipperLib::Clipper clipper;
    // AddPaths gives false when it finds no usable path. With nothing on either side the result is
    // simply empty, not an error.
    const bool hasSubject = clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    const bool hasClip = clipper.AddPaths(clip, ClipperLib::ptClip, true);
    Area result;
    if ((hasSubject || hasClip) && !clipper.Execute(type, result, fill, fill)) {
        throw EditorError("The polygon cannot be poured");
    }
    return result;
}

Area Mitred(const Area& area, double gap) {
    ClipperLib::ClipperOffset offset(kMitreLimit);
    offset.AddPaths(area, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    Area grown;
    // The clipper measures in grid steps, so a gap of 10 is passed as 320. Holes shrink while
    // outer paths grow.
    offset.Execute(grown, gap * kGridScale);
    return grown;
}

TCoordRect BoundsOf(std::span<const IntPoint> points) {
    Extent extent;
    for (const IntPoint point : points) {
        extent.Add(FromGrid(point));
    }
    return extent.Rectangle();
}

// Boxes that share just an edge or a corner count as touching, so that paths which meet along a
// line still reach the clipper and merge.
bool Touch(const TCoordRect& a, const TCoordRect& b) {
    return a.Left <= b.Right && b.Left <= a.Right && a.Bottom <= b.Top && b.Bottom <= a.Top;
}

struct Loop {
    Path path;
    TCoordRect bounds;
};

/// An area with the bounds of each of its paths.
struct Patch {
    std::vector<Loop> loops;
    // Never shrinks: after TakeSeam has moved the paths out, it still spans all that the patch
    // held, and Unite relies on that.
    Extent extent;

    void Add(Loop loop) {
        extent.Add(loop.bounds);
        loops.push_back(std::move(loop));
    }
    void Add(Area area) {
        for (Path& path : area) {
            // Taken before the move, which empties the path.
            const TCoordRect bounds = BoundsOf(path);
            Add({std::move(path), bounds});
        }
    }
};

/// The paths of `patch` that reach into `seam`; the others move to `settled`.
Area TakeSeam(Patch& patch, const TCoordRect& seam, Patch& settled) {
    Area area;
    for (Loop& loop : patch.loops) {
        if (Touch(loop.bounds, seam)) {
            area.push_back(std::move(loop.path));
        } else {
            settled.Add(std::move(loop));
        }
    }
    return area;
}

/// The clipper's cost is its vertices times the edges that lie side by side. So the patches are cut into two
/// neighbourhoods, each is united, and only the paths along their seam are clipped again.
Patch Unite(std::span<Patch> patches) {
    Patch united;
    if (patches.size() == 1) {
        // Each path touches the extent of its own patch, so this takes them all. The union merges
        // paths that overlap within one patch, such as the sector and the two discs of a wide arc.
        const Area alone = TakeSeam(patches.front(), patches.front().extent.Rectangle(), united);
        united.Add(Clip(alone, ClipperLib::ctUnion, {}));
    } else if (!patches.empty()) {
        Extent all;
        for (const Patch& patch : patches) {
            all.Add(patch.extent.Rectangle());
        }
        const TCoordRect box = all.Rectangle();
        // Splits across the longer side. The factor 1.0 makes the arithmetic double, since the
        // width of a very large box could overflow a coordinate.
        const bool wide = 1.0 * box.Right - box.Left >= 1.0 * box.Top - box.Bottom;
        const std::size_t half = patches.size() / 2;
        // A split at the median is enough, without a full sort. Left + Right is twice the centre
        // and orders the same way. From two patches on, both halves hold at least one, so the
        // recursion ends: five split into two and three.
        std::ranges::nth_element(patches, patches.begin() + static_cast<std::ptrdiff_t>(half), {},
                                 [&](const Patch& patch) {
                                     const TCoordRect own = patch.extent.Rectangle();
                                     return wide ? 1.0 * own.Left + own.Right : 1.0 * own.Bottom + own.Top;
                                 });
        Patch first = Unite(patches.first(half));
        Patch second = Unite(patches.subspan(half));
        // Paths clear of the other half's extent cannot meet anything there and are settled. A
        // hole may settle while its outer path is clipped again: nothing from the other half
        // reaches it, so it stays a hole of the result.
        const Area firstSeam = TakeSeam(first, second.extent.Rectangle(), united);
        const Area secondSeam = TakeSeam(second, first.extent.Rectangle(), united);
        united.Add(Clip(firstSeam, ClipperLib::ctUnion, secondSeam));
    }
    return united;
}

// One box for each edge, the last point being joined to the first. With a box for each whole path,
// a cut in the middle of the outline would already seem to cross it.
BoxTree EdgeTree(const Area& area) {
    std::vector<TCoordRect> edges;
    for (const Path& path : area) {
        for (std::size_t i = 0; i < path.size(); ++i) {
            edges.push_back(BoundsOf(std::array{path[i], path[(i + 1) % path.size()]}));
        }
    }
    return BoxTree(edges);
}

// A point inside the outline and inside one of its holes lies in two paths, an even number, and is
// not covered.
bool Covers(const Area& area, IntPoint point) {
    return std::ranges::count_if(area, [&](const Path& path) { return PointInPolygon(point, path) != 0; }) % 2 == 1;
}

/// For paths that may touch but do not cross.
bool Encloses(const Path& outer, const Path& inner) {
    constexpr int kOnEdge = -1;
    // A vertex on the edge decides nothing, so the first one off the edge does. If all of them lie
    // on it, the path counts as enclosed.
    for (const IntPoint point : inner) {
        if (const int where = PointInPolygon(point, outer); where != kOnEdge) {
            return where != 0;
        }
    }
    return true;
}

}  // namespace

Vec FromGrid(IntPoint point) {
    return {static_cast<double>(point.X) / kGridScale, static_cast<double>(point.Y) / kGridScale};
}

// In degrees. A chord over an angle a strays from the circle by r * (1 - cos(a / 2)), solved here
// for a: radius 100 and error 1 give 2 * acos(0.99), about 16.2. The cap also serves radii no
// larger than the error.
double WidestChord(double radius, double error) {
    return error < radius ? std::min(kQuarterTurn, 2 * RadToDeg(std::acos(1.0 - error / radius))) : kQuarterTurn;
}

void AreaMaker::AddArc(Path& path, const Circle& circle, double start, double sweep) {
    // Only the last circle is compared, so one that returns after another is noted again.
    if (circles_.empty() || circles_.back() != circle) {
        circles_.push_back(circle);
    }
    // The inner vertices are at multiples of one step, so that all the arcs of a circle share their chords.
    const double step = kQuarterTurn / std::ceil(kQuarterTurn / WidestChord(circle.radius, kChordError));
    const int way = sweep < 0.0 ? -1 : 1;
    path.push_back(OnGrid(circle.At(start)));
    // Runs over the multiples of the step strictly between the two ends, which are added on their
    // own. With step 15, start 20 and sweep 30, the vertices are 20, 30, 45 and 50; start 50 and
    // sweep -30 give the same ones in reverse, because `way` mirrors the count.
    for (int i = static_cast<int>(std::floor(way * start / step)) + 1; i * step < way * (start + sweep); ++i) {
        path.push_back(OnGrid(circle.At(way * i * step)));
    }
    path.push_back(OnGrid(circle.At(start + sweep)));
}

Path AreaMaker::Disc(const Circle& circle, double start) {
    Path path;
    AddArc(path, circle, start, kFullTurn);
    return path;
}

Area AreaMaker::Inside(const Segments& outline) {
    Path path;
    for (const TPolySegment& segment : outline) {
        if (segment.Kind == ePolySegmentArc) {
            const ArcData arc = ArcOf(segment);
            const bool clockwise = RunsClockwise(segment);
            // A segment that runs clockwise begins at the arc's end angle and sweeps back.
            AddArc(path, {ToVec({arc.x, arc.y}), 1.0 * arc.radius}, NormalAngle(clockwise ? arc.end : arc.start),
                   clockwise ? -SweepOf(arc) : SweepOf(arc));
        } else {
            path.push_back(OnGrid(ToVec({segment.vx, segment.vy})));
        }
    }
    // The union with nothing resolves crossings of the outline with itself and sets the direction
    // of its paths, whichever way the outline ran.
    return Clip({path}, ClipperLib::ctUnion, {});
}

Area AreaMaker::Around(const TrackData& track, double gap) {
    const Vec start = ToVec({track.x1, track.y1});
    const Vec end = ToVec({track.x2, track.y2});
    // The gap goes into the radius, so that a track of no width still gets round ends, not mitred
    // corners.
    return Around(RoundedShape{{start, end}, track.width / 2.0 + gap}, 0.0);
}

Area AreaMaker::Around(const ArcData& arc, double gap) {
    const double reach = arc.width / 2.0 + gap;
    if (reach <= 0.0) {
        return {};
    }
    const Circle outer = {ToVec({arc.x, arc.y}), arc.radius + reach};
    const Circle inner = {outer.centre, arc.radius - reach};
    const double start = NormalAngle(arc.start);
    const double sweep = SweepOf(arc);
    const double end = start + sweep;
    const Circle startCap = {PointAt(arc, start), reach};
    const Circle endCap = {PointAt(arc, end), reach};

    Area area(1);
    AddArc(area.front(), outer, start, sweep);
    if (sweep == kFullTurn) {
        if (inner.radius > 0.0) {
            AddArc(area.emplace_back(), inner, end, -sweep);
        }
    } else if (inner.radius > 0.0) {
        // Closes one path: along the outer arc, round the end, back along the inner arc and round
        // the start. With radius 100, width 20 and gap 5, the reach is 15 and the two arcs have
        // radii 115 and 85.
        AddArc(area.front(), endCap, end, kHalfTurn);
        AddArc(area.front(), inner, end, -sweep);
        AddArc(area.front(), startCap, start + kHalfTurn, kHalfTurn);
    } else {
        // The reach spans the centre, so there is no inner arc: a sector to the centre and a disc
        // on each end overlap instead, and Unite merges them. Each disc starts at the arc's own
        // angle, which gives it a vertex on the end of the outer arc.
        area.front().push_back(OnGrid(outer.centre));
        area.push_back(Disc(startCap, start));
        area.push_back(Disc(endCap, end));
    }
    return area;
}

Area AreaMaker::Around(const RoundedShape& shape, double gap) {
    std::vector<Vec> corners = shape.corners;
    // Repeated corners must go, as an edge of no length has no direction for the loop below.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.size() > 1 && corners.front() == corners.back()) {
        corners.pop_back();
    }
    Path path;
    if (shape.radius <= 0.0) {
        std::ranges::transform(corners, std::back_inserter(path), OnGrid);
        return Mitred({path}, gap);
    }
    if (corners.size() == 1) {
        return {Disc({corners.front(), shape.radius + gap})};
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec before = corners[(i + corners.size() - 1) % corners.size()];
        const Vec after = corners[(i + 1) % corners.size()];
        const double arriving = Direction(corners[i] - before);
        // Each corner turns from the normal of the arriving edge to that of the leaving one.
        // Between edges at 0 and 90 degrees the arc starts at -90 and sweeps 90; with two corners
        // each sweeps 180, which makes the ends of a track.
        AddArc(path, {corners[i], shape.radius + gap}, arriving - kQuarterTurn,
               NormalAngle(Direction(after - corners[i]) - arriving));
    }
    return {path};
}

Area AreaMaker::Around(const RegionData& region, double gap) {
    Area holes;
    for (const Ring& hole : region.holes) {
        holes.push_back(PathOf(hole));
    }
    // With the even-odd fill, the contour and the holes may run in either direction.
    return Mitred(Clip({PathOf(region.contour)}, ClipperLib::ctDifference, holes, ClipperLib::pftEvenOdd), gap);
}

Area Subtract(const Area& area, std::vector<Area> cuts) {
    std::vector<Patch> patches;
    for (Area& cut : cuts) {
        if (!cut.empty()) {
            patches.emplace_back().Add(std::move(cut));
        }
    }

    // A path that is clear of the area's edges needs no clipping: it only changes sides.
    const BoxTree edges = EdgeTree(area);
    Area crossing;
    Area inside;
    for (Loop& loop : Unite(patches).loops) {
        if (!edges.Search(loop.bounds).empty()) {
            // With no edge near, one vertex decides for the whole path, and a path outside the
            // area is dropped. Reversed, an outer path of a cut becomes a hole and a hole of a cut
            // becomes an island, even where the cut around it is clipped as crossing.
            crossing.push_back(std::move(loop.path));
        } else if (Covers(area, loop.path.front())) {
            ReversePath(inside.emplace_back(std::move(loop.path)));
        }
    }
    Area left = Clip(area, ClipperLib::ctDifference, crossing);
    std::ranges::move(inside, std::back_inserter(left));
    return left;
}

std::vector<Area> PiecesOf(Area area) {
    std::vector<Area> pieces;
    std::vector<TCoordRect> bounds;
    std::vector<double> sizes;
    Area holes;
    for (Path& path : area) {
        if (const double size = ClipperLib::Area(path); size > 0.0) {
            bounds.push_back(BoundsOf(path));
            sizes.push_back(size);
            pieces.emplace_back().push_back(std::move(path));
        } else {
            holes.push_back(std::move(path));
        }
    }

    // `pieces`, `bounds` and `sizes` share their indices, which are also what Search gives.
    const BoxTree boundaries(bounds);
    for (Path& hole : holes) {
        std::vector<int> near = boundaries.Search(BoundsOf(std::span(hole).first(1)));
        // Smallest first, so that a hole goes to the nearest boundary around it. If an island of
        // size 50 lies in a hole of a piece of size 1000, a hole in the island is within both
        // boundaries and belongs to the island.
        std::ranges::stable_sort(near, {}, [&](int index) { return sizes[index]; });
        const auto owner = std::ranges::find_if(near, [&](int index) { return Encloses(pieces[index].front(), hole); });
        // A hole that no boundary encloses is left out.
        if (owner != near.end()) {
            pieces[*owner].push_back(std::move(hole));
        }
    }
    return pieces;
}

}  // namespace quorvel::standin
