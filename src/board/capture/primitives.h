// Tracks, vias, arcs, fills and texts as outline elements in board coordinates. Each operation appends to `list`,
// leaves the elements it held alone, and gives the index of the last new element where it gives one.
#pragma once

#include "geometry/list/outline_list.h"
#include "host/pcb/figures.h"

namespace quorvel {

/// True when the angles are exactly 0 and 360.
bool IsFullCircle(const IPCB_Arc& arc);

// Only the geometry, relative to `origin`.
TOutlineObject BareTrackElement(const IPCB_Track& track, Point origin = {});
/// Of the kind etArc even for a full circle, with the ends that the editor gives.
TOutlineObject BareArcElement(const IPCB_Arc& arc, Point origin = {});

// These give their elements the colour of the object's layer. A teardrop sets fIsVudedoTearDropElement.

int AddTrackToOutlineList(const IPCB_Track& track, TBoardOutlineObjectList& list);

/// A circle when IsFullCircle.
int AddArcToOutlineList(const IPCB_Arc& arc, TBoardOutlineObjectList& list);

/// A circle of the via's size on `layer`; kNotFound, with nothing changed, when it has none there.
int AddViaToOutlineList(const IPCB_Via& via, TV7_Layer layer, TBoardOutlineObjectList& list);

/// One rectangle element that carries the rotation, or four turned lines.
int AddFillToOutlineList(const IPCB_Fill& fill, bool asRectangle, TBoardOutlineObjectList& list);
/// Gives the last element of `list` the colour of the fill's layer; nothing for an empty list.
void GetFillLayerColour(const IPCB_Fill& fill, TBoardOutlineObjectList& list);

/// One line per stroke, of the text's stroke width.
void AddStrokeTextToOutlineList(const IPCB_Text& text, TBoardOutlineObjectList& list);

// These set no colour.

/// The edges of the glyphs of a TrueType text, as lines 2 mil wide.
void AddTrueTypeTextContoursToOutlineList(const IPCB_Text& text, TBoardOutlineObjectList& list);

/// One text element. WidthOrHeight is the stroke width of a stroke text, and the whole width of a TrueType text.
int AddTextToOutlineList(const IPCB_Text& text, TBoardOutlineObjectList& list);

}  // namespace quorvel
