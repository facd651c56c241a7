// The frame of the stand-in's views, their grid, and the rulers that label it in mils from the board's origin.
#pragma once

#include <string>
#include <string_view>

#include "host/pcb/types.h"

namespace quorvel::standin {

/// Room for the rulers to the left of the drawing and below it, in pixels of the picture.
inline constexpr double kLeftRulerPixels = 64.0;
inline constexpr double kBottomRulerPixels = 24.0;
/// Behind the drawing and the rulers.
inline constexpr std::string_view kViewBackground = "#28282c";
/// The size of the rulers' labels, in pixels of the picture.
inline constexpr double kLabelPixels = 12.0;

/// Where the board is drawn, without the rulers, in editor units with y up; and the size of a pixel of the picture.
struct ViewFrame {
    double left = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double top = 0.0;
    double pixel = 1.0;
};

/// The frame of a drawing of these bounds, in editor units with y up, with a small margin and its longer side 1200
/// pixels long. A side shorter than 10 mils grows to 10 mils, up and to the right, so that an empty board shows its
/// origin in the lower left corner.
ViewFrame FrameAround(double left, double bottom, double right, double top);

/// Opens the picture: its size with the rulers and `belowPixels` more below them, its background, and a group in
/// which one unit is a mil and y is up. The caller closes the group ("</g>") before the rulers.
std::string BeginView(const ViewFrame& frame, double belowPixels = 0.0);

/// Two SVG paths in mils with y up, the lines through the origin apart: a line every 1, 2 or 5 times a power of ten
/// mils, at least eight along the longer side.
std::string GridPaths(const ViewFrame& frame, TCoordPoint origin);

/// SVG text: each line's distance from the origin in mils, x below the drawing and y to its left. The labels are
/// placed in pixels of the picture, in a group scaled to mils with y down, so that a tiny drawing still gets
/// letters of a size that a viewer renders.
std::string RulerLabels(const ViewFrame& frame, TCoordPoint origin);

/// Opens a group in which one unit is a pixel of the picture and y is down: the editor's (x, y) is there at
/// (x / frame.pixel, -y / frame.pixel). The caller closes it.
std::string BeginPixelGroup(const ViewFrame& frame, std::string_view attributes);

}  // namespace quorvel::standin
