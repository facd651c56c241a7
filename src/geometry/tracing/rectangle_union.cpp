#include "geometry/tracing/rectangle_union.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "geometry/vector_math.h"

namespace quorvel {
namespace {

using Corner = RectangleUnion::Corner;

/// The left or right end of a covered span of one row.
struct Side {
    double x = 0.0;
    bool isLeft = false;
    int lowerCorner = kNotFound;  ///< Where this vertical edge began.

    /// Where two spans meet diagonally, the one that ends comes first, so each keeps a corner of its own.
    bool Precedes(const Side& other) const { return std::pair(x, isLeft) < std::pair(other.x, other.isLeft); }
};

/// `boxes` are ordered by their left edges.
void FindSides(const std::vector<Box>& boxes, std::vector<Side>& sides) {
    sides.clear();
    for (const Box& box : boxes) {
        if (sides.empty() || box.xl > sides.back().x) {
            sides.push_back({.x = box.xl, .isLeft = true});
            sides.push_back({.x = box.xh, .isLeft = false});
        } else {
            sides.back().x = std::max(sides.back().x, box.xh);
        }
    }
}

/// Adds the corners at the height where two rows meet: one wherever a side is in only one of them.
void JoinRows(const std::vector<Side>& below, std::vector<Side>& above, double y, std::vector<Corner>& corners) {
    // From left to right the corners pair up as the two ends of a horizontal edge.
    const auto addCorner = [&](double x, bool leavesHorizontally) {
        const int corner = static_cast<int>(corners.size());
        corners.push_back({.point = {x, y}, .next = leavesHorizontally ? corner ^ 1 : kNotFound});
        return corner;
    };
    auto lower = below.begin();
    auto upper = above.begin();
    while (lower != below.end() || upper != above.end()) {
        if (upper == above.end() || (lower != below.end() && lower->Precedes(*upper))) {
            const int top = addCorner(lower->x, !lower->isLeft);
            if (lower->isLeft) {
                corners[top].next = lower->lowerCorner;
            } else {
                corners[lower->lowerCorner].next = top;
            }
            ++lower;
        } else if (lower == below.end() || upper->Precedes(*lower)) {
            upper->lowerCorner = addCorner(upper->x, upper->isLeft);
            if (!upper->isLeft) {
                corners.back().opposite = std::prev(upper)->lowerCorner;
            }
            ++upper;
        } else {
            (upper++)->lowerCorner = (lower++)->lowerCorner;
        }
    }
}

/// The corners of all boundaries, from the bottom up and from left to right.
std::vector<Corner> SweepCorners(std::vector<Box> boxes) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    constexpr std::size_t kCornersPerBox = 4;
    const auto lowerLeft = [](const Box& box) { return std::pair(box.yl, box.xl); };
    if (!std::ranges::is_sorted(boxes, {}, lowerLeft)) {
        std::ranges::sort(boxes, {}, lowerLeft);
    }
    std::vector<Corner> corners;
    corners.reserve(kCornersPerBox * boxes.size());
    std::vector<Box> row;
    std::vector<Side> below;
    std::vector<Side> above;
    auto waiting = boxes.begin();
    while (waiting != boxes.end() || !row.empty()) {
        double y = waiting == boxes.end() ? kNever : waiting->yl;
        for (const Box& box : row) {
            y = std::min(y, box.yh);
        }
        std::erase_if(row, [y](const Box& box) { return box.yh == y; });
        const auto continuing = std::ssize(row);
        for (; waiting != boxes.end() && waiting->yl == y; ++waiting) {
            row.push_back(*waiting);
        }
        std::ranges::inplace_merge(row, row.begin() + continuing, {}, &Box::xl);
        FindSides(row, above);
        JoinRows(below, above, y, corners);
        std::swap(below, above);
    }
    return corners;
}

}  // namespace

RectangleUnion::RectangleUnion(std::vector<Box> boxes) : corners_(SweepCorners(std::move(boxes))) {
    // Each ring is cut in two wherever it passes a point twice. It touches itself only across uncovered area, so the
    // places of its cuts never interleave and one numbering serves for all of them.
    std::vector<int> ringOf = FindRings();
    for (std::size_t i = 1; i < corners_.size(); ++i) {
        if (corners_[i].point == corners_[i - 1].point && ringOf[i] == ringOf[i - 1]) {
            std::swap(corners_[i], corners_[i - 1]);
        }
    }
    ringOf = FindRings();

    // Only a hole rises from its first corner. Across the covered area lies an earlier ring of the same piece.
    for (int ring = 0; ring < RingCount(); ++ring) {
        const int opposite = corners_[rings_[ring].firstCorner].opposite;
        rings_[ring].outer = opposite == kNotFound ? ring : rings_[ringOf[opposite]].outer;
    }
}

std::vector<int> RectangleUnion::FindRings() {
    rings_.Clear();
    std::vector<int> ringOf(corners_.size(), kNotFound);
    for (int first = 0; first < std::ssize(corners_); ++first) {
        RingInfo ring{.firstCorner = first};
        const Point origin = corners_[first].point;
        for (int at = first; ringOf[at] == kNotFound; at = corners_[at].next) {
            ringOf[at] = RingCount();
            ++ring.cornerCount;
            ring.area += CrossProduct(corners_[at].point - origin, corners_[corners_[at].next].point - origin) / 2.0;
        }
        if (ring.cornerCount > 0) {
            rings_.Add(ring);
        }
    }
    return ringOf;
}

TBoardOutlineObjectList RectangleUnion::LinesOf(int ring) const {
    const RingInfo& info = rings_[ring];
    TBoardOutlineObjectList lines;
    lines.Reserve(info.cornerCount);
    for (int at = info.firstCorner; lines.Count() < info.cornerCount; at = corners_[at].next) {
        lines.AddLine(corners_[at].point, corners_[corners_[at].next].point);
    }
    return lines;
}

}  // namespace quorvel
