// --lists-view: the kept lists drawn, so that a person can look at them.
#pragma once

#include <string>

#include "formrun/kept_lists.h"

namespace quorvel::formrun {

/// An SVG drawing in mils with y up, on the frame, grid and rulers of the board view, with the lists' coordinates
/// taken as measured from the board's origin; one colour per kept list (per group of a list of groups) and a legend
/// of their names. Lines and arcs are drawn as thin strokes; circles and holes as circles; pad shapes and rectangles
/// by their outlines; a text as a dot at its anchor. A placement record's outline, which is in the part's own frame,
/// is drawn where its component lies, turned and on its side, with the designator at the record's position. Written
/// to a temporary name and renamed. Throws FileError.
void DrawKeptLists(const KeptLists& kept, const std::string& path);

}  // namespace quorvel::formrun
