// What the geometry fuzzer does with its input; the tests replay cases through the same function.
//
// The bytes become rings of lines and half circles on a grid, and loose elements near it. The rings go through shape
// assembly (shuffled, some elements reversed), stroking and arc fitting, and through the polygon clipper's operations;
// the loose elements go through the same with no expectation but closed chains. Only std::range_error, for a
// coordinate beyond 64 bits, may leave as documented; a broken invariant is thrown as std::logic_error.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "geometry/arcs/fitting.h"
#include "geometry/arcs/stroking.h"
#include "geometry/assembly/gap_closing.h"
#include "geometry/assembly/shapes.h"
#include "geometry/clipping/clipper_bridge.h"
#include "geometry/clipping/shape_booleans.h"
#include "geometry/clipping/simple_polygons.h"
#include "geometry/clipping/strips.h"
#include "geometry/element/element_transforms.h"
#include "geometry/list/contents.h"
#include "geometry/vector_math.h"
#include "tests/support/outlines.h"

namespace quorvel::fuzz {

/// Ten mils: vertices lie this far apart, far beyond any tolerance.
inline constexpr double kGridPitch = 10 * kCoordsPerMil;
inline constexpr int kGridSize = 16;
/// The rings are assembled side by side, this many pitches apart, so that no two share an end.
inline constexpr double kCellPitch = 20 * kGridPitch;
inline constexpr double kAssemblyTolerances[] = {1.0, 100.0, kClipTolerance};

/// Reads bytes; 0 once they run out.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool AtEnd() const { return next_ >= bytes_.size(); }
    std::uint8_t Next() { return AtEnd() ? 0 : bytes_[next_++]; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t next_ = 0;
};

/// What the bytes describe.
struct GeometryCase {
    /// Each a closed chain in its own coordinates, on the grid.
    std::vector<TBoardOutlineObjectList> rings;
    TBoardOutlineObjectList loose;
    double tolerance = 1.0;
    std::uint32_t seed = 0;
};

inline void Expect(bool holds, const std::string& what) {
    if (!holds) {
        throw std::logic_error(what);
    }
}

/// A line, or a half circle on either side, from `a` to `b`.
inline TOutlineObject EdgeOf(Point a, Point b, int kind) {
    if (kind < 2) {
        return {etLine, a, b};
    }
    return {etArc, a, b, (a + b) * 0.5, 0.0, 0.0, 0.0, kind == 3};
}

inline void CloseRing(std::vector<Point>& corners, std::vector<int>& kinds, GeometryCase& geometry) {
    if (corners.size() >= 2) {
        TBoardOutlineObjectList ring;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            ring.AddFromRecord(EdgeOf(corners[i], corners[(i + 1) % corners.size()], kinds[i]));
        }
        geometry.rings.push_back(std::move(ring));
    }
    corners.clear();
    kinds.clear();
}

/// Near the grid, or now and then anywhere within 2^40.
inline double LooseCoordinate(ByteReader& bytes) {
    const std::uint8_t byte = bytes.Next();
    if (byte == 0xFF) {
        return std::ldexp(static_cast<double>(bytes.Next()) - 128.0, 32);
    }
    return (static_cast<double>(static_cast<std::int8_t>(byte)) + bytes.Next() / 256.0) * kGridPitch / 8;
}

inline void AddLoose(ByteReader& bytes, std::uint8_t header, TBoardOutlineObjectList& loose) {
    const Point start{LooseCoordinate(bytes), LooseCoordinate(bytes)};
    const Point other{LooseCoordinate(bytes), LooseCoordinate(bytes)};
    switch (header % 4) {
    case 0: loose.AddLine(start, other); break;
    case 1:
        loose.AddFromRecord(
            {etArc, {}, {}, start, std::abs(other.x) + 1.0, bytes.Next() * 1.5, bytes.Next() * 1.5, false});
        break;
    case 2:
        loose.AddFromRecord({etArc, start, other, (start + other) * 0.5, 0.0, 0.0, 0.0, (bytes.Next() & 1) != 0});
        break;
    default: loose.AddCircle(start, std::abs(other.x)); break;
    }
}

