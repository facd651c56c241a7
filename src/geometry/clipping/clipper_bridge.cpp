#include "geometry/clipping/clipper_bridge.h"

#include <clipper.hpp>

#include <algorithm>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>

#include "geometry/arcs/fitting.h"
#include "geometry/arcs/stroking.h"
#include "geometry/clipping/simple_polygons.h"
#include "geometry/clipping/strips.h"
#include "geometry/list/contents.h"
#include "geometry/report/list_reports.h"

namespace quorvel {
namespace {

constexpr double kMitreLimit = 2.0;
constexpr double kInt64Limit = 0x1p63;

std::int64_t RoundToInt64(double value) {
    if (!(std::abs(value) < kInt64Limit)) {
        throw std::range_error(std::string(ClipFailureText(ClipFailure::kOutOfRange)));
    }
    return static_cast<std::int64_t>(RoundHalfEven(value));
}

ClipperLib::Path ToLibrary(const ClipperPolygon& polygon) {
    ClipperLib::Path path;
    path.reserve(polygon.size());
    for (const ClipperPoint vertex : polygon) {
        path.emplace_back(vertex.X, vertex.Y);
    }
    return path;
}

/// What `paths` cover by `fill`, as the library unites them, strictly simple or not; nothing when it fails. Paths that
/// the library cannot fill, having no three vertices off one line, cover nothing.
std::optional<ClipperLib::Paths> Fill(const ClipperLib::Paths& paths, ClipperLib::PolyFillType fill, bool strictly) {
    ClipperLib::Clipper clipper;
    clipper.StrictlySimple(strictly);
    ClipperLib::Paths filled;
    if (!clipper.AddPaths(paths, ClipperLib::ptSubject, true)) {
        return filled;
    }
    if (!clipper.Execute(ClipperLib::ctUnion, filled, fill, fill)) {
        return std::nullopt;
    }
    return filled;
}

ClipperPolygons FromLibrary(const ClipperLib::Paths& paths);
ClipperLib::Paths ToLibrary(const ClipperPolygons& polygons);

/// The paths filled strip by strip, as the library fills them whole; nothing where the strips would not spare the
/// library work, or where a strip's fill fails or the strips cannot be joined.
std::optional<ClipperPolygons> FilledInStrips(const ClipperLib::Paths& paths, ClipperLib::PolyFillType fill) {
    const ClipperPolygons polygons = FromLibrary(paths);
    const std::vector<std::int64_t> lines = LinesBetweenStrips(polygons);
    if (!StripsShortenRuns(polygons, lines)) {
        return std::nullopt;
    }
    const FillPaths fillStrip = [fill](const ClipperPolygons& strip) -> std::optional<ClipperPolygons> {
        const std::optional<ClipperLib::Paths> filled = Fill(ToLibrary(strip), fill, false);
        return filled ? std::optional(FromLibrary(*filled)) : std::nullopt;
    };
    return FillInStrips(polygons, fillStrip, lines);
}

/// The library's result that is not strictly simple, filled strip by strip where the paths have many vertices and the
/// strips spare the library work; nothing when the library fails.
std::optional<ClipperPolygons> LooseFill(const ClipperLib::Paths& paths, ClipperLib::PolyFillType fill) {
    std::size_t vertices = 0;
    for (const ClipperLib::Path& path : paths) {
        vertices += path.size();
    }
    if (vertices > 2 * kVerticesPerStrip && !WholeFillsOnly::Active()) {
        // The copy of the paths that the strips were cut from is given back before the result is.
        if (std::optional<ClipperPolygons> strips = FilledInStrips(paths, fill)) {
            return strips;
        }
    }
    const std::optional<ClipperLib::Paths> filled = Fill(paths, fill, false);
    return filled ? std::optional(FromLibrary(*filled)) : std::nullopt;
}

/// Whether two results cover the same area, to the rounding of their crossings to whole units along their boundaries.
bool AreasAgree(const ClipperPolygons& a, const ClipperPolygons& b) {
    const double rounding = 2.0 * (PolygonsPerimeter(a) + PolygonsPerimeter(b)) + 16.0;
    return std::abs(PolygonsArea(a) - PolygonsArea(b)) <= rounding;
}

/// Pieces that touch have been turned by their nesting already, which is not sure where boundaries run together and
/// the turning changed the area.
bool IsSound(const SimplePieces& pieces) {
    return !pieces.crossing && !pieces.nestingUnsure && (pieces.touching || DirectionsFollowNesting(pieces.polygons));
}

/// The library's strictly simple result where its other result cannot be trusted. Both kinds can hold pieces that
/// cross one another or run the wrong way round, each kind where the other has none, mostly where pieces touch; the
/// strictly simple pass costs time that grows with the square of the longest ring. Where the strictly simple pieces
/// neither touch nor run against their nesting they are taken; else where the two cover the same area the strictly
/// simple ones are, and else the kind whose pieces neither cross nor run against their nesting.
std::optional<ClipperPolygons> StrictlyFilled(const ClipperLib::Paths& paths, ClipperLib::PolyFillType fill,
                                              const std::optional<SimplePieces>& loose) {
    const std::optional<ClipperLib::Paths> filled = Fill(paths, fill, true);
    std::optional<SimplePieces> strict = filled ? SimplePiecesOf(FromLibrary(*filled)) : std::nullopt;
    if (!strict || !loose) {
        return strict && IsSound(*strict) ? std::optional(std::move(strict->polygons)) : std::nullopt;
    }
    if (!strict->touching && DirectionsFollowNesting(strict->polygons)) {
        return std::move(strict->polygons);
    }
    if (AreasAgree(strict->polygons, loose->polygons)) {
        // Both kinds can give a piece that does not touch the others the direction of what encloses it.
        if (!strict->touching) {
            SettleNesting(strict->polygons);
        }
        return std::move(strict->polygons);
    }
    const bool strictIsSound = IsSound(*strict);
    if (strictIsSound == IsSound(*loose)) {
        return std::nullopt;
    }
    return strictIsSound ? strict->polygons : loose->polygons;
}

/// What `paths` cover by `fill`, as simple polygons; nothing when the library fails or cannot be trusted. Every
/// operation is such a union of one set: the library's own operations between two sets lose or misplace pieces where
/// the sets share edges and vertices, as rings on a grid do. The library's result that is not strictly simple is
/// parted where it touches itself, and taken where its pieces neither cross one another nor run against their nesting.
std::optional<ClipperPolygons> FilledOnce(const ClipperLib::Paths& paths, ClipperLib::PolyFillType fill) {
    std::optional<ClipperPolygons> filled = LooseFill(paths, fill);
    if (!filled) {
        return std::nullopt;
    }
    std::optional<SimplePieces> loose = SimplePiecesOf(std::move(*filled));
    if (loose && IsSound(*loose)) {
        return std::move(loose->polygons);
    }
    return StrictlyFilled(paths, fill, loose);
}

/// The mirror image across the y axis, each polygon run backwards so that it keeps its direction; its own inverse.
ClipperLib::Path Mirrored(const ClipperLib::Path& path) {
    ClipperLib::Path mirrored;
    mirrored.reserve(path.size());
    for (auto vertex = path.rbegin(); vertex != path.rend(); ++vertex) {
        mirrored.emplace_back(-vertex->X, vertex->Y);
    }
    return mirrored;
}

ClipperLib::Paths Mirrored(const ClipperLib::Paths& paths) {
    ClipperLib::Paths mirrored;
    mirrored.reserve(paths.size());
    for (const ClipperLib::Path& path : paths) {
        mirrored.push_back(Mirrored(path));
    }
    return mirrored;
}

/// Where neither of the library's results can be trusted, the mirror image of the paths is filled: the library meets
/// their edges in another order.
std::optional<ClipperPolygons> Filled(const ClipperLib::Paths& paths, ClipperLib::PolyFillType fill) {
    if (std::optional<ClipperPolygons> pieces = FilledOnce(paths, fill)) {
        return pieces;
    }
    std::optional<ClipperPolygons> mirrored = FilledOnce(Mirrored(paths), fill);
    if (mirrored) {
        for (ClipperPolygon& polygon : *mirrored) {
            std::ranges::reverse(polygon);
            for (ClipperPoint& vertex : polygon) {
                vertex.X = -vertex.X;
            }
        }
    }
    return mirrored;
}

/// Whether the path turns the same way at each vertex, never straight on or back, and goes round once: its edges turn
/// from running up to running down twice, not more often as a star's do.
bool IsStrictlyConvex(const ClipperLib::Path& path) {
    if (path.size() < 3) {
        return false;
    }
    __extension__ using Int128 = __int128;
    int way = 0;
    int lastRise = 0;
    int firstRise = 0;
    int changes = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const ClipperLib::IntPoint a = path[i];
        const ClipperLib::IntPoint b = path[(i + 1) % path.size()];
        const ClipperLib::IntPoint c = path[(i + 2) % path.size()];
        const Int128 turn = Int128{b.X - a.X} * (c.Y - b.Y) - Int128{b.Y - a.Y} * (c.X - b.X);
        const int sign = (turn > 0) - (turn < 0);
        if (sign == 0 || (way != 0 && sign != way)) {
            return false;
        }
        way = sign;
        const int rise = (b.Y > a.Y) - (b.Y < a.Y);
        if (rise != 0) {
            changes += lastRise != 0 && rise != lastRise ? 1 : 0;
            firstRise = firstRise == 0 ? rise : firstRise;
            lastRise = rise;
        }
    }
    changes += lastRise != firstRise ? 1 : 0;
    return changes == 2;
}

/// A lone convex polygon as the library gives it back filled: anticlockwise, ending at its lowest vertex, the rightmost
/// of those.
ClipperPolygon AsTheLibraryFillsIt(const ClipperLib::Path& path) {
    ClipperPolygon polygon;
    polygon.reserve(path.size());
    for (const ClipperLib::IntPoint& vertex : path) {
        polygon.push_back({vertex.X, vertex.Y});
    }
    if (PolygonsArea({polygon}) < 0) {
        std::ranges::reverse(polygon);
    }
    const auto lowest = std::ranges::min_element(
        polygon, [](ClipperPoint a, ClipperPoint b) { return a.Y != b.Y ? a.Y < b.Y : a.X > b.X; });
    std::rotate(polygon.begin(), lowest + 1, polygon.end());
    return polygon;
}

/// The set united by itself: each of its simple polygons covers a point once, anticlockwise, or not at all. A set that
/// does so already is taken as it is: a lone convex polygon, as pads and vias are, and where `mayBeUnited`, as the sets
/// of an operation between two often are, the result of an earlier one.
std::optional<ClipperPolygons> UnitedAlone(const ClipperLib::Paths& set, bool mayBeUnited) {
    if (set.size() == 1 && IsStrictlyConvex(set.front())) {
        return ClipperPolygons{AsTheLibraryFillsIt(set.front())};
    }
    if (mayBeUnited) {
        if (ClipperPolygons polygons = FromLibrary(set); CoverEachPointOnce(polygons)) {
            return polygons;
        }
    }
    return Filled(set, ClipperLib::pftNonZero);
}

void AppendTurnedRound(const ClipperLib::Paths& paths, ClipperLib::Paths& to) {
    for (const ClipperLib::Path& path : paths) {
        to.emplace_back(path.rbegin(), path.rend());
    }
}

/// A clockwise box a unit wider than the paths all round.
ClipperLib::Path ClockwiseBoxAround(const ClipperLib::Paths& paths) {
    ClipperLib::IntPoint low = paths.front().front();
    ClipperLib::IntPoint high = low;
    for (const ClipperLib::IntPoint& vertex : paths | std::views::join) {
        low = {std::min(low.X, vertex.X), std::min(low.Y, vertex.Y)};
        high = {std::max(high.X, vertex.X), std::max(high.Y, vertex.Y)};
    }
    return {{low.X - 1, low.Y - 1}, {low.X - 1, high.Y + 1}, {high.X + 1, high.Y + 1}, {high.X + 1, low.Y - 1}};
}

/// The operation between two sets that each cover a point once, anticlockwise, or not at all, taken as one set: with
/// the clip as it is, the union is what either covers and the intersection what both cover, a clockwise box round
/// them taking one away; with the clip turned round, the difference is what the subject covers more often than the
/// clip.
std::optional<ClipperPolygons> TwoSetsAsOne(const ClipperLib::Paths& subject, const ClipperLib::Paths& clip,
                                            ClipType type) {
    if (type == ClipType::Intersection && (subject.empty() || clip.empty())) {
        return ClipperPolygons{};
    }
    ClipperLib::Paths both = subject;
    if (type == ClipType::Union || type == ClipType::Intersection) {
        both.insert(both.end(), clip.begin(), clip.end());
    } else {
        AppendTurnedRound(clip, both);
    }
    if (type == ClipType::Intersection) {
        both.push_back(ClockwiseBoxAround(both));
    }
    return Filled(both, ClipperLib::pftPositive);
}

/// The symmetric difference as the two differences united: filling what one set covers more often than the other in
/// one go, the library can lose ground where the two kinds of difference touch.
std::optional<ClipperPolygons> SymmetricDifference(const ClipperLib::Paths& subject, const ClipperLib::Paths& clip) {
    std::optional<ClipperPolygons> pieces = TwoSetsAsOne(subject, clip, ClipType::Difference);
    const std::optional<ClipperPolygons> others = TwoSetsAsOne(clip, subject, ClipType::Difference);
    if (!pieces || !others) {
        return std::nullopt;
    }
    pieces->insert(pieces->end(), others->begin(), others->end());
    return Filled(ToLibrary(*pieces), ClipperLib::pftNonZero);
}

/// Two sets are each united by themselves first, so that each covers a point once or not at all; the library's
/// operations on sets that cover parts of themselves several times hold pieces that lie on one another. A set that
/// covers nothing, such as one whose rings have all their vertices on one line, is empty; nothing when both are.
std::optional<ClipperPolygons> Execute(const ClipperLib::Paths& subject, const ClipperLib::Paths& clip, ClipType type) {
    // A set united alone is the whole work of an operation on one set, which is seldom asked of one that is united.
    const bool twoSets = !subject.empty() && !clip.empty();
    std::optional<ClipperPolygons> unitedSubject = UnitedAlone(subject, twoSets);
    std::optional<ClipperPolygons> unitedClip = UnitedAlone(clip, twoSets);
    if (!unitedSubject || !unitedClip || (unitedSubject->empty() && unitedClip->empty())) {
        return std::nullopt;
    }
    if (unitedSubject->empty() || unitedClip->empty()) {
        const bool keepsTheOther =
            type == ClipType::Union || type == ClipType::Xor || (type == ClipType::Difference && unitedClip->empty());
        return keepsTheOther ? std::move(unitedSubject->empty() ? unitedClip : unitedSubject) : ClipperPolygons{};
    }
    const ClipperLib::Paths subjectPaths = ToLibrary(*unitedSubject);
    const ClipperLib::Paths clipPaths = ToLibrary(*unitedClip);
    return type == ClipType::Xor ? SymmetricDifference(subjectPaths, clipPaths)
                                 : TwoSetsAsOne(subjectPaths, clipPaths, type);
}

/// The library's paths as they are. Its results can pass one point twice, touching or crossing there, hold a path of
/// two vertices, or of more on one line, which covers nothing, and, where rounding its crossings to whole units moves a
/// vertex a fraction of a unit across another edge, cross themselves: SimplePiecesOf makes simple polygons of them.
ClipperPolygons FromLibrary(const ClipperLib::Paths& paths) {
    ClipperPolygons polygons;
    polygons.reserve(paths.size());
    for (const ClipperLib::Path& path : paths) {
        ClipperPolygon& polygon = polygons.emplace_back();
        polygon.reserve(path.size());
        for (const ClipperLib::IntPoint& vertex : path) {
            polygon.push_back({vertex.X, vertex.Y});
        }
    }
    return polygons;
}

ClipperLib::Paths ToLibrary(const ClipperPolygons& polygons) {
    ClipperLib::Paths paths;
    paths.reserve(polygons.size());
    for (const ClipperPolygon& polygon : polygons) {
        paths.push_back(ToLibrary(polygon));
    }
    return paths;
}

/// The intersection's box lies this far beyond the sets, in units.
constexpr double kBoxMargin = 1.0;

/// Whether every coordinate, grown by `margin`, lies within kClipperCoordinateLimit, where the library's results are
/// as exact as their rounding.
bool IsInLibraryRange(const ClipperPolygon& polygon, double margin) {
    const auto fits = [margin](std::int64_t value) {
        return std::abs(static_cast<double>(value)) + margin < kClipperCoordinateLimit;
    };
    return std::ranges::all_of(polygon, [&](ClipperPoint vertex) { return fits(vertex.X) && fits(vertex.Y); });
}

bool IsInLibraryRange(const ClipperPolygons& polygons, double margin) {
    return std::ranges::all_of(polygons, [margin](const ClipperPolygon& one) { return IsInLibraryRange(one, margin); });
}

enum class SubjectDirections { Clockwise, Unchanged };

ClipStatus Failed(ClipFailure failure, int set = kNotFound, int list = kNotFound) {
    return {failure, set, list};
}

/// Where the range error of a conversion is caught. A list beyond the library's exact range fails the same way, before
/// the library is asked.
ClipStatus ConvertOne(const TBoardOutlineObjectList& list, int set, int index, ClipperPolygons& polygons) {
    try {
        ClipperPolygon polygon = OutlineListToClipperPolygon(list);
        if (!IsInLibraryRange(polygon, kBoxMargin)) {
            return Failed(ClipFailure::kOutOfRange, set, index);
        }
        polygons.push_back(std::move(polygon));
        return {};
    } catch (const std::range_error&) {
        return Failed(ClipFailure::kOutOfRange, set, index);
    }
}

struct ClippedLists {
    ClipStatus status;
    TShapeList results;
    /// List 0 could not be converted and counted as empty.
    bool firstDropped = false;
};

/// Lists 1 and up against list 0. With `dropFirst` a list 0 that cannot be converted counts as empty.
ClippedLists ClipAgainstFirst(const TShapeList& lists, ClipType type, SubjectDirections directions, bool dropFirst) {
    ClippedLists clipped;
    if (lists.empty()) {
        clipped.status = Failed(ClipFailure::kNoLists);
        return clipped;
    }
    if (!ListsContainLinesOnly(lists)) {
        clipped.status = Failed(ClipFailure::kNotLinesOnly);
        return clipped;
    }
    ClipperPolygons clip;
    ClipperPolygons subject;
    const ClipStatus first = ConvertOne(lists.First(), 0, 0, clip);
    clipped.firstDropped = !first.Succeeded() && dropFirst;
    clipped.status = clipped.firstDropped ? ClipStatus{} : first;
    if (!clipped.status.Succeeded() || !(clipped.status = ConvertOutlineLists(lists, 1, 1, subject)).Succeeded()) {
        return clipped;
    }
    if (directions == SubjectDirections::Clockwise) {
        NormaliseClipperPolygons(subject);
    }
    ClipperPolygons solution;
    if (!ClipClipperPolygons(subject, clip, type, solution) ||
        !ClipperPolygonsToOutlineLists(solution, clipped.results)) {
        clipped.status = Failed(ClipFailure::kLibrary);
    }
    return clipped;
}

void GiveProperties(TShapeList& lists, const OutlineProperties& properties) {
    for (TBoardOutlineObjectList& list : lists) {
        AddListProperties(list, properties);
    }
}

/// A list that cannot be converted is shown; other failures are silent.
void ReportUnconvertible(const TShapeList& lists, const ClipStatus& status, ReportSink& sink) {
    if (status.failure == ClipFailure::kOutOfRange) {
        ShowOutlineObjects(lists[status.list], sink);
    }
}

ClipStatus ClipInPlace(TShapeList& lists, ClipType type, SubjectDirections directions, ReportSink& sink) {
    ClippedLists clipped = ClipAgainstFirst(lists, type, directions, /*dropFirst=*/true);
    if (clipped.firstDropped) {
        ShowOutlineObjects(lists.First(), sink);
    }
    if (clipped.status.Succeeded()) {
        GiveProperties(clipped.results, lists.First());
        lists = std::move(clipped.results);
    }
    return clipped.status;
}

bool ClipAndReport(TShapeList& lists, ClipType type, SubjectDirections directions, ReportSink& sink) {
    const ClipStatus status = ClipInPlace(lists, type, directions, sink);
    ReportUnconvertible(lists, status, sink);
    return status.Succeeded();
}

/// Strokes both sets, clips and appends to `results`, fitting arcs, as ClipOutlineLists says.
ClipStatus ClipTwoSets(TShapeList& clips, TShapeList& subjects, TShapeList& results, ClipType type) {
    if (clips.empty()) {
        return Failed(ClipFailure::kNoLists);
    }
    StrokeObjectListsWithSweepAngle(clips, kClipTolerance, kFineChordSweep);
    StrokeObjectListsWithSweepAngle(subjects, kClipTolerance, kFineChordSweep);
    if (!ListsContainLinesOnly(clips)) {
        return Failed(ClipFailure::kNotLinesOnly, 0);
    }
    if (!ListsContainLinesOnly(subjects)) {
        return Failed(ClipFailure::kNotLinesOnly, 1);
    }
    ClipperPolygons clip;
    ClipperPolygons subject;
    if (const ClipStatus status = ConvertOutlineLists(clips, 0, 0, clip); !status.Succeeded()) {
        return status;
    }
    if (const ClipStatus status = ConvertOutlineLists(subjects, 0, 1, subject); !status.Succeeded()) {
        return status;
    }
    NormaliseClipperPolygons(subject);
    ClipperPolygons solution;
    if (!ClipClipperPolygons(subject, clip, type, solution) || !ClipperPolygonsToOutlineLists(solution, results)) {
        return Failed(ClipFailure::kLibrary);
    }
    LinesToArcsForLists(results, kClipTolerance);
    return {};
}

int IndexOfLargestArea(const TShapeList& lists, double sign) {
    int largest = kNotFound;
    double largestArea = 0.0;
    for (int i = 0; i < lists.Count(); ++i) {
        const double area = sign * OutlineListArea(lists[i]);
        if (area > largestArea) {
            largest = i;
            largestArea = area;
        }
    }
    return largest;
}

}  // namespace

