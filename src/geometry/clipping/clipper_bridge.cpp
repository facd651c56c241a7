#include "geometry/clipping/clipper_bridge.h"

#include <clipper.hpp>

#include <algorithm>
#include <optional>
#include <ranges>
#include <stdexcept>

#include "geometry/arcs/fitting.h"
#include "geometry/arcs/stroking.h"
#include "geometry/clipping/simple_polygons.h"
#include "geometry/list/contents.h"
#include "geometry/report/list_reports.h"

namespace quorvel {
namespace {

constexpr double kMitreLimit = 2.0;
constexpr double kInt64Limit = 0x1p63;
/// The largest coordinate that the library takes.
constexpr double kLibraryLimit = 0x1p62;

std::int64_t RoundToInt64(double value) {
    if (!(std::abs(value) < kInt64Limit)) {
        throw std::range_error("A coordinate is too large for the polygon clipper");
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

/// Nothing when the library fails.
std::optional<ClipperLib::Paths> RunLibrary(const ClipperLib::Paths& subject, const ClipperLib::Paths& clip,
                                            ClipperLib::ClipType type) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    clipper.AddPaths(clip, ClipperLib::ptClip, true);
    ClipperLib::Paths paths;
    if (!clipper.Execute(type, paths, ClipperLib::pftNonZero, ClipperLib::pftNonZero)) {
        return std::nullopt;
    }
    return paths;
}

/// The library's own symmetric difference can take a piece for a hole where a polygon passes a vertex twice and
/// shares edges with the other set, so it is the union less the intersection, each of which it gets right.
std::optional<ClipperLib::Paths> SymmetricDifference(const ClipperLib::Paths& subject, const ClipperLib::Paths& clip) {
    const std::optional<ClipperLib::Paths> either = RunLibrary(subject, clip, ClipperLib::ctUnion);
    const std::optional<ClipperLib::Paths> both = RunLibrary(subject, clip, ClipperLib::ctIntersection);
    if (!either || !both) {
        return std::nullopt;
    }
    return RunLibrary(*either, *both, ClipperLib::ctDifference);
}

std::optional<ClipperLib::Paths> Execute(const ClipperLib::Paths& subject, const ClipperLib::Paths& clip,
                                         ClipType type) {
    switch (type) {
    case ClipType::Intersection: return RunLibrary(subject, clip, ClipperLib::ctIntersection);
    case ClipType::Union: return RunLibrary(subject, clip, ClipperLib::ctUnion);
    case ClipType::Difference: return RunLibrary(subject, clip, ClipperLib::ctDifference);
    case ClipType::Xor: break;
    }
    return SymmetricDifference(subject, clip);
}

ClipperPolygons FromLibrary(const ClipperLib::Paths& paths) {
    ClipperPolygons polygons;
    for (const ClipperLib::Path& path : paths) {
        ClipperPolygon polygon;
        polygon.reserve(path.size());
        for (const ClipperLib::IntPoint& vertex : path) {
            polygon.push_back({vertex.X, vertex.Y});
        }
        AppendSimplePolygons(std::move(polygon), polygons);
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

/// Beyond its range the library throws when clipping, and overflows when offsetting.
bool IsInLibraryRange(const ClipperPolygons& polygons, double margin = 0.0) {
    const auto fits = [margin](std::int64_t value) {
        return std::abs(static_cast<double>(value)) + margin < kLibraryLimit;
    };
    return std::ranges::all_of(polygons | std::views::join,
                               [&](ClipperPoint vertex) { return fits(vertex.X) && fits(vertex.Y); });
}

enum class SubjectDirections { Clockwise, Unchanged };

/// Lists 1 and up against list 0. Without a sink, a list 0 that cannot be converted throws as the others do.
std::optional<TShapeList> ClipAgainstFirst(const TShapeList& lists, ClipType type, SubjectDirections directions,
                                           ReportSink* sink) {
    if (lists.empty() || !ListsContainLinesOnly(lists)) {
        return std::nullopt;
    }
    ClipperPolygons clip;
    try {
        clip.push_back(OutlineListToClipperPolygon(lists.First()));
    } catch (const std::range_error&) {
        if (!sink) {
            throw;
        }
        ShowOutlineObjects(lists.First(), *sink);
    }
    ClipperPolygons subject;
    for (int i = 1; i < lists.Count(); ++i) {
        subject.push_back(OutlineListToClipperPolygon(lists[i]));
    }
    if (directions == SubjectDirections::Clockwise) {
        NormaliseClipperPolygons(subject);
    }
    ClipperPolygons solution;
    TShapeList results;
    if (!ClipClipperPolygons(subject, clip, type, solution) || !ClipperPolygonsToOutlineLists(solution, results)) {
        return std::nullopt;
    }
    return results;
}

void GiveProperties(TShapeList& lists, const OutlineProperties& properties) {
    for (TBoardOutlineObjectList& list : lists) {
        AddListProperties(list, properties);
    }
}

bool ClipInPlace(TShapeList& lists, ClipType type, SubjectDirections directions, ReportSink& sink) {
    std::optional<TShapeList> results = ClipAgainstFirst(lists, type, directions, &sink);
    if (!results) {
        return false;
    }
    GiveProperties(*results, lists.First());
    lists = std::move(*results);
    return true;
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
    if (!IsInLibraryRange(subject) || !IsInLibraryRange(clip)) {
        return false;
    }
    const std::optional<ClipperLib::Paths> paths = Execute(ToLibrary(subject), ToLibrary(clip), type);
    if (!paths) {
        return false;
    }
    solution = FromLibrary(*paths);
    return true;
}

bool ClipOutlineListSelf(TShapeList& lists, ClipType type, ReportSink& sink) {
    return ClipInPlace(lists, type, SubjectDirections::Clockwise, sink);
}

bool ClipOutlineListSelfToResult(const TShapeList& lists, ClipType type, TShapeList& results) {
    std::optional<TShapeList> pieces = ClipAgainstFirst(lists, type, SubjectDirections::Clockwise, nullptr);
    if (!pieces) {
        return false;
    }
    results.Append(std::move(*pieces));
    GiveProperties(results, lists.First());
    return true;
}

bool UniteOutlineLists(TShapeList& lists, ReportSink& sink) {
    return ClipInPlace(lists, ClipType::Union, SubjectDirections::Unchanged, sink);
}

bool ClipOutlineLists(TShapeList& clips, TShapeList& subjects, TShapeList& results, ClipType type, ReportSink& sink) {
    if (clips.empty()) {
        return false;
    }
    StrokeObjectListsWithSweepAngle(clips, kClipTolerance, kFineChordSweep);
    StrokeObjectListsWithSweepAngle(subjects, kClipTolerance, kFineChordSweep);
    if (!ListsContainLinesOnly(clips)) {
        sink.ShowError("Un-supported element in Polygon Clipper input data");
        return false;
    }
    if (!ListsContainLinesOnly(subjects)) {
        sink.ShowError("Un-supported element in Polygon Clipper Subtract data");
        return false;
    }
    ClipperPolygons subject = OutlineListsToClipperPolygons(subjects);
    NormaliseClipperPolygons(subject);
    ClipperPolygons solution;
    if (!ClipClipperPolygons(subject, OutlineListsToClipperPolygons(clips), type, solution) ||
        !ClipperPolygonsToOutlineLists(solution, results)) {
        return false;
    }
    LinesToArcsForLists(results, kClipTolerance);
    return true;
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
    if (!IsInLibraryRange({polygon}, kMitreLimit * std::abs(list.fOffSet))) {
        return false;
    }
    ClipperLib::ClipperOffset offsetter(kMitreLimit);
    offsetter.AddPath(ToLibrary(polygon), ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths paths;
    offsetter.Execute(paths, list.fOffSet);

    TShapeList pieces;
    ClipperPolygonsToOutlineLists(FromLibrary(paths), pieces);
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