/// The first byte picks the tolerance; then a byte below 0xC0 adds a corner and says how its edge runs, one below
/// 0xF0 adds a loose element and any other closes the ring.
inline GeometryCase DecodeGeometry(std::span<const std::uint8_t> input) {
    ByteReader bytes(input);
    GeometryCase geometry;
    geometry.tolerance = kAssemblyTolerances[bytes.Next() % std::size(kAssemblyTolerances)];
    std::vector<Point> corners;
    std::vector<int> kinds;
    while (!bytes.AtEnd()) {
        const std::uint8_t header = bytes.Next();
        geometry.seed = geometry.seed * 31 + header;
        if (header < 0xC0) {
            const Point corner{(bytes.Next() % kGridSize) * kGridPitch, (bytes.Next() % kGridSize) * kGridPitch};
            if (std::ranges::find(corners, corner) == corners.end()) {
                corners.push_back(corner);
                kinds.push_back(header % 4);
            }
        } else if (header < 0xF0) {
            AddLoose(bytes, header, geometry.loose);
        } else {
            CloseRing(corners, kinds, geometry);
        }
    }
    CloseRing(corners, kinds, geometry);
    return geometry;
}

/// The magnitudes of the areas, in ascending order.
template <typename Lists>
std::vector<double> SortedAreas(const Lists& lists) {
    std::vector<double> areas;
    for (const TBoardOutlineObjectList& list : lists) {
        areas.push_back(std::abs(test::SignedArea(list)));
    }
    std::ranges::sort(areas);
    return areas;
}

/// Each ring moved into its cell, shuffled together, about half of them reversed: assembly must find the rings again.
inline void CheckAssembly(const GeometryCase& geometry) {
    std::minstd_rand random(geometry.seed);
    std::vector<TOutlineObject> elements;
    for (std::size_t i = 0; i < geometry.rings.size(); ++i) {
        for (TOutlineObject element : geometry.rings[i]) {
            const Point shift{kCellPitch * static_cast<double>(i), 0.0};
            element.SetStart(element.Start() + shift);
            element.SetEnd(element.End() + shift);
            element.SetCentre(element.Centre() + shift);
            if (random() % 2 == 0) {
                ReversePoints(element);
            }
            elements.push_back(element);
        }
    }
    std::ranges::shuffle(elements, random);
    TBoardOutlineObjectList loose;
    for (const TOutlineObject& element : elements) {
        loose.AddFromRecord(element);
    }
    TShapeList shapes;
    CreateShapesWithErrorList(std::move(loose), geometry.tolerance, shapes);
    Expect(shapes.size() == geometry.rings.size(), "Assembly does not give one shape for each ring");
    for (const TBoardOutlineObjectList& shape : shapes) {
        Expect(shape.fClosed && test::IsClosedChain(shape, geometry.tolerance), "An assembled ring is not closed");
    }
    const std::vector<double> expected = SortedAreas(geometry.rings);
    const std::vector<double> found = SortedAreas(shapes);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Expect(std::abs(expected[i] - found[i]) <= 1e-6 * (expected[i] + kGridPitch * kGridPitch),
               "Shuffling changes the area of an assembled ring");
    }
}

inline bool IsOneCircle(const TBoardOutlineObjectList& list) {
    return list.Count() == 1 && list[0].Element == etCircle;
}

/// The greatest distance from an element's end to the next one's start.
inline double WidestGap(const TBoardOutlineObjectList& chain) {
    double widest = 0.0;
    for (int i = 0; i < chain.Count(); ++i) {
        widest = std::max(widest, PointDistance(chain[i].End(), chain[(i + 1) % chain.Count()].Start()));
    }
    return widest;
}

/// The runs of elements with one loop label.
inline std::vector<TBoardOutlineObjectList> LoopsOf(const TBoardOutlineObjectList& list) {
    std::vector<TBoardOutlineObjectList> loops;
    for (int i = 0; i < list.Count(); ++i) {
        if (i == 0 || list[i].LoopLabel != list[i - 1].LoopLabel) {
            loops.emplace_back();
        }
        loops.back().AddFromRecord(list[i]);
    }
    return loops;
}

/// The points where the ring's elements start, and those at each kFineChordSweep along its arcs.
inline std::vector<Point> ChordEnds(const TBoardOutlineObjectList& ring) {
    std::vector<Point> ends;
    for (const TOutlineObject& element : ring) {
        ends.push_back(element.Start());
        if (element.Element != etArc) {
            continue;
        }
        const double from = std::atan2(element.Y1 - element.yc, element.X1 - element.xc);
        const double turn = std::atan2(element.Y2 - element.yc, element.X2 - element.xc) - from;
        const double sweep = std::fmod(element.SwArcDir() * turn + 4 * std::numbers::pi, 2 * std::numbers::pi);
        for (double along = DegToRad(kFineChordSweep); along < sweep; along += DegToRad(kFineChordSweep)) {
            const double angle = from + element.SwArcDir() * along;
            ends.push_back(element.Centre() + Point{std::cos(angle), std::sin(angle)} * element.Rad);
        }
    }
    return ends;
}

