// Rectangles, pad shapes and texts appended to a list. Chains run counter-clockwise; angles are degrees.
#pragma once

#include "geometry/list/outline_list.h"

namespace quorvel {

/// Four lines from the low corner, turned about the centre.
void AddRectangleAsLines(TBoardOutlineObjectList& list, const Box& box, double degrees = 0.0);

/// Four lines from (0, 0), `length` along x.
void AddRectangle(TBoardOutlineObjectList& list, double length, double width);

/// One etRectangle element; gives its index.
int AddBoundingRectangle(TBoardOutlineObjectList& list, const Box& box);

/// Appends the bounding rectangle of `source` as one element and takes its properties.
void AddFromBoundingRectangle(TBoardOutlineObjectList& list, const TBoardOutlineObjectList& source);

/// Replaces the elements by their bounding rectangle as one element.
void MakeBoundingRectangle(TBoardOutlineObjectList& list);

/// Replaces the elements by their bounding rectangle as four lines.
void ListToBoundingRectangle(TBoardOutlineObjectList& list);

/// Appends four lines around all the lists; nothing when there is none.
void OutlineFromLists(TBoardOutlineObjectList& list, const TShapeList& lists);

/// The corner radius is a percentage of half the short side. Unless `top`, a shape with rounded corners is mirrored
/// left to right after turning. Nothing is added when a size is 0.
void AddRoundedRectangle(TBoardOutlineObjectList& list, Point centre, double xSize, double ySize, double degrees,
                         double cornerRadiusPercent, bool top);

/// `xSize` across in both directions, with upright sides of half `ySize`. Nothing is added when a size is 0.
void AddOctagon(TBoardOutlineObjectList& list, Point centre, double xSize, double ySize, double degrees);

/// `length` along x. A positive corner radius rounds the corners, a negative one chamfers them and 0 adds nothing.
void AddPadsPadShape(TBoardOutlineObjectList& list, Point centre, double width, double length, double cornerRadius);

/// Two lines along x and two half circles.
void AddPadsOvalShape(TBoardOutlineObjectList& list, Point centre, double width, double length);

/// Appends copies of the list's text elements to `texts`.
void AddTextToList(const TBoardOutlineObjectList& list, TBoardOutlineObjectList& texts);

inline void TextElementsToList(const TBoardOutlineObjectList& list, TBoardOutlineObjectList& texts) {
    AddTextToList(list, texts);
}

/// Appends a text with the rotation in Rad and "text|RefDes|font|rotation|layer|justification" in Comment, and gives
/// its index. A `text` without a font is given "Arial".
int AddTextObjectToListAsIdfSketchText(TBoardOutlineObjectList& list, TOutlineObject& text);

}  // namespace quorvel