ClipperPoint ToClipperPoint(Point point) {
    return {RoundToInt64(point.x), RoundToInt64(point.y)};
}

ClipperPolygon OutlineListToClipperPolygon(const TBoardOutlineObjectList& list) {
    ClipperPolygon polygon;
    polygon.reserve(list.size());
    for (const TOutlineObject& element : list) {
        polygon.push_back(ToClipperPoint(element.Start()));
    }
    return polygon;
}

ClipStatus ConvertOutlineLists(const TShapeList& lists, int first, int set, ClipperPolygons& polygons) {
    for (int i = first; i < lists.Count(); ++i) {
        if (const ClipStatus status = ConvertOne(lists[i], set, i, polygons); !status.Succeeded()) {
            return status;
        }
    }
    return {};
}

ClipperPolygons OutlineListsToClipperPolygons(const TShapeList& lists) {
    ClipperPolygons polygons;
    polygons.reserve(lists.size());
    for (const TBoardOutlineObjectList& list : lists) {
        polygons.push_back(OutlineListToClipperPolygon(list));
    }
    return polygons;
}

bool ClipperPolygonToOutlineList(const ClipperPolygon& polygon, TBoardOutlineObjectList& list) {
    const int countBefore = list.Count();
    list.Reserve(countBefore + static_cast<int>(polygon.size()));
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ClipperPoint next = polygon[(i + 1) % polygon.size()];
        if (polygon[i] != next) {
            list.AddLine(polygon[i].ToPoint(), next.ToPoint());
        }
    }
    return list.Count() > countBefore;
}

