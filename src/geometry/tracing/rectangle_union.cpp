#include "geometry/tracing/rectangle_union.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace quorvel {
namespace {

/// A vertex of a boundary, which runs with the covered area on its left.
struct Corner {
    Point point;
    int next = kNotFound;
};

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
            ++upper;
        } else {
            (upper++)->lowerCorner = (lower++)->lowerCorner;
        }
    }
}

/// The corners of all boundaries, from the bottom up and from left to right.
std::vector<Corner> SweepCorners(std::vector<Box> boxes) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    const auto lowerLeft = [](const Box& box) { return std::pair(box.yl, box.xl); };
    if (!std::ranges::is_sorted(boxes, {}, lowerLeft)) {
        std::ranges::sort(boxes, {}, lowerLeft);
    }
    std::vector<Corner> corners;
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

struct RingNumbers {
    std::vector<int> ringOfCorner;
    std::vector<int> cornerCounts;
};

/// Rings are numbered in the order of their first corners.
RingNumbers NumberRings(const std::vector<Corner>& corners) {
    RingNumbers numbers{.ringOfCorner = std::vector<int>(corners.size(), kNotFound)};
    for (int first = 0; first < std::ssize(corners); ++first) {
        int count = 0;
        for (int at = first; numbers.ringOfCorner[at] == kNotFound; at = corners[at].next) {
            numbers.ringOfCorner[at] = static_cast<int>(numbers.cornerCounts.size());
            ++count;
        }
        if (count > 0) {
            numbers.cornerCounts.push_back(count);
        }
    }
    return numbers;
}

/// Cuts each ring in two wherever it passes a point twice. A ring touches itself only across uncovered area, so the
/// places of its cuts never interleave and one numbering serves for all of them.
void SplitWhereRingsTouchThemselves(std::vector<Corner>& corners) {
    const std::vector<int> ringOf = NumberRings(corners).ringOfCorner;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        if (corners[i].point == corners[i - 1].point && ringOf[i] == ringOf[i - 1]) {
            std::swap(corners[i].next, corners[i - 1].next);
        }
    }
}

}  // namespace

TShapeList TraceRectangleUnion(std::vector<Box> boxes) {
    std::vector<Corner> corners = SweepCorners(std::move(boxes));
    SplitWhereRingsTouchThemselves(corners);
    const RingNumbers numbers = NumberRings(corners);

    TShapeList rings;
    rings.Reserve(static_cast<int>(numbers.cornerCounts.size()));
    for (int first = 0; first < std::ssize(corners); ++first) {
        if (numbers.ringOfCorner[first] == rings.Count()) {
            const int count = numbers.cornerCounts[rings.size()];
            TBoardOutlineObjectList& ring = rings[rings.Add({})];
            ring.Reserve(count);
            for (int at = first; ring.Count() < count; at = corners[at].next) {
                ring.AddLine(corners[at].point, corners[corners[at].next].point);
            }
        }
    }
    return rings;
}

}  // namespace quorvel