/// True when two of the ring's ChordEnds lie within about kClipTolerance of each other, where stroking's chain may
/// turn either way.
inline bool HasNearEnds(const TBoardOutlineObjectList& ring) {
    const std::vector<Point> ends = ChordEnds(ring);
    for (std::size_t i = 0; i < ends.size(); ++i) {
        for (std::size_t j = i + 1; j < ends.size(); ++j) {
            const Point gap = ends[i] - ends[j];
            if (std::max(std::abs(gap.x), std::abs(gap.y)) <= 2 * kClipTolerance) {
                return true;
            }
        }
    }
    return false;
}

/// Twice what chords of kFineChordSweep can cut off the ring's half circles.
inline double ChordLoss(const TBoardOutlineObjectList& ring) {
    const double chord = DegToRad(kFineChordSweep);
    double loss = 0.0;
    for (const TOutlineObject& element : ring) {
        loss += element.Element == etArc ? element.Rad * element.Rad * std::numbers::pi * chord * chord / 6 : 0.0;
    }
    return loss;
}

/// A closed chain stays closed through stroking and arc fitting, and stroking keeps its area to the chords' error.
inline void CheckStrokingAndFitting(const TBoardOutlineObjectList& ring) {
    TBoardOutlineObjectList stroked = ring;
    Expect(StrokeArcsWithSweepAngle(stroked, kClipTolerance, kFineChordSweep), "A closed ring cannot be stroked");
    Expect(ContainsLinesOnly(stroked), "A stroked ring keeps a curve");
    const std::vector<TBoardOutlineObjectList> loops = LoopsOf(stroked);
    for (const TBoardOutlineObjectList& loop : loops) {
        Expect(test::IsClosedChain(loop, 1.0), "A stroked ring is not closed by " + std::to_string(WidestGap(loop)));
    }
    // A ring that a chord's end touches splits into loops, whose directions are their own, and where two ends lie
    // within the tolerance the chain may take either.
    const double area = std::abs(test::SignedArea(ring));
    const double strokedArea = std::abs(test::SignedArea(stroked));
    Expect(loops.size() > 1 || HasNearEnds(ring) || std::abs(strokedArea - area) <= ChordLoss(ring) + 1e-9 * area + 1.0,
           "Stroking changes the area of a ring from " + std::to_string(area) + " to " + std::to_string(strokedArea));
    for (TBoardOutlineObjectList fitted : loops) {
        LinesToArcs(fitted, kClipTolerance);
        Expect(IsOneCircle(fitted) || test::IsClosedChain(fitted, 1.0),
               "Arc fitting opens a closed ring by " + std::to_string(WidestGap(fitted)));
    }
    TBoardOutlineObjectList interpolated = stroked;
    InterpolatedLinesToArcs(interpolated, kClipTolerance);
    TBoardOutlineObjectList unstroked = stroked;
    UnStrokeArcs(unstroked, kClipTolerance, false);
}

inline double PolygonArea(const ClipperPolygon& polygon) {
    double twice = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ClipperPoint a = polygon[i];
        const ClipperPoint b = polygon[(i + 1) % polygon.size()];
        twice +=
            static_cast<double>(a.X) * static_cast<double>(b.Y) - static_cast<double>(b.X) * static_cast<double>(a.Y);
    }
    return twice / 2;
}

inline double RegionArea(const ClipperPolygons& polygons) {
    double area = 0.0;
    for (const ClipperPolygon& polygon : polygons) {
        area += PolygonArea(polygon);
    }
    return area;
}

struct SilentSink final : ReportSink {
    void ShowMessage(std::string_view) override {}
    void ShowError(std::string_view) override {}
    void ShowReport(const TStringList&) override {}
};

__extension__ using Int128 = __int128;

inline int Side(ClipperPoint a, ClipperPoint b, ClipperPoint c) {
    const Int128 turn = Int128{b.X - a.X} * (c.Y - a.Y) - Int128{b.Y - a.Y} * (c.X - a.X);
    return (turn > 0) - (turn < 0);
}

inline bool WithinBox(ClipperPoint p, ClipperPoint a, ClipperPoint b) {
    return std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) && std::min(a.Y, b.Y) <= p.Y &&
           p.Y <= std::max(a.Y, b.Y);
}

