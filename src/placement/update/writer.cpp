/*
 * Checks lists from the 3-D side before a writer changes the board, and tells which elements stand
 * for circles. Checking stops at the first element that does not fit, even across several lists,
 * so a refusal adds one error line and not one per fault.
 */
#include "placement/update/writer.h"

#include <cmath>
#include <limits>

namespace quorvel {
namespace {

/// Leaves room for a width or a radius around the point.
constexpr double kLargestCoordinate = std::numeric_limits<TCoord>::max() / 2.0;

bool Holds(double value) {
    return std::isfinite(value) && std::abs(value) <= kLargestCoordinate;
}

// The offset moves the points but not the radius, and angles need only be finite. The element's
// kind plays no part: a line with a radius that is not a number is refused too.
bool ElementFits(const TOutlineObject& element, Point offset) {
    return Holds(element.X1 + offset.x) && Holds(element.Y1 + offset.y) && Holds(element.X2 + offset.x) &&
           Holds(element.Y2 + offset.y) && Holds(element.xc + offset.x) && Holds(element.yc + offset.y) &&
           Holds(element.Rad) && std::isfinite(element.StartAngle) && std::isfinite(element.EndAngle);
}

}  // namespace

bool CheckListCoordinates(const BoardWriter& writer, const TBoardOutlineObjectList& list, Point offset,
                          std::string_view what) {
    for (const TOutlineObject& element : list) {
        if (!ElementFits(element, offset)) {
            writer.reports.FErrorReportList.Add(std::string(what) +
                                                " not written: a coordinate is not finite or out of range");
            return false;
        }
    }
    return true;
}

bool CheckShapeCoordinates(const BoardWriter& writer, const TShapeList& lists, Point offset, std::string_view what) {
    for (const TBoardOutlineObjectList& list : lists) {
        if (!CheckListCoordinates(writer, list, offset, what)) {
            return false;
        }
    }
    return true;
}

bool IsFullCircleArc(const TOutlineObject& element) {
    // Compared exactly, so an arc from 90 to 450 degrees is not taken for a circle although it
    // goes all the way round.
    return element.Element == etArc && element.StartAngle == 0.0 && element.EndAngle == 360.0;
}

bool IsCircleElement(const TOutlineObject& element) {
    return element.Element == etCircle || element.Element == etCircularPad || IsFullCircleArc(element);
}

}  // namespace quorvel
