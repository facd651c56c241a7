// --lists-view: the kept lists drawn, so that a person can look at them.
#pragma once

#include <string>

#include "formrun/kept_lists.h"

namespace quorvel::formrun {

/// An SVG drawing with y up, one colour per kept list (per group of a list of groups) and a legend of their names.
/// Lines and arcs are drawn as thin strokes; circles and holes as circles; pad shapes and rectangles by their
/// outlines; a text as a dot at its anchor. Written to a temporary name and renamed. Throws FileError.
void DrawKeptLists(const KeptLists& kept, const std::string& path);

}  // namespace quorvel::formrun
