#include "board3d/features/areas/arc_refitting.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "geometry/arcs/fitting.h"
#include "geometry/clipping/clipper_bridge.h"
#include "geometry/list/contents.h"

namespace quorvel {
namespace {

/// The angle, in degrees, that a chord from `from` to `to` spans about `centre`.
double ChordDegrees(Point centre, Point from, Point to) {
    const Point a = from - centre;
    const Point b = to - centre;
    return std::abs(std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y)) * 180.0 / M_PI;
}

/// Where each line of a ring starts, to find the run of lines that an arc stands for.
class RingIndex {
public:
    explicit RingIndex(const TBoardOutlineObjectList& ring) {
        starts_.reserve(ring.size());
        for (int i = 0; i < ring.Count(); ++i) {
            starts_.push_back({ring[i].Start(), i});
        }
        std::ranges::sort(starts_, Before);
    }

    /// The index of the line that starts at `point`; kNotFound for none.
    int LineFrom(Point point) const {
        const auto found = std::ranges::lower_bound(starts_, Start{point, 0}, Before);
        return found != starts_.end() && found->point == point ? found->index : kNotFound;
    }

private:
    struct Start {
        Point point;
        int index;
    };
    static bool Before(const Start& a, const Start& b) {
        return a.point.x < b.point.x || (a.point.x == b.point.x && a.point.y < b.point.y);
    }

    std::vector<Start> starts_;
};

/// The lines of `ring` from the one at `first` up to the one that ends at `to`, all of them for a circle.
std::optional<TBoardOutlineObjectList> LinesFrom(const TBoardOutlineObjectList& ring, int first, Point to,
                                                 bool circle) {
    TBoardOutlineObjectList lines;
    for (int i = 0; i < ring.Count(); ++i) {
        const TOutlineObject& line = ring[(first + i) % ring.Count()];
        lines.Add(line);
        if (!circle && line.End() == to) {
            return lines;
        }
    }
    return circle ? std::optional(std::move(lines)) : std::nullopt;
}

bool OnCircle(const TOutlineObject& arc, Point point) {
    return std::abs(std::hypot(point.x - arc.xc, point.y - arc.yc) - arc.Rad) <= 2 * kClipTolerance;
}

bool AllOnCircle(const TOutlineObject& arc, const TBoardOutlineObjectList& lines) {
    return std::ranges::all_of(lines, [&](const TOutlineObject& line) { return OnCircle(arc, line.End()); });
}

/// The lines that the arc or circle stands for, in the ring's order. A fitted arc may name its ends either way round,
/// so of the two runs between them it is the one whose vertices lie on its circle. Nothing when an end is no vertex
/// of the ring, or neither run lies on the circle.
std::optional<TBoardOutlineObjectList> ChordsOf(const TOutlineObject& arc, const TBoardOutlineObjectList& ring,
                                                const RingIndex& index) {
    if (arc.Element == etCircle) {
        return LinesFrom(ring, 0, {}, true);
    }
    const int start = index.LineFrom(arc.Start());
    const int end = index.LineFrom(arc.End());
    if (start == kNotFound || end == kNotFound) {
        return std::nullopt;
    }
    for (const auto& [first, last] : {std::pair{start, arc.End()}, std::pair{end, arc.Start()}}) {
        std::optional<TBoardOutlineObjectList> lines = LinesFrom(ring, first, last, false);
        if (lines && AllOnCircle(arc, *lines)) {
            return lines;
        }
    }
    return std::nullopt;
}

/// True when no chord spans more than stroking makes.
bool FollowsChords(const TOutlineObject& arc, const TBoardOutlineObjectList& chords) {
    return AllOnCircle(arc, chords) && std::ranges::all_of(chords, [&](const TOutlineObject& chord) {
               return ChordDegrees(arc.Centre(), chord.Start(), chord.End()) <= kWidestRefittedChord;
           });
}

/// The fitted ring with each arc that stands for corners put back as the lines it replaced.
std::optional<TBoardOutlineObjectList> WithoutFalseArcs(const TBoardOutlineObjectList& ring,
                                                        const TBoardOutlineObjectList& fitted) {
    const RingIndex index(ring);
    TBoardOutlineObjectList result = EmptyListLike(fitted);
    for (const TOutlineObject& element : fitted) {
        if (element.Element != etArc && element.Element != etCircle) {
            result.Add(element);
            continue;
        }
        std::optional<TBoardOutlineObjectList> chords = ChordsOf(element, ring, index);
        if (!chords) {
            return std::nullopt;
        }
        if (FollowsChords(element, *chords)) {
            result.Add(element);
        } else {
            result.Append(std::move(*chords));
        }
    }
    return result;
}

bool RefitOne(TBoardOutlineObjectList& list) {
    if (list.Count() < 3 || !ContainsLinesOnly(list)) {
        return true;
    }
    TBoardOutlineObjectList fitted = list;
    if (!LinesToArcs(fitted, kClipTolerance)) {
        return false;
    }
    if (std::optional<TBoardOutlineObjectList> sound = WithoutFalseArcs(list, fitted)) {
        sound->fClosed = list.fClosed;
        list = std::move(*sound);
    }
    return true;
}

}  // namespace

std::vector<int> RefitArcs(TShapeList& lists) {
    std::vector<int> failed;
    for (int i = 0; i < lists.Count(); ++i) {
        if (!RefitOne(lists[i])) {
            failed.push_back(i);
        }
    }
    return failed;
}

}  // namespace quorvel