bool ClipperPolygonsToOutlineLists(const ClipperPolygons& polygons, TShapeList& lists) {
    for (const ClipperPolygon& polygon : polygons) {
        TBoardOutlineObjectList list;
        if (!ClipperPolygonToOutlineList(polygon, list)) {
            return false;
        }
        lists.Add(std::move(list));
    }
    return true;
}

bool ListsContainLinesOnly(const TShapeList& lists) {
    return std::ranges::all_of(lists, [](const auto& list) { return list.empty() || ContainsLinesOnly(list); });
}

void RemoveListsNotLinesOnly(TShapeList& lists) {
    lists.DeleteIf([](const auto& list) { return !ContainsLinesOnly(list); });
}

void NormaliseClipperPolygons(ClipperPolygons& polygons) {
    for (ClipperPolygon& polygon : polygons) {
        if (ClipperLib::Orientation(ToLibrary(polygon))) {
            std::ranges::reverse(polygon);
        }
    }
}

bool ClipClipperPolygons(const ClipperPolygons& subject, const ClipperPolygons& clip, ClipType type,
                         ClipperPolygons& solution) {
    if (!IsInLibraryRange(subject, kBoxMargin) || !IsInLibraryRange(clip, kBoxMargin)) {
        return false;
    }
    std::optional<ClipperPolygons> result = Execute(ToLibrary(subject), ToLibrary(clip), type);
    if (!result) {
        return false;
    }
    solution = std::move(*result);
    return true;
}

