/*
 * Works out the rectangle and pixel size of a picture and writes the SVG around the drawing: the
 * opening, the grid and the rulers. FrameAround comes first, and its frame is handed to the other
 * functions, which keep no state and return text. The grid is in mils with y up and belongs inside
 * the group that BeginView opens; the labels are in pixels with y down and belong after that group
 * is closed. Grid and labels take their positions from the same list of offsets, so each number
 * stands at its line.
 */
#include "standin/view/view_grid.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "base/numbers.h"

namespace quorvel::standin {
namespace {

constexpr double kLongerSidePixels = 1200.0;
// Of the longer side, added at each of the four edges.
constexpr double kMarginShare = 0.03;
/// What an empty board shows, and the least that any does.
constexpr double kSmallestSide = 10.0 * kCoordsPerMil;
constexpr double kFewestGridSteps = 8.0;
constexpr std::string_view kGridLine = "#46464e";
constexpr std::string_view kOriginLine = "#6e6e78";
constexpr std::string_view kLabel = "#b4b4b4";

double ToMils(double length) {
    return RoundHalfEven(length) / kCoordsPerMil + 0.0;  // Not -0.
}

/// To a tenth of a pixel.
double ToPixels(double length, const ViewFrame& frame) {
    constexpr double kTenths = 10.0;
    return RoundHalfEven(length / frame.pixel * kTenths) / kTenths + 0.0;
}

/// In editor units.
double GridStep(const ViewFrame& frame) {
    const double longer = std::max(frame.right - frame.left, frame.top - frame.bottom);
    const double most = longer / kFewestGridSteps / kCoordsPerMil;
    // The lower bound of 1 keeps the logarithm from going negative, so the step is never less than
    // a mil.
    const double power = std::pow(10.0, std::floor(std::log10(std::max(most, 1.0))));
    for (const double factor : {5.0, 2.0, 1.0}) {
        if (factor * power <= most) {
            return factor * power * kCoordsPerMil;
        }
    }
    // Reached when even the factor 1 is too large, as in a frame less than 8 mils long.
    return power * kCoordsPerMil;
}

/// The lines' offsets from the origin from `low` to `high` along one axis.
std::vector<double> GridLines(const ViewFrame& frame, double low, double high, TCoord origin) {
    const double step = GridStep(frame);
    std::vector<double> offsets;
    // Counts in whole steps from the origin, not from the edge, so the line through the origin has
    // an offset of exactly zero, which GridPaths tests for. With low at 250, the origin at 100 and
    // a step of 100, k starts at 2 and the first line is at 300.
    for (double k = std::ceil((low - origin) / step); origin + k * step <= high; ++k) {
        offsets.push_back(k * step);
    }
    return offsets;
}

}  // namespace

ViewFrame FrameAround(double left, double bottom, double right, double top) {
    // The smallest side keeps this above zero, and with it the pixel, by which other functions
    // divide. A board of 1000 by 500 mils gets margins of 30, a frame of 1060 by 560 and a pixel
    // of 1060 / 1200, about 0.88 mils.
    const double longer = std::max({right - left, top - bottom, kSmallestSide});
    const double margin = longer * kMarginShare;
    const double width = std::max(right - left, kSmallestSide) + 2 * margin;
    const double height = std::max(top - bottom, kSmallestSide) + 2 * margin;
    return {.left = left - margin,
            .right = left - margin + width,
            .bottom = bottom - margin,
            .top = bottom - margin + height,
            .pixel = (longer + 2 * margin) / kLongerSidePixels};
}

// Widens the frame by the rulers' strips, turned from pixels into editor units. A frame of 1060 by
// 560 mils gives a picture of 1264 by 658 pixels.
std::string BeginView(const ViewFrame& frame, double belowPixels) {
    const double left = frame.left - kLeftRulerPixels * frame.pixel;
    const double width = frame.right - left;
    const double height = frame.top - frame.bottom + (kBottomRulerPixels + belowPixels) * frame.pixel;
    // The view box has y down, so its upper edge is the negated top. Width and height are rounded
    // to whole pixels, and without a kept aspect ratio the drawing still fills them. The group's
    // round caps and joins and its even-odd rule are inherited by what is drawn in it.
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0:.0f}\" height=\"{1:.0f}\" viewBox=\"{2} {3} {4} {5}\" "
        "preserveAspectRatio=\"none\">\n"
        "<rect x=\"{2}\" y=\"{3}\" width=\"{4}\" height=\"{5}\" fill=\"{6}\"/>\n"
        "<g transform=\"scale(1,-1)\" stroke-linecap=\"round\" stroke-linejoin=\"round\" fill-rule=\"evenodd\">\n",
        width / frame.pixel, height / frame.pixel, ToMils(left), ToMils(-frame.top), ToMils(width), ToMils(height),
        kViewBackground);
}

