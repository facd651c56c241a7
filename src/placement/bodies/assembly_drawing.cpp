/*
 * Merges a part's like bodies and builds its assembly drawing with a designator text sized to the
 * outline. Both drawing functions work on a copy, measure its bounding box before the text joins
 * it, fit the text to that box and append the result to the caller's list. The pads variant also
 * mirrors, turns and moves the copy to the part's place on the board, whereas the Cadence variant
 * leaves the coordinates alone.
 */
#include "placement/bodies/assembly_drawing.h"

#include <cmath>
#include <stdexcept>

#include "geometry/assembly/shapes.h"
#include "geometry/grouping/by_attribute.h"
#include "geometry/list/list_arc_data.h"
#include "geometry/list/list_measures.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"
#include "geometry/text/text_sizes.h"

namespace quorvel {
namespace {

constexpr double kExtentFactor = 0.6;
constexpr double kAlongLongSide = 90.0;
constexpr char kDefaultFont[] = "Arial";

/// The template with the designator, centred at `centre`, level.
TOutlineObject DesignatorText(const TIdfPartPlacementObject& record, Point centre) {
    TOutlineObject text = record.DesText;
    text.Comment = record.Des;
    text.StartAngle = 0.0;
    text.SetCentre(centre);
    return text;
}

/// Turns the text along the longer side of `box` and sizes it to fit.
void FitText(TOutlineObject& text, const Box& box, DesignatorTextSizes sizes, const TextMeasure& measure) {
    const double w = std::abs(box.xh - box.xl);
    const double h = std::abs(box.yh - box.yl);
    // The shorter side becomes the room across the text and the longer one the room along it. A
    // square box keeps the text level.
    if (h > w) {
        text.StartAngle = kAlongLongSide;
        text.TextHeight = ChooseDesignatorTextHeight(text, sizes, w, h, measure);
    } else {
        text.TextHeight = ChooseDesignatorTextHeight(text, sizes, h, w, measure);
    }
}

}  // namespace

void GroupBodies(TIdfPartPlacementObject& record) {
    if (record.Bodies.Count() < 2) {
        return;
    }
    GroupBodies(record.Bodies);
    for (TBoardOutlineObjectList& body : record.Bodies) {
        // Runs after the merge, so that elements which came from different bodies are assembled
        // together. The body is both source and target.
        MakeListWithTolerance(body, body, 0.0, 0.0);
    }
}

double ChooseDesignatorTextHeight(const TOutlineObject& text, DesignatorTextSizes sizes, double across, double along,
                                  const TextMeasure& measure) {
    const auto lineLength = [&](double height) {
        return CalcTextLineLength(text, height, measure.fonts, measure.sink);
    };
    if (sizes.large <= across) {
        // The fallback to the small size is not measured again, so its line may still be longer
        // than the outline.
        return lineLength(sizes.large) > along ? sizes.small : sizes.large;
    }
    // With small 60 and minimum 30, 80 across gives 60, while 55 across gives 0.6 * 55 = 33. An
    // extent of exactly 60 does not count as room for the small size and gives 36. If the line at
    // the chosen size is too long, the result is 30.
    const double chosen = sizes.small < across ? sizes.small : std::max(sizes.minimum, kExtentFactor * across);
    return lineLength(chosen) > along ? sizes.minimum : chosen;
}

void AddPadsAssemblyDrawingElements(const TIdfPartPlacementObject& record, const TBoardOutlineObjectList& drawing,
                                    DesignatorTextSizes sizes, TBoardOutlineObjectList& list, double scaleFactor,
                                    const TextMeasure& measure) {
    // Tested before the empty drawing, so a bad factor throws even when there is nothing to draw.
    if (scaleFactor == 0.0 || !std::isfinite(scaleFactor)) {
        throw std::invalid_argument("The assembly drawing needs a scale factor that is finite and not 0");
    }
    if (drawing.empty()) {
        return;
    }
    const Point centroid = GetCentroid(drawing);
    TBoardOutlineObjectList working = drawing;
    double angle = record.Rotation;
    if (!record.Top) {
        angle = -record.Rotation;
        Mirror(working, {.aroundX = true, .aroundY = false, .reverseArcs = false});
    }
    // This asks for the drawing's own side flag, which is independent of the part's side tested
    // above.
    if (!working.fTop) {
        ReverseArcs(working);
    }
    RotateAroundPoint(working, angle, {0.0, 0.0});
    // Measured after the turn, so width and height are those seen on the board, and before the
    // text is added, so the text can't enlarge the box it must fit. The later move changes neither
    // side.
    const Box box = GetBoundingRectangle(working);
    working.Add(DesignatorText(record, centroid));
    // The record's position is brought into the drawing's unit: X = 2540 with a factor of 2.54
    // moves the drawing by 1000.
    AddOffsetToList(working, {record.X / scaleFactor, record.Y / scaleFactor});
    // The designator was added last. The reference stays valid because nothing more is added to
    // working.
    TOutlineObject& text = working.Last();
    text.SetCentre(GetCentroid(working));
    text.TextHeight = sizes.large;
    FitText(text, box, sizes, measure);
    AddDataFromList(list, working);
}

void AddCadenceAssemblyDrawingElements(const TIdfPartPlacementObject& record, const TBoardOutlineObjectList& drawing,
                                       DesignatorTextSizes sizes, TBoardOutlineObjectList& list,
                                       const TextMeasure& measure) {
    const Point centroid = GetCentroid(drawing);
    TBoardOutlineObjectList working = drawing;
    const Box box = GetBoundingRectangle(working);
    TOutlineObject text = DesignatorText(record, centroid);
    text.TextHeight = sizes.large;
    // The font is settled before FitText, because the line length is measured from this text.
    if (text.FontName.empty()) {
        text.FontName = kDefaultFont;
    }
    FitText(text, box, sizes, measure);
    text.TextWidthFactor = 1.0;
    working.Add(std::move(text));
    MoveObjectsFromList(list, working);
}

}  // namespace quorvel
