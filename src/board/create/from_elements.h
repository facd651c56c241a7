// One board object from one outline element, whose lengths are in the editor's unit. As with the plain creators,
// the result may be null, and no change bracket is opened.
#pragma once

#include <string>

#include "board/create/primitives.h"
#include "geometry/element/element.h"

namespace quorvel {

// What an element stands for. A clockwise arc gives the same arc counter-clockwise.
TrackProperties TrackFromElement(const TOutlineObject& line, TCoord width, TV7_Layer layer);
ArcProperties ArcFromElement(const TOutlineObject& arc, TCoord width, TV7_Layer layer);
FillProperties FillFromElement(const TOutlineObject& rectangle, TV7_Layer layer);

// At the element's own coordinates.
TrackPtr CreateTrackFromOutlineObject(const BoardPtr& board, const TOutlineObject& line, TCoord width, TV7_Layer layer);
ArcPtr CreateArcFromOutlineObject(const BoardPtr& board, const TOutlineObject& arc, TCoord width, TV7_Layer layer);
ArcPtr CreateCircleFromOutlineObject(const BoardPtr& board, const TOutlineObject& circle, TCoord width,
                                     TV7_Layer layer);
FillPtr CreateFillFromCentreAndSize(const BoardPtr& board, Point centre, double width, double height, double rotation,
                                    TV7_Layer layer);

// The element is relative to the component's location.
TrackPtr CreateComponentTrackFromOutlineObject(const ComponentPtr& component, const TOutlineObject& line, TCoord width,
                                               TV7_Layer layer);
ArcPtr CreateComponentArcFromOutlineObject(const ComponentPtr& component, const TOutlineObject& arc, TCoord width,
                                           TV7_Layer layer);
ArcPtr CreateComponentCircleFromOutlineObject(const ComponentPtr& component, const TOutlineObject& circle, TCoord width,
                                              TV7_Layer layer);

struct PadHoleOptions {
    THoleType type = eRoundHole;
    bool plated = false;
    std::string name;
};

/// A round pad that is all hole, of the element's radius. Its centre is always relative to the board's origin, as
/// the holes of an assembly are. A square hole or slot is turned by StartAngle; a slot is X1 long and Y1 across.
PadPtr CreatePadWithHoleFromOutlineObject(const BoardPtr& board, const TOutlineObject& element, TV7_Layer layer,
                                          const PadHoleOptions& options = {});

/// A line as a track, an arc or circle as an arc, a rectangle as a fill and a circular pad as a pad with a hole;
/// null for any other kind. A clockwise arc is reversed first, and stays so.
PrimitivePtr PlaceOutlineObjectOnBoard(const BoardPtr& board, TOutlineObject& element, TV7_Layer layer, TCoord width);

}  // namespace quorvel