std::string GridPaths(const ViewFrame& frame, TCoordPoint origin) {
    fmt::memory_buffer text;
    // Two passes, so that the lines through the origin are painted over the others. If the origin
    // is outside the frame, the second path has no data.
    for (const bool throughOrigin : {false, true}) {
        fmt::format_to(fmt::appender(text), "<path id=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"{}\" d=\"",
                       throughOrigin ? "origin" : "grid", throughOrigin ? kOriginLine : kGridLine, ToMils(frame.pixel));
        for (const double x : GridLines(frame, frame.left, frame.right, origin.X)) {
            if ((x == 0.0) == throughOrigin) {
                fmt::format_to(fmt::appender(text), "M{} {}V{}", ToMils(origin.X + x), ToMils(frame.bottom),
                               ToMils(frame.top));
            }
        }
        for (const double y : GridLines(frame, frame.bottom, frame.top, origin.Y)) {
            if ((y == 0.0) == throughOrigin) {
                fmt::format_to(fmt::appender(text), "M{} {}H{}", ToMils(frame.left), ToMils(origin.Y + y),
                               ToMils(frame.right));
            }
        }
        fmt::format_to(fmt::appender(text), "\"/>\n");
    }
    return fmt::to_string(text);
}

std::string BeginPixelGroup(const ViewFrame& frame, std::string_view attributes) {
    // The scale is a pixel's size in mils: at 0.5, a label 12 pixels high covers 6 mils.
    return fmt::format("<g transform=\"scale({})\" {}>\n", frame.pixel / kCoordsPerMil, attributes);
}

std::string RulerLabels(const ViewFrame& frame, TCoordPoint origin) {
    fmt::memory_buffer text;
    // Takes editor units with y already negated, as this group has y down.
    const auto print = [&](double x, double y, std::string_view anchor, auto label) {
        fmt::format_to(fmt::appender(text), "<text x=\"{}\" y=\"{}\" text-anchor=\"{}\">{}</text>\n",
                       ToPixels(x, frame), ToPixels(y, frame), anchor, label);
    };
    fmt::format_to(fmt::appender(text), "{}",
                   BeginPixelGroup(frame, fmt::format("id=\"rulers\" fill=\"{}\" font-family=\"sans-serif\" "
                                                      "font-size=\"{}\"",
                                                      kLabel, kLabelPixels)));
    // The baseline is 18 pixels below the frame, within the strip of 24.
    const double belowFrame = -frame.bottom + (kBottomRulerPixels - kLabelPixels / 2) * frame.pixel;
    const double leftOfFrame = frame.left - kLabelPixels / 2 * frame.pixel;
    for (const double x : GridLines(frame, frame.left, frame.right, origin.X)) {
        print(origin.X + x, belowFrame, "middle", ToMils(x));
    }
    for (const double y : GridLines(frame, frame.bottom, frame.top, origin.Y)) {
        // Moved down by a third of the letters' size, 4 pixels, so that the number is centred on
        // its line and does not stand on it.
        print(leftOfFrame, -(origin.Y + y) + kLabelPixels / 3 * frame.pixel, "end", ToMils(y));
    }
    // The unit goes in the corner where the two rulers meet.
    print(leftOfFrame, belowFrame, "end", "mil");
    fmt::format_to(fmt::appender(text), "</g>\n");
    return fmt::to_string(text);
}

}  // namespace quorvel::standin
