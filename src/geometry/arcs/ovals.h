// Ovals (two parallel sides joined by half circles): recognising and building them. Angles are degrees.
#pragma once

#include <optional>
#include <utility>

#include "geometry/list/outline_list.h"
#include "geometry/report_sink.h"

namespace quorvel {

/// The indexes of the first two lines that share a perpendicular bisector, as the sides of an oval do; `tolerance`
/// serves its gradient and its intercept. Nothing unless the list holds exactly `elementCount` elements.
/// A vertical bisector has no intercept, so any two horizontal lines qualify.
std::optional<std::pair<int, int>> IsOvalShapeTest(const TBoardOutlineObjectList& list, double tolerance,
                                                   int elementCount);

/// Rebuilds a stroked oval of at least eight lines as line, arc, line, arc. False for another shape, which may then
/// start at its longest line.
bool IsOvalShapeTestExt(TBoardOutlineObjectList& ring, double tolerance);

/// Replaces a top-side list by the oval whose sides are these two lines. False, with nothing changed, otherwise.
bool OvalShapeLinesToArcs(TBoardOutlineObjectList& list, int lineIndex1, int lineIndex2, double tolerance);

/// Appends a counter-clockwise oval whose sides are `straightLength` long and lie along x before it is turned.
void CreateOvalShape(TBoardOutlineObjectList& list, Point centre, double straightLength, double width, double rotation);

/// Appends the oval of a pad of this overall size, placed for the list's side; nothing when a size is 0.
void AddVudedoOvalShape(TBoardOutlineObjectList& list, Point centre, double xSize, double ySize, double rotation);

/// Appends the half circle p1 to p5 about p6, the line to p4, the half circle to p2 about p3 and the line to p1.
void AddOvalShape(TBoardOutlineObjectList& list, Point p1, Point p2, Point p3, Point p4, Point p5, Point p6,
                  double tolerance);

bool ContainsSlots(const TBoardOutlineObjectList& list);

/// Appends an oval for each `etSlot` of `source`: WidthOrHeight long overall, of radius Rad, turned by StartAngle.
void AddSlotsFromListAsShapes(TBoardOutlineObjectList& list, const TBoardOutlineObjectList& source);

/// A ring about a pad, cut into segments by its spokes.
struct RoundThermal {
    Point centre;
    int spokeOrientation = 0;  ///< Of the first spoke, clockwise from the x axis.
    double padRadius = 0.0;
    double outerRadius = 0.0;
    double spokeWidth = 0.0;
    int spokeCount = 0;
};

/// Appends each segment as a closed chain of two lines and two arcs. Unless there are 2 or 4 spokes that leave room
/// for segments, it shows a message and appends nothing.
void AddPadsRoundThermalShape(TBoardOutlineObjectList& list, const RoundThermal& thermal, ReportSink& sink);

}  // namespace quorvel
