// Outline lists to integer polygons and back, and the boolean and offset operations on them.
//
// A vertex is an element's start point rounded to a whole number, so lists must be chains of lines in editor units.
// Filling is by the non-zero rule. Each boundary of a result is a list of its own that does not touch itself: outer
// boundaries run counter-clockwise and holes clockwise, in no particular order.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "geometry/list/outline_list.h"
#include "geometry/report_sink.h"

namespace quorvel {

/// 0.1 mil: the tolerance with which arcs are stroked before clipping and fitted again afterwards.
inline constexpr double kClipTolerance = 1000.0;

/// Every coordinate that the operations below take lies strictly between minus and plus this: 2^44, about 1.76e13
/// units or 1.76e9 mils. The library computes its crossings in doubles, and within this range they lie as near the
/// true crossings as rounding them to whole units allows, wherever the shapes are; beyond it they drift further, by
/// tens of units at 2^50, and a result can lose pieces or turn round. A coordinate beyond it is out of range.
inline constexpr double kClipperCoordinateLimit = 0x1p44;

/// The chord, in degrees, of arcs that are stroked for a two-set operation, a comparison or an offset.
inline constexpr double kFineChordSweep = 10.0;
/// The chord for copper and solder-mask features, which come by the thousand.
inline constexpr double kFeatureChordSweep = 15.0;

struct ClipperPoint {
    std::int64_t X = 0;
    std::int64_t Y = 0;

    Point ToPoint() const { return {static_cast<double>(X), static_cast<double>(Y)}; }

    auto operator<=>(const ClipperPoint&) const = default;
};

/// Closed without repeating its first vertex.
using ClipperPolygon = std::vector<ClipperPoint>;
using ClipperPolygons = std::vector<ClipperPolygon>;

/// A difference is the subject minus the clip.
enum class ClipType { Intersection, Union, Difference, Xor };

/// What stopped a run of the clipper. The operations below turn it into their Boolean and, those that hold a sink,
/// into a report.
enum class ClipFailure : std::uint8_t {
    kNone,
    kNoLists,       ///< No list at all, or no clip.
    kNotLinesOnly,  ///< A list holds something other than lines.
    kOutOfRange,    ///< A coordinate lies beyond kClipperCoordinateLimit.
    kLibrary,       ///< The library refused, or a result polygon has no two distinct vertices.
};

struct ClipStatus {
    ClipFailure failure = ClipFailure::kNone;
    /// Where the failure lies: the set (0 for the clip, 1 for the subject) and the index of the list in its set.
    int set = kNotFound;
    int list = kNotFound;

    bool Succeeded() const { return failure == ClipFailure::kNone; }
};

/// What a failure is, in words for a caller that shows it.
std::string_view ClipFailureText(ClipFailure failure);

/// Halves go to even. This and the two below throw std::range_error for a coordinate that does not fit 64 bits.
ClipperPoint ToClipperPoint(Point point);
ClipperPolygon OutlineListToClipperPolygon(const TBoardOutlineObjectList& list);
ClipperPolygons OutlineListsToClipperPolygons(const TShapeList& lists);

/// Appends the polygons of lists `first` and up, or gives kOutOfRange for the first list that does not fit 64 bits or
/// reaches kClipperCoordinateLimit, with `set` and its index: the one place where the range error becomes a status.
ClipStatus ConvertOutlineLists(const TShapeList& lists, int first, int set, ClipperPolygons& polygons);

/// Appends a closed chain of lines. False, with nothing added, for a polygon without two distinct vertices.
bool ClipperPolygonToOutlineList(const ClipperPolygon& polygon, TBoardOutlineObjectList& list);
/// Appends one new list per polygon. Stops with false at the first that fails.
bool ClipperPolygonsToOutlineLists(const ClipperPolygons& polygons, TShapeList& lists);

/// Empty lists are ignored.
bool ListsContainLinesOnly(const TShapeList& lists);
/// Empty lists go too.
void RemoveListsNotLinesOnly(TShapeList& lists);

/// Turns every polygon clockwise, so that none is a hole in another.
void NormaliseClipperPolygons(ClipperPolygons& polygons);

/// Replaces `solution`. False, leaving it as it was, when no polygon has an area or a coordinate reaches
/// kClipperCoordinateLimit, which the library is not asked.
bool ClipClipperPolygons(const ClipperPolygons& subject, const ClipperPolygons& clip, ClipType type,
                         ClipperPolygons& solution);

/// Replaces `lists` by the union of lists 1 and up (the subject) combined with list 0 (the clip). The results, of
/// which there may be none, take list 0's properties. False, with `lists` untouched, when there is no list, one
/// holds anything but lines or the run fails. A list 0 that cannot be converted is reported and counts as empty;
/// another that cannot is reported and the result is false.
bool ClipOutlineListSelf(TShapeList& lists, ClipType type, ReportSink& sink);

/// ClipOutlineListSelf's run, giving what failed. Only a list 0 that cannot be converted is reported.
ClipStatus ClipOutlineListSelfWithStatus(TShapeList& lists, ClipType type, ReportSink& sink);

/// As ClipOutlineListSelf, but appending to `results`, all of whose lists take list 0's properties. A list that
/// cannot be converted, list 0 too, gives false.
bool ClipOutlineListSelfToResult(const TShapeList& lists, ClipType type, TShapeList& results);

/// As ClipOutlineListSelf for a union, but the lists keep their directions, so that holes stay holes.
bool UniteOutlineLists(TShapeList& lists, ReportSink& sink);

/// Strokes both sets in place, combines the union of `subjects` with `clips` (in their own directions), appends to
/// `results` and fits arcs to all of those. False when `clips` is empty, the run fails, or a list cannot be stroked
/// to lines or converted, which is reported.
bool ClipOutlineLists(TShapeList& clips, TShapeList& subjects, TShapeList& results, ClipType type, ReportSink& sink);

/// The area of the list's rounded start points; positive when they run counter-clockwise.
double OutlineListArea(const TBoardOutlineObjectList& list);
/// Sets each list's `fArea` to the magnitude of its OutlineListArea.
void CalculateAreaOfLists(TShapeList& lists);

/// Among the results of one operation, the outer boundary or the hole with the largest area; kNotFound for none.
int LargestOuterBoundaryIndex(const TShapeList& results);
int LargestHoleIndex(const TShapeList& results);

/// Grows a shape of lines by its `fOffSet` (negative: shrinks it) with mitred corners. The largest piece remains,
/// with the properties of a new list. False for any other list, which is untouched, for a shape whose mitred corners
/// could reach kClipperCoordinateLimit, and for a shape that shrinks to nothing, which is left empty.
bool OffsetOutlineList(TBoardOutlineObjectList& list);

}  // namespace quorvel