std::string_view ClipFailureText(ClipFailure failure) {
    switch (failure) {
    case ClipFailure::kNone: return "";
    case ClipFailure::kNoLists: return "Nothing to clip";
    case ClipFailure::kNotLinesOnly: return "Un-supported element in Polygon Clipper input data";
    case ClipFailure::kOutOfRange: return "A coordinate is too large for the polygon clipper";
    case ClipFailure::kLibrary: break;
    }
    return "The polygon clipper failed";
}

bool ClipOutlineListSelf(TShapeList& lists, ClipType type, ReportSink& sink) {
    return ClipAndReport(lists, type, SubjectDirections::Clockwise, sink);
}

ClipStatus ClipOutlineListSelfWithStatus(TShapeList& lists, ClipType type, ReportSink& sink) {
    return ClipInPlace(lists, type, SubjectDirections::Clockwise, sink);
}

bool ClipOutlineListSelfToResult(const TShapeList& lists, ClipType type, TShapeList& results) {
    ClippedLists clipped = ClipAgainstFirst(lists, type, SubjectDirections::Clockwise, /*dropFirst=*/false);
    if (!clipped.status.Succeeded()) {
        return false;
    }
    results.Append(std::move(clipped.results));
    GiveProperties(results, lists.First());
    return true;
}

