// Board elements (tracks, pads, pours, planes, text) into united shapes, in editor units. What `shapes` holds before
// a call takes part in the operation unless the contract says that it appends.
#pragma once

#include <string_view>

#include "geometry/list/outline_list.h"
#include "geometry/report_sink.h"

namespace quorvel {

// Values of `fAttributeName` that mark a list as a finished shape, which is not to be united with others.
inline constexpr std::string_view kPolygonShapeId = "VudedoPolygonShapeId";
inline constexpr std::string_view kTrueTypeFontShapeId = "VudedoTrueTypeFontShapeId";
inline constexpr std::string_view kSketchTextId = "VudedoSketchTextId";
inline constexpr std::string_view kStrokeFontShapeId = "VudedoStrokeFontShapeId";
inline constexpr std::string_view kRegionWithHoleId = "RegionWithHoleId";

/// Lines up to this length are deleted from united shapes.
inline constexpr double kShortestUnitedLine = 100.0;

/// Unites the outlines of all the elements into `shapes`. True also for no elements.
bool ElementsToShapes(const TBoardOutlineObjectList& elements, TShapeList& shapes, ReportSink& sink);

/// Unites into `shapes` the outline of each list of one element and each longer list, stroked. Finished shapes follow
/// as they are: polygons, TrueType text, sketch text, stroke text, teardrops, regions with holes. Only empty lists
/// and elements without an outline stay in `lists`. When the union fails the outlines stay apart; an exception in it is
/// reported. True when `lists` was empty or `shapes` is not.
bool ElementsToShapesExt(TShapeList& lists, TShapeList& shapes, ReportSink& sink);

/// `lists` is a pour's outline and its pieces. `shapes` becomes the outline, with the properties of a new list, and
/// the union of the pieces. True also for no lists.
bool ProcessPolygons(TShapeList lists, TShapeList& shapes, ReportSink& sink);

/// `lists` is a plane's outline, of lines only, and its clearances. `shapes` becomes the plane without them, with
/// arcs fitted; on failure it receives the lists. True also for no lists.
bool ProcessSplitPlanes(TShapeList lists, TShapeList& shapes, ReportSink& sink);

/// Appends the part of the elements' union that lies inside the outline. Elements that cannot be stroked to lines
/// are left out; such an outline gives false.
bool ProcessRigidFlexPcbElements(const TBoardOutlineObjectList& boardOutline, const TShapeList& elements,
                                 TShapeList& shapes, ReportSink& sink);

/// Checks that the glyph contours of a TrueType text can be clipped against each other, which leaves one empty list
/// in `shapes` for each boundary found, and then appends the closed contours. True also for no elements.
bool ProcessTtTextElement(const TBoardOutlineObjectList& contours, TShapeList& shapes, ReportSink& sink);

/// A diagnostic: true when a polygon's outline, the first list, can be intersected with its pieces.
bool ConsolidatePolygon(TShapeList polygonLists, ReportSink& sink);

}  // namespace quorvel
