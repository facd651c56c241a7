// Lengths, line equations, directions and boxes of one element.
#pragma once

#include <array>
#include <optional>

#include "geometry/element/element.h"

namespace quorvel {

/// What CalcGradient gives for a vertical line.
inline constexpr double kVerticalGradient = 999999.0;

/// y = m x + c. A vertical line has none: it is reported with m = kVerticalGradient and c = 0.
struct LineEquation {
    double m = 0.0;
    double c = 0.0;

    bool IsVertical() const { return m == kVerticalGradient; }
};

/// -1 for an element that is not a line.
double CalcLineLength(const TOutlineObject& element);

// These read the two ends of an element of any kind.
double ChordLength(const TOutlineObject& element);
Point CalcCenterPointOfLine(const TOutlineObject& element);
/// A difference of up to 1e-6 in x or y counts as none.
double CalcGradient(const TOutlineObject& element);
LineEquation CalcEquationOfLine(const TOutlineObject& element);

/// The line turned by a right angle about `point`. Nothing for an element that is not a line.
std::optional<LineEquation> CalcEquationOfLineAtRightAngleThroughPoint(const TOutlineObject& element, Point point);
std::optional<LineEquation> CalcEquationOfBisector(const TOutlineObject& element);

/// 1 to 4, counter-clockwise, for the end seen from the start. The positive axes and a line without length belong
/// to 1, the negative axes to 3.
int GetQuadrantOfLine(const TOutlineObject& element);

/// The direction of `point` from `centre` in degrees, from 0 up to 360: the source of every arc's angles.
/// Within `tolerance` of an axis through the centre it is exactly 0, 90, 180 or 270. The centre itself gives -1,
/// except at the origin, where it gives 0.
double CalculateAngle(Point point, Point centre, double tolerance);
double CalculateAngleExt(Point point, Point centre, double tolerance);

/// CalculateAngle of the end seen from the start.
double CalculateAngleOfLine(const TOutlineObject& element);
double CalculateAngleOfLineExt(const TOutlineObject& element, double tolerance);

bool IsVerticleLine(const TOutlineObject& element, double tolerance);
/// True for a vertical line that is one traced pixel long.
bool IsQuorvelVerticlePixelLine(const TOutlineObject& element, double pixelSize, double tolerance);

/// (X1, Y1), (X2, Y1), (X2, Y2) and (X1, Y2), turned about the centre by StartAngle.
std::array<Point, 4> GetRectangleVertices(const TOutlineObject& element);

/// A line's and a circle-like element's box allows for half its width all round; a rectangle's is its stored
/// corners. An arc's is an estimate: the box of the band that reaches Rad to the right of its chord and
/// WidthOrHeight to the left. Other kinds have none.
std::optional<Box> GetElementBoundingRectangle(const TOutlineObject& element);

}  // namespace quorvel
