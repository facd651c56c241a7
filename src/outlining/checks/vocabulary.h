// What all outline checks share: their tests of nearness, the ends of tracks and arcs, and lists of board objects.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_set>

#include "board/coordinates.h"
#include "host/pcb/components.h"

namespace quorvel {

/// For progress captions; empty for a value that is no kind.
std::string ObjectIdToPluralName(TObjectId kind);

/// Compares magnitudes, so -5 and 5 agree exactly.
inline bool WithinTolerance(TCoord a, TCoord b, TCoord tolerance) {
    return std::abs(std::abs(std::int64_t{a}) - std::abs(std::int64_t{b})) <= tolerance;
}

/// In x and in y.
inline bool WithinTolerance(TCoordPoint a, TCoordPoint b, TCoord tolerance) {
    return WithinTolerance(a.X, b.X, tolerance) && WithinTolerance(a.Y, b.Y, tolerance);
}

/// True when the straight distance is at most `tolerance`.
bool PointsMeet(TCoordPoint a, TCoordPoint b, TCoord tolerance);

/// Unlike SameValue, this takes a tolerance of 0 literally.
inline bool SameValueWithin(double a, double b, double tolerance) {
    return std::abs(a - b) <= tolerance;
}

/// True when the two ends differ by at most `tolerance` in x and in y, signs included.
bool EndsCoincide(const CoordEnds& ends, TCoord tolerance);

enum class PrimitiveEnd { kStart, kEnd };

constexpr PrimitiveEnd OtherEnd(PrimitiveEnd end) {
    return end == PrimitiveEnd::kStart ? PrimitiveEnd::kEnd : PrimitiveEnd::kStart;
}

constexpr TCoordPoint PointAt(const CoordEnds& ends, PrimitiveEnd end) {
    return end == PrimitiveEnd::kStart ? ends.start : ends.end;
}

/// The ends at which an ordered pair of tracks or arcs meets.
struct EndRelation {
    PrimitiveEnd first;
    PrimitiveEnd second;

    bool operator==(const EndRelation&) const = default;
};

/// The end that satisfies `wanted`, the start when both do.
template <typename Predicate>
std::optional<PrimitiveEnd> FindEnd(const CoordEnds& ends, Predicate wanted) {
    if (wanted(ends.start)) {
        return PrimitiveEnd::kStart;
    }
    return wanted(ends.end) ? std::optional(PrimitiveEnd::kEnd) : std::nullopt;
}

/// The first pair of ends that satisfies `meet`, in the order start-start, start-end, end-start, end-end.
template <typename Predicate>
std::optional<EndRelation> FindEndRelation(const CoordEnds& first, const CoordEnds& second, Predicate meet) {
    for (const PrimitiveEnd own : {PrimitiveEnd::kStart, PrimitiveEnd::kEnd}) {
        if (const auto other = FindEnd(second, [&](TCoordPoint point) { return meet(PointAt(first, own), point); })) {
            return EndRelation{own, *other};
        }
    }
    return std::nullopt;
}

// As the editor reports them.
CoordEnds GetPrimitiveEndPoints(const IPCB_Track& track);
CoordEnds GetPrimitiveEndPoints(const IPCB_Arc& arc);
/// Nothing for null and for any other kind.
std::optional<CoordEnds> GetPrimitiveEndPoints(const PrimitivePtr& primitive);

/// Between the track's modify messages.
void SetTrackEnd(const TrackPtr& track, PrimitiveEnd end, TCoordPoint point);

TCoordPoint ArcCentre(const IPCB_Arc& arc);
/// Centres and radii by WithinTolerance.
bool OnSameCircle(const IPCB_Arc& first, const IPCB_Arc& second, TCoord tolerance);

/// The angles of an arc, which runs counter-clockwise from one to the other.
struct ArcSpan {
    double start = 0.0;
    double end = 0.0;

    /// From 0, for equal angles, to 360.
    double Sweep() const;

    bool operator==(const ArcSpan&) const = default;
};

inline constexpr ArcSpan kFullCircleSpan = {0.0, 360.0};

ArcSpan SpanOf(const IPCB_Arc& arc);
/// Without modify messages.
void SetSpan(IPCB_Arc& arc, ArcSpan span);

/// Board objects in the order in which they were first added, each once.
class PrimitiveSet {
public:
    void Add(const PrimitivePtr& object) {
        if (members_.insert(object.get()).second) {
            items_.Add(object);
        }
    }

    bool Contains(const PrimitivePtr& object) const { return members_.contains(object.get()); }
    const PrimitiveList& Items() const { return items_; }

private:
    PrimitiveList items_;
    std::unordered_set<const IPCB_Primitive*> members_;
};

/// Only its first occurrence, if any.
void RemoveFromInterfaceList(const PrimitivePtr& primitive, PrimitiveList& list);

/// True for a standard, mechanical or jumper component.
bool IsOutlineCheckedComponent(const IPCB_Component& component);

/// Adds them to the selection, showing progress unless the list is empty. Null entries are skipped.
void SelectObjectsInList(const PrimitiveList& objects);

}  // namespace quorvel
