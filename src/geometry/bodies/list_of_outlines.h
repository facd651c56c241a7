// The body outlines of one component.
#pragma once

#include <string>

#include "geometry/list/outline_list.h"

namespace quorvel {

/// A named list of outlines. GetBoundingRect and GetIndexOfListByName serve it as they serve any list of shapes.
struct TListOfOutlines : TShapeList {
    using TShapeList::TShapeList;

    TBoardOutlineObjectList& GetRecord(int index) { return (*this)[index]; }
    const TBoardOutlineObjectList& GetRecord(int index) const { return (*this)[index]; }

    /// These append copies.
    void AddSingleList(const TBoardOutlineObjectList& list);
    void AddFromList(const TShapeList& lists);

    bool operator==(const TListOfOutlines&) const = default;

    std::string fName;
};

void ApplyOffset(TListOfOutlines& outlines, Point offset);
void ApplyScaleFactor(TListOfOutlines& outlines, double factor);

/// Moves to the front the last list whose bounding rectangle is both wider and higher than the largest before it.
void MoveLargestShapeToStart(TListOfOutlines& outlines);

}  // namespace quorvel