/// Whether two closed segments share a point, exactly.
inline bool SegmentsMeet(ClipperPoint a, ClipperPoint b, ClipperPoint c, ClipperPoint d) {
    const int abc = Side(a, b, c);
    const int abd = Side(a, b, d);
    const int cda = Side(c, d, a);
    const int cdb = Side(c, d, b);
    if (abc * abd < 0 && cda * cdb < 0) {
        return true;
    }
    return (abc == 0 && WithinBox(c, a, b)) || (abd == 0 && WithinBox(d, a, b)) || (cda == 0 && WithinBox(a, c, d)) ||
           (cdb == 0 && WithinBox(b, c, d));
}

/// Whether a ring meets itself anywhere but where each edge meets the next, in integers: edges that cross or overlap,
/// a vertex on another edge, or an edge that runs back along the one before.
inline bool MeetsItself(const ClipperPolygon& ring) {
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        const ClipperPoint a = ring[i];
        const ClipperPoint b = ring[(i + 1) % n];
        const ClipperPoint c = ring[(i + 2) % n];
        if (Side(a, b, c) == 0 && Int128{b.X - a.X} * (c.X - b.X) + Int128{b.Y - a.Y} * (c.Y - b.Y) <= 0) {
            return true;
        }
        for (std::size_t j = i + 2; j < n; ++j) {
            if ((j + 1) % n != i && SegmentsMeet(a, b, ring[j], ring[(j + 1) % n])) {
                return true;
            }
        }
    }
    return false;
}

/// The area that the operation leaves; nothing when it fails. No ring of it meets itself.
inline std::optional<double> ClippedArea(const ClipperPolygons& subject, const ClipperPolygons& clip, ClipType type) {
    ClipperPolygons solution;
    if (!ClipClipperPolygons(subject, clip, type, solution)) {
        return std::nullopt;
    }
    for (const ClipperPolygon& polygon : solution) {
        Expect(polygon.size() >= 3, "The clipper gives a polygon without three vertices");
        Expect(!MeetsItself(polygon), "The clipper gives a ring that meets itself");
    }
    return RegionArea(solution);
}

inline double Perimeter(const ClipperPolygons& polygons) {
    double length = 0.0;
    for (const ClipperPolygon& polygon : polygons) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            length += PointDistance(polygon[i].ToPoint(), polygon[(i + 1) % polygon.size()].ToPoint());
        }
    }
    return length;
}

/// The rings stroked, alternately into `even` and `odd`.
inline void SplitStroked(const GeometryCase& geometry, TShapeList& even, TShapeList& odd) {
    for (std::size_t i = 0; i < geometry.rings.size(); ++i) {
        TBoardOutlineObjectList stroked = geometry.rings[i];
        if (StrokeArcsWithSweepAngle(stroked, kClipTolerance, kFineChordSweep) && ContainsLinesOnly(stroked)) {
            (i % 2 == 0 ? even : odd).Add(std::move(stroked));
        }
    }
}

/// Union and intersection add up to both sets, a difference is a set less the intersection, and the symmetric
/// difference is the union less the intersection; each to the rounding of the crossings to whole units.
inline void CheckSetAreas(const TShapeList& even, const TShapeList& odd) {
    const ClipperPolygons a = OutlineListsToClipperPolygons(even);
    const ClipperPolygons b = OutlineListsToClipperPolygons(odd);
    const auto areaA = ClippedArea(a, {}, ClipType::Union);
    const auto areaB = ClippedArea(b, {}, ClipType::Union);
    const auto both = ClippedArea(a, b, ClipType::Intersection);
    const auto either = ClippedArea(a, b, ClipType::Union);
    const auto less = ClippedArea(a, b, ClipType::Difference);
    const auto odds = ClippedArea(a, b, ClipType::Xor);
    if (!areaA || !areaB || !both || !either || !less || !odds) {
        return;
    }
    const double slack = 4.0 * (Perimeter(a) + Perimeter(b)) + 16.0;
    Expect(*both >= -slack && *less >= -slack && *odds >= -slack, "A clipped region has a negative area");
    Expect(std::abs(*either + *both - *areaA - *areaB) <= slack, "Union and intersection do not add up");
    Expect(std::abs(*less + *both - *areaA) <= slack, "A difference and the intersection do not add up");
    Expect(std::abs(*odds + *both - *either) <= slack, "The symmetric difference does not add up");
}

