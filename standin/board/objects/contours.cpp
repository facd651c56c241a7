/*
 * Puts one contour interface over points kept in different places: in the contour itself, in a
 * region or in a body. PcbContour asks its store for the ring on each call, so a view shows its
 * object's present points and writes straight into them. Polygons hand out such contours, but take
 * new ones in by copying their points through PointsOf. The segment functions treat the index
 * after the last segment as PcbContour treats the one after the last point.
 */
#include "standin/board/objects/contours.h"

#include <utility>

namespace quorvel::standin {
namespace {

/// Throws unless the index is that of a point or of the closing point.
bool IsClosingIndex(int index, std::size_t count) {
    // The sign is tested first because the cast would turn -1 into a huge number. With 4 points, 0
    // to 3 return false, 4 returns true, and -1 or 5 throws.
    if (index < 0 || static_cast<std::size_t>(index) > count) {
        ThrowIndexError(index);
    }
    return static_cast<std::size_t>(index) == count;
}

// Where a contour's points are.
struct OwnRing {
    Ring points;

    const Ring& Read() const { return points; }
    Ring& Write() { return points; }
};

// Index n above 0 is holes[n - 1]. The ring is looked up on each call and not kept by reference,
// because adding a hole can move the others in memory.
struct RegionRing {
    std::shared_ptr<ObjectWith<RegionData>> region;
    std::size_t index;

    const Ring& Read() const { return index == 0 ? region->Data().contour : region->Data().holes.at(index - 1); }
    Ring& Write() { return index == 0 ? region->Edit().contour : region->Edit().holes.at(index - 1); }
};

struct BodyRing {
    std::shared_ptr<ObjectWith<BodyData>> body;

    const Ring& Read() const { return body->Data().contour; }
    Ring& Write() { return body->Edit().contour; }
};

template <typename Store>
class PcbContour final : public IPCB_Contour {
public:
    explicit PcbContour(Store store) : store_(std::move(store)) {}

    int GetState_Count() const override {
        Fault::Strikes();
        return static_cast<int>(store_.Read().size());
    }
    void SetState_Count(int value) override {
        Fault::Strikes();
        store_.Write().resize(CheckedCount(value));
    }
    TCoord GetState_PointX(int index) const override { return PointAt(index).X; }
    TCoord GetState_PointY(int index) const override { return PointAt(index).Y; }
    void SetState_PointX(int index, TCoord value) override { Set(index, &TCoordPoint::X, value); }
    void SetState_PointY(int index, TCoord value) override { Set(index, &TCoordPoint::Y, value); }

private:
    // As a default argument, current() gives the place of the call, so Fault::Strikes is told of
    // the public getter and not of this helper.
    TCoordPoint PointAt(int index, std::source_location method = std::source_location::current()) const {
        Fault::Strikes(method);
        const Ring& ring = store_.Read();
        if (IsClosingIndex(index, ring.size())) {
            return ring.empty() ? TCoordPoint{} : ring.front();
        }
        return ring[index];
    }

    void Set(int index, TCoord TCoordPoint::*axis, TCoord value,
             std::source_location method = std::source_location::current()) {
        Fault::Strikes(method);
        // Write() comes before the index check, so write access is asked for even if the index
        // then throws or is the closing one.
        if (Ring& ring = store_.Write(); !IsClosingIndex(index, ring.size())) {
            ring[index].*axis = value;
        }
    }

    Store store_;
};

template <typename Store>
ContourPtr MakeContour(Store store) {
    return std::make_shared<PcbContour<Store>>(std::move(store));
}

Ring PointsOf(const ContourPtr& contour) {
    if (!contour) {
        throw EditorError("No contour was given");
    }
    Ring points(CheckedCount(contour->GetState_Count()));
    for (int i = 0; TCoordPoint & point : points) {
        point = {contour->GetState_PointX(i), contour->GetState_PointY(i)};
        ++i;
    }
    return points;
}

class RegionPolygon final : public IPCB_GeometricPolygon {
public:
    explicit RegionPolygon(std::shared_ptr<ObjectWith<RegionData>> region) : region_(std::move(region)) {}

    int GetState_Count() const override {
        const RegionData& region = region_->Data();
        // An empty contour still counts when there are holes, so that the holes keep their
        // indices: no contour points and 2 holes give 3.
        return region.contour.empty() && region.holes.empty() ? 0 : 1 + static_cast<int>(region.holes.size());
    }
    ContourPtr Contour(int index) const override { return ViewContour(region_, index); }
    bool IsHole(int index) const override { return index > 0; }

    /// A region has one outer contour, so another one replaces it.
    void AddContourIsHole(const ContourPtr& contour, bool isHole) override {
        Fault::Strikes();
        // Copied before Edit(), so a null contour throws with the region untouched, and a view of
        // this same region can be passed in.
        Ring points = PointsOf(contour);
        RegionData& region = region_->Edit();
        (isHole ? region.holes.emplace_back() : region.contour) = std::move(points);
    }

private:
    std::shared_ptr<ObjectWith<RegionData>> region_;
};

class FreePolygon final : public IPCB_GeometricPolygon {
public:
    int GetState_Count() const override { return contours_.Count(); }
    // The stored contour itself is handed out, so writing to it changes the polygon.
    ContourPtr Contour(int index) const override { return contours_[index].first; }
    bool IsHole(int index) const override { return contours_[index].second; }
    void AddContourIsHole(const ContourPtr& contour, bool isHole) override {
        contours_.Add({NewContour(PointsOf(contour)), isHole});
    }

private:
    List<std::pair<ContourPtr, bool>> contours_;
};

}  // namespace

std::size_t CheckedCount(int count) {
    if (count < 0) {
        ThrowIndexError(count);
    }
    return static_cast<std::size_t>(count);
}

TPolySegment SegmentAt(const Segments& segments, int index) {
    if (IsClosingIndex(index, segments.size())) {
        // Only vx and vy are repeated; the other fields keep their defaults, even if the first
        // segment is an arc.
        return segments.empty() ? TPolySegment{} : TPolySegment{.vx = segments.front().vx, .vy = segments.front().vy};
    }
    return segments[index];
}

void SetSegmentAt(Segments& segments, int index, const TPolySegment& segment) {
    if (!IsClosingIndex(index, segments.size())) {
        // For a kind other than an arc only vx and vy are kept, so arc values left in the caller's
        // segment are dropped.
        segments[index] = segment.Kind == ePolySegmentArc ? segment : TPolySegment{.vx = segment.vx, .vy = segment.vy};
    }
}

ContourPtr NewContour(Ring points) {
    return MakeContour(OwnRing{std::move(points)});
}

ContourPtr ViewContour(std::shared_ptr<ObjectWith<RegionData>> region, int index) {
    // Equality is allowed because index 0 is the contour: with 2 holes, 0 to 2 pass and 3 throws.
    if (CheckedCount(index) > region->Data().holes.size()) {
        ThrowIndexError(index);
    }
    return MakeContour(RegionRing{std::move(region), CheckedCount(index)});
}

ContourPtr ViewContour(std::shared_ptr<ObjectWith<BodyData>> body) {
    return MakeContour(BodyRing{std::move(body)});
}

GeometricPolygonPtr ViewPolygon(std::shared_ptr<ObjectWith<RegionData>> region) {
    return std::make_shared<RegionPolygon>(std::move(region));
}

GeometricPolygonPtr NewPolygon() {
    return std::make_shared<FreePolygon>();
}

}  // namespace quorvel::standin
