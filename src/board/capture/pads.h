// The copper, holes and mask openings of pads as closed shapes, turned like the pad. Each operation appends to its
// list and leaves the elements it held alone.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "geometry/list/outline_list.h"
#include "host/pcb/figures.h"

namespace quorvel {

/// Along the pad's own axes: its size on a layer, or that of its slot or square hole.
struct PadSize {
    TCoord x = 0;
    TCoord y = 0;
};

PadSize PadSizeOnLayer(const IPCB_Pad& pad, TV7_Layer layer);

/// From the pad's location to the middle of its copper on `layer`, turned like the pad.
Point PadOffsetOnLayer(const IPCB_Pad& pad, TV7_Layer layer);

/// Appends a circle and gives its index.
int AddOutlineElementToList(Point centre, TCoord diameter, TBoardOutlineObjectList& list);

struct PadOutlineOptions {
    bool addHoleRotation = false;
    bool expandBySolderMask = false;
};

// One shape about the pad's location, in board coordinates. A negative solder-mask expansion of half the smaller
// size or more leaves nothing.

/// An oval of two arcs and two lines; a circle for equal sizes.
void PadShapeToOutlineList(const IPCB_Pad& pad, PadSize size, PadOutlineOptions options, TBoardOutlineObjectList& list);
void RectangularPadToOutlineList(const IPCB_Pad& pad, PadSize size, PadOutlineOptions options,
                                 TBoardOutlineObjectList& list);
void OctagonalPadToOutlineList(const IPCB_Pad& pad, PadSize size, bool expandBySolderMask,
                               TBoardOutlineObjectList& list);
/// With the size and corner radius that the pad has on `layer`; nothing for a null pad.
void RoundedRectPadToOutlineList(const PadPtr& pad, TV7_Layer layer, bool expandBySolderMask,
                                 TBoardOutlineObjectList& list);

/// What capturing a pad's copper on one layer came to.
enum class PadCopper : std::uint8_t {
    kCaptured,
    kOtherLayer,   ///< The pad lies on another layer: nothing was changed.
    kDrilledAway,  ///< A round pad whose hole takes all its copper there: nothing was added.
};

struct PadCopperResult {
    PadCopper outcome = PadCopper::kCaptured;
    /// For kDrilledAway, "Pad is drilled away : " with the pad's descriptor and layer, for a caller that reports it.
    std::string remark;
};

/// The pad's copper on `layer`, moved by its offset there, appended to `list`, which is named a pad's unless the
/// pad lies on another layer. A rounded rectangle is drawn as a plain one when it has no corner radius on the side
/// that `topSide` names.
PadCopperResult CapturePadCopper(const PadPtr& pad, bool topSide, TV7_Layer layer, TBoardOutlineObjectList& list);

/// CapturePadCopper for callers without a report: False for a pad of another layer; a drilled-away pad is True and
/// leaves its remark in fLogstr.
bool PadToOutlineList(const PadPtr& pad, bool topSide, TV7_Layer layer, TBoardOutlineObjectList& list);

/// One shape, named after its pad, for each pad among `objects` that has copper on `layer`. Shows progress.
void PadsToOutlineLists(const PrimitiveList& objects, bool topSide, TV7_Layer layer, TShapeList& shapes);

// The octagon for drawing: relative to the board's origin, clockwise from the left end of the top edge. Without
// `startAtTop` that of a pad taller than wide starts at the upper end of the right edge.
std::array<Point, 8> OctagonPointsOfPad(const BoardPtr& board, const IPCB_Pad& pad, bool startAtTop, PadSize size);
void OctagonalPadToOutlineObjects(const BoardPtr& board, const IPCB_Pad& pad, bool startAtTop, PadSize size,
                                  TBoardOutlineObjectList& list);

}  // namespace quorvel
