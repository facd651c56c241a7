/*
 * Builds rectangles, octagons, pad shapes and texts as elements and appends them to the caller's
 * list. Straight-sided shapes are worked out as corner points and go through AddTurnedPolygon,
 * while shapes with arcs come from RectangleWithCorners or Stadium. A shape that needs turning is
 * finished in a list of its own first, so the turn can't touch elements the caller already has.
 * The bounding rectangle functions measure a list and then add to it or replace its elements.
 */
#include "geometry/shapes/adders.h"

#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "base/text/number_text.h"
#include "base/text/string_list.h"
#include "geometry/list/list_measures.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"
#include "geometry/shapes/pad_outlines.h"
#include "geometry/text/text_codes.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

void AddTurnedPolygon(TBoardOutlineObjectList& list, std::span<const Point> corners, double degrees, Point pivot) {
    TBoardOutlineObjectList polygon;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        polygon.AddLine(corners[i], corners[(i + 1) % corners.size()]);
    }
    // Even a turn by 0 would round the corners' coordinates.
    if (degrees != 0.0) {
        RotateAroundPoint(polygon, degrees, pivot);
    }
    MoveObjectsFromList(list, polygon);
}

}  // namespace

void AddRectangleAsLines(TBoardOutlineObjectList& list, const Box& box, double degrees) {
    const std::array<Point, 4> corners{{box.Low(), {box.xh, box.yl}, box.High(), {box.xl, box.yh}}};
    AddTurnedPolygon(list, corners, degrees, box.Centre());
}

void AddRectangle(TBoardOutlineObjectList& list, double length, double width) {
    AddRectangleAsLines(list, {0.0, 0.0, length, width});
}

int AddBoundingRectangle(TBoardOutlineObjectList& list, const Box& box) {
    return list.Add({etRectangle, box.Low(), box.High()});
}

void AddFromBoundingRectangle(TBoardOutlineObjectList& list, const TBoardOutlineObjectList& source) {
    AddBoundingRectangle(list, GetBoundingRectangle(source));
    AddListProperties(list, source);
}

void MakeBoundingRectangle(TBoardOutlineObjectList& list) {
    // The box has to be measured before Clear, which removes the elements it is measured from.
    const Box box = GetBoundingRectangle(list);
    list.Clear();
    AddBoundingRectangle(list, box);
}

void ListToBoundingRectangle(TBoardOutlineObjectList& list) {
    const Box box = GetBoundingRectangle(list);
    list.Clear();
    AddRectangleAsLines(list, box);
}

void OutlineFromLists(TBoardOutlineObjectList& list, const TShapeList& lists) {
    if (const std::optional<Box> box = GetBoundingRect(lists)) {
        AddRectangleAsLines(list, *box);
    }
}

void AddRoundedRectangle(TBoardOutlineObjectList& list, Point centre, double xSize, double ySize, double degrees,
                         double cornerRadiusPercent, bool top) {
    constexpr double kPercent = 100.0;
    if (xSize == 0.0 || ySize == 0.0) {
        return;
    }
    // From here on xSize is the long side, so half.y is half the short side, which the radius is a
    // percentage of. The extra quarter turn keeps the shape as asked: 2 by 6 at 0 degrees becomes
    // 6 by 2 at 90.
    if (xSize < ySize) {
        std::swap(xSize, ySize);
        degrees += kQuarterTurn;
    }
    const Point half{xSize / 2, ySize / 2};
    // For a pad of 6 by 2, half.y is 1, so 50 percent gives a radius of 0.5 and 100 percent makes
    // the short sides full half circles.
    const double radius = half.y * cornerRadiusPercent / kPercent;
    // Without a radius there are no corner arcs to build, so plain lines are used, and `top` plays
    // no part.
    if (radius == 0.0) {
        AddRectangleAsLines(list, {centre.x + half.x, centre.y + half.y, centre.x - half.x, centre.y - half.y},
                            degrees);
        return;
    }

    // The shape is built unturned about its final centre, which then serves as the pivot for
    // either side of the board.
    TBoardOutlineObjectList shape =
        RectangleWithCorners(centre, half, radius, CornerStyle::kRounded, RectangleSide::kRight);
    if (top) {
        RotateAroundPoint(shape, degrees, centre);
    } else {
        TransformFromBottomForVudedoAscii(shape, -degrees, centre);
    }
    MoveObjectsFromList(list, shape);
}

void AddOctagon(TBoardOutlineObjectList& list, Point centre, double xSize, double ySize, double degrees) {
    if (xSize == 0.0 || ySize == 0.0) {
        return;
    }
    const double half = xSize / 2;
    // Only the cut depends on ySize. With xSize 4 and ySize 2, half is 2 and cut is 0.5, so the
    // upright sides run from -0.5 to 0.5 while the shape is still 4 high.
    const double cut = ySize / 4;
    std::array<Point, 8> corners{{{half, -cut},
                                  {half, cut},
                                  {cut, half},
                                  {-cut, half},
                                  {-half, cut},
                                  {-half, -cut},
                                  {-cut, -half},
                                  {cut, -half}}};
    // The corners are offsets from (0, 0) and must be moved to the centre before the turn, which
    // pivots there.
    for (Point& corner : corners) {
        corner = centre + corner;
    }
    AddTurnedPolygon(list, corners, degrees, centre);
}

void AddPadsPadShape(TBoardOutlineObjectList& list, Point centre, double width, double length, double cornerRadius) {
    if (cornerRadius != 0.0) {
        const CornerStyle corners = cornerRadius > 0.0 ? CornerStyle::kRounded : CornerStyle::kChamfered;
        // The sign of the radius has done its work in choosing the corner style, so only its size
        // is passed on.
        list.Append(RectangleWithCorners(centre, {length / 2, width / 2}, std::abs(cornerRadius), corners,
                                         RectangleSide::kTop));
    }
}

void AddPadsOvalShape(TBoardOutlineObjectList& list, Point centre, double width, double length) {
    const double radius = width / 2;
    // The half circles are centred one radius in from the ends, so that the whole shape measures
    // `length`. For length 6 and width 2 the centres lie 2 from the middle and the arcs reach out
    // to 3.
    const Point toEnd{length / 2 - radius, 0.0};
    list.Append(Stadium(centre - toEnd, centre + toEnd, radius));
}

void AddTextToList(const TBoardOutlineObjectList& list, TBoardOutlineObjectList& texts) {
    // `list` and `texts` must be different lists, as the loop reads one while the other grows.
    for (const TOutlineObject& element : list) {
        if (element.Element == etText) {
            texts.AddFromRecord(element);
        }
    }
}

int AddTextObjectToListAsIdfSketchText(TBoardOutlineObjectList& list, TOutlineObject& text) {
    TOutlineObject sketch(etText, {}, {}, text.Centre(), text.StartAngle);
    AddProperties(sketch, text);
    // The default is written into the caller's `text`, which is why it is not const, and it has to
    // be set before Join reads the font name.
    if (text.FontName.empty()) {
        text.FontName = "Arial";
    }
    // This comes after AddProperties, so the joined string stands whatever that call sets. A
    // rotation of 90 is written as 90.00.
    sketch.Comment = Join({text.Comment.str(), "RefDes", text.FontName.str(), FormatFloat("0.00", text.StartAngle),
                           text.LayerName.str(), BuildSketchTextJustificationStr(text)},
                          "|");
    return list.Add(std::move(sketch));
}

}  // namespace quorvel