bool UniteOutlineLists(TShapeList& lists, ReportSink& sink) {
    return ClipAndReport(lists, ClipType::Union, SubjectDirections::Unchanged, sink);
}

bool ClipOutlineLists(TShapeList& clips, TShapeList& subjects, TShapeList& results, ClipType type, ReportSink& sink) {
    const ClipStatus status = ClipTwoSets(clips, subjects, results, type);
    if (status.failure == ClipFailure::kNotLinesOnly) {
        sink.ShowError(status.set == 0 ? ClipFailureText(status.failure)
                                       : "Un-supported element in Polygon Clipper Subtract data");
    }
    ReportUnconvertible(status.set == 0 ? clips : subjects, status, sink);
    return status.Succeeded();
}

double OutlineListArea(const TBoardOutlineObjectList& list) {
    return ClipperLib::Area(ToLibrary(OutlineListToClipperPolygon(list)));
}

void CalculateAreaOfLists(TShapeList& lists) {
    for (TBoardOutlineObjectList& list : lists) {
        list.fArea = std::abs(OutlineListArea(list));
    }
}

int LargestOuterBoundaryIndex(const TShapeList& results) {
    return IndexOfLargestArea(results, 1.0);
}

int LargestHoleIndex(const TShapeList& results) {
    return IndexOfLargestArea(results, -1.0);
}

bool OffsetOutlineList(TBoardOutlineObjectList& list) {
    if (!ContainsLinesOnly(list)) {
        return false;
    }
    const ClipperPolygon polygon = OutlineListToClipperPolygon(list);
    if (!IsInLibraryRange(polygon, kMitreLimit * std::abs(list.fOffSet))) {
        return false;
    }
    ClipperLib::ClipperOffset offsetter(kMitreLimit);
    offsetter.AddPath(ToLibrary(polygon), ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths paths;
    offsetter.Execute(paths, list.fOffSet);

    const std::optional<SimplePieces> polygons = SimplePiecesOf(FromLibrary(paths));
    if (!polygons) {
        return false;
    }
    TShapeList pieces;
    ClipperPolygonsToOutlineLists(polygons->polygons, pieces);
    const int outline = LargestOuterBoundaryIndex(pieces);
    if (outline == kNotFound) {
        list.Clear();
        return false;
    }
    list.SetItems(pieces[outline].TakeItems());
    AddListProperties(list, {});
    return true;
}

}  // namespace quorvel
