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

/// The lines that the arc or circle stands for, when each of them is a chord short enough to have come from stroking;
/// nothing when one is wider, or the lines cannot be found.
std::optional<TBoardOutlineObjectList> ChordsOf(const TOutlineObject& arc, const TBoardOutlineObjectList& ring,
                                                const RingIndex& index) {
    const bool circle = arc.Element == etCircle;
    const int first = circle ? 0 : index.LineFrom(arc.Start());
    if (first == kNotFound) {
        return std::nullopt;
    }
    return LinesFrom(ring, first, arc.End(), circle);
}

bool FollowsChords(const TOutlineObject& arc, const TBoardOutlineObjectList& chords) {
    return std::ranges::all_of(chords, [&](const TOutlineObject& chord) {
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
