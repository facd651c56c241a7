// The grid of the stand-in's view, and the rulers that label it in mils from the board's origin.
#pragma once

#include <string>

#include "host/pcb/types.h"

namespace quorvel::standin {

/// Room for the rulers to the left of the drawing and below it, in pixels of the picture.
inline constexpr double kLeftRulerPixels = 64.0;
inline constexpr double kBottomRulerPixels = 24.0;

/// Where the board is drawn, without the rulers, in editor units with y up; and the size of a pixel of the picture.
struct ViewFrame {
    double left = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double top = 0.0;
    double pixel = 1.0;
};

/// Two SVG paths in mils with y up, the lines through the origin apart: a line every 1, 2 or 5 times a power of ten
/// mils, at least eight along the longer side.
std::string GridPaths(const ViewFrame& frame, TCoordPoint origin);

/// SVG text in mils with y down, as the picture itself has it: each line's distance from the origin, x below the
/// drawing and y to its left.
std::string RulerLabels(const ViewFrame& frame, TCoordPoint origin);

}  // namespace quorvel::standin
