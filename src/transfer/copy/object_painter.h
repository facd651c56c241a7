// One board object at a time on the canvas of a copy.
#pragma once

#include "geometry/point.h"
#include "host/pcb/pcb.h"
#include "platform/metafile/canvas.h"

namespace quorvel {

/// Draws objects of one board in the colours of their layers. Simple figures are cut to whole mils; those drawn
/// through an outline are rounded.
class ObjectPainter {
public:
    ObjectPainter(TMetafileCanvas& canvas, BoardPtr board);

    /// Tracks, arcs, pads, vias, texts, fills and regions; any other kind draws nothing.
    void Draw(const PrimitivePtr& object);

    /// A region of a pour: all that its boundary encloses, and then its holes in `background`.
    void DrawPourRegion(IPCB_Region& region, TColor background);

private:
    void DrawTrackObject(const IPCB_Track& track);
    void DrawArcObject(const IPCB_Arc& arc);
    void DrawFillObject(const IPCB_Fill& fill);
    void DrawRegionObject(IPCB_Region& region);
    void DrawTextObject(const IPCB_Text& text);
    void DrawViaObject(const IPCB_Via& via);
    void DrawPadObject(const PadPtr& pad);
    void DrawPadShape(const PadPtr& pad);
    void DrawPadHole(const IPCB_Pad& pad);
    void DrawRoundPadShape(const IPCB_Pad& pad);
    void DrawOctagonalPadShape(const IPCB_Pad& pad);
    void DrawRoundedRectPadShape(const PadPtr& pad);

    // About the location of a pad or via.
    void DrawDisc(const IPCB_DrilledPrimitive& object, TCoord diameter, TColor colour);
    void DrawBlock(const IPCB_Pad& pad, TCoord xSize, TCoord ySize, double degrees, TColor colour);

    TColor ColourOf(const IPCB_Primitive& object) const;
    CanvasPoint ToCanvas(Point onBoard) const;

    TMetafileCanvas& canvas_;
    BoardPtr board_;
    Point origin_;
};

}  // namespace quorvel