/// Each set filled in strips a few vertices wide, as large sets are, covers what it covers filled whole, to the
/// rounding of its crossings with the lines between strips. Strips that cannot be joined, or pieces that cross, are
/// filled whole instead, so they are no finding.
inline void CheckStrips(const TShapeList& even, const TShapeList& odd) {
    const FillPaths unite = [](const ClipperPolygons& paths) -> std::optional<ClipperPolygons> {
        ClipperPolygons united;
        return ClipClipperPolygons(paths, {}, ClipType::Union, united) ? std::optional(std::move(united))
                                                                       : std::nullopt;
    };
    for (const TShapeList* set : {&even, &odd}) {
        const ClipperPolygons paths = OutlineListsToClipperPolygons(*set);
        const std::optional<double> whole = ClippedArea(paths, {}, ClipType::Union);
        if (!whole) {
            continue;
        }
        for (const std::size_t perStrip : {std::size_t{4}, std::size_t{16}}) {
            std::optional<ClipperPolygons> strips = FillInStrips(paths, unite, perStrip);
            std::optional<SimplePieces> pieces = strips ? SimplePiecesOf(std::move(*strips)) : std::nullopt;
            if (pieces && !pieces->crossing && DirectionsFollowNesting(pieces->polygons)) {
                const double slack = 4.0 * Perimeter(paths) + 16.0;
                Expect(std::abs(RegionArea(pieces->polygons) - *whole) <= slack,
                       "Filling in strips changes the area from " + std::to_string(*whole) + " to " +
                           std::to_string(RegionArea(pieces->polygons)));
            }
        }
    }
}

/// What each named operation gives must still be closed chains, with their arcs fitted again.
inline void CheckNamedOperations(const GeometryCase& geometry, const TShapeList& even, const TShapeList& odd) {
    SilentSink sink;
    for (const ClipType type : {ClipType::Intersection, ClipType::Union, ClipType::Difference, ClipType::Xor}) {
        TShapeList clips;
        for (const TBoardOutlineObjectList& ring : geometry.rings) {
            clips.Add(ring);
        }
        TShapeList subjects = odd;
        subjects.Add(geometry.loose);
        TShapeList results;
        if (ClipOutlineLists(clips, subjects, results, type, sink)) {
            for (const TBoardOutlineObjectList& result : results) {
                Expect(IsOneCircle(result) || test::IsClosedChain(result, 1.0), "A clipped shape is not closed");
            }
        }
        TShapeList self = even;
        self.Append(odd);
        ClipOutlineListSelf(self, type, sink);
    }
    for (TBoardOutlineObjectList ring : even) {
        ring.fOffSet = kGridPitch / 3;
        OffsetOutlineList(ring);
        ring.fOffSet = -kGridPitch / 3;
        OffsetOutlineList(ring);
    }
}

/// Loose elements among the rings: whatever assembly closes must be closed.
inline void CheckLoose(const GeometryCase& geometry) {
    TBoardOutlineObjectList elements = geometry.loose;
    for (const TBoardOutlineObjectList& ring : geometry.rings) {
        elements.Append(ring);
    }
    TShapeList shapes;
    CreateShapesWithErrorList(elements, geometry.tolerance, shapes);
    for (const TBoardOutlineObjectList& shape : shapes) {
        const bool selfClosed = shape.Count() == 1 && shape[0].Element != etLine && shape[0].Element != etArc;
        Expect(!shape.fClosed || selfClosed ||
                   test::IsClosedChain(shape, kTouchingArcsToleranceFactor * geometry.tolerance + 1.0),
               "A shape marked closed is not");
    }
    TShapeList chains;
    CreateListsOfEndMatchingElements(elements, geometry.tolerance, chains);
    TBoardOutlineObjectList one = elements;
    MakeShape(one, geometry.tolerance);
    TBoardOutlineObjectList stroked = geometry.loose;
    StrokeArcs(stroked, kClipTolerance);
    LinesToArcs(stroked, kClipTolerance);
}

/// False when the input is refused with a documented exception.
inline bool CheckGeometry(std::span<const std::uint8_t> input) {
    const GeometryCase geometry = DecodeGeometry(input);
    try {
        CheckAssembly(geometry);
        for (const TBoardOutlineObjectList& ring : geometry.rings) {
            CheckStrokingAndFitting(ring);
        }
        TShapeList even;
        TShapeList odd;
        SplitStroked(geometry, even, odd);
        CheckSetAreas(even, odd);
        CheckStrips(even, odd);
        CheckNamedOperations(geometry, even, odd);
        CheckLoose(geometry);
        return true;
    } catch (const std::range_error&) {
        return false;
    }
}

}  // namespace quorvel::fuzz
