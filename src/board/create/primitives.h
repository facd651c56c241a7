// New tracks, arcs, pads, fills and texts, on a board or in a component, in board coordinates.
//
// A creator gives null, and adds nothing, without an owner or when the editor makes no object. None opens a change
// bracket or sends a message.
#pragma once

#include <string>

#include "host/pcb/figures.h"

namespace quorvel {

struct TrackProperties {
    TCoordPoint start;
    TCoordPoint end;
    TCoord width = 0;
    TV7_Layer layer;
    NetPtr net;
};

/// Counter-clockwise from the start angle to the end angle.
struct ArcProperties {
    TCoordPoint centre;
    TCoord radius = 0;
    TCoord width = 0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    TV7_Layer layer;
    NetPtr net;
};

struct CircleProperties {
    TCoordPoint centre;
    TCoord radius = 0;
    TCoord width = 0;
    TV7_Layer layer;
    NetPtr net;
};

struct PadProperties {
    TCoordPoint location;
    TCoord xSize = 0;
    TCoord ySize = 0;
    TCoord holeSize = 0;
    double rotation = 0.0;
    TV7_Layer layer;
    NetPtr net;
    TShape shape = eRounded;
    bool plated = false;
    bool moveable = true;
    std::string name;
};

/// Two opposite corners, before the fill is turned about its centre.
struct FillProperties {
    TCoordPoint corner1;
    TCoordPoint corner2;
    double rotation = 0.0;
    TV7_Layer layer;
    NetPtr net;
    bool moveable = true;
};

struct TextProperties {
    TCoordPoint location;
    TCoord size = 0;
    TCoord width = 0;  ///< Of the strokes.
    double rotation = 0.0;
    int fontId = 0;  ///< 0 stands for the first stroke font.
    TV7_Layer layer;
    bool mirror = false;
    bool moveable = true;
    std::string text;
};

/// The defaults are those of a stroke text.
struct TextFont {
    bool trueType = false;
    std::string name = "Arial";
    bool bold = false;
    bool italic = false;
    bool inverted = false;
    TCoord invertedBorder = 0;
};

void SetTrackProperties(IPCB_Track& track, const TrackProperties& properties);
void SetArcProperties(IPCB_Arc& arc, const ArcProperties& properties);
void SetPadProperties(IPCB_Pad& pad, const PadProperties& properties);
void SetFillProperties(IPCB_Fill& fill, const FillProperties& properties);

TrackPtr CreateTrackOnBoard(const BoardPtr& board, const TrackProperties& properties);
ArcPtr CreateArcOnBoard(const BoardPtr& board, const ArcProperties& properties);
ArcPtr CreateCircleOnBoard(const BoardPtr& board, const CircleProperties& properties);
PadPtr CreatePadOnBoard(const BoardPtr& board, const PadProperties& properties);
FillPtr CreateFillOnBoard(const BoardPtr& board, const FillProperties& properties);

TrackPtr CreateTrackInComponent(const ComponentPtr& component, const TrackProperties& properties);
ArcPtr CreateArcInComponent(const ComponentPtr& component, const ArcProperties& properties);
/// Never plated, always moveable and without a name, whatever `properties` say.
PadPtr CreatePadInComponent(const ComponentPtr& component, PadProperties properties);
FillPtr CreateFillInComponent(const ComponentPtr& component, const FillProperties& properties);

/// A text that belongs to nothing yet.
TextPtr CreateTextObject(const TextProperties& properties, const TextFont& font = {});
/// A stroke text.
TextPtr CreateTextOnBoard(const BoardPtr& board, const TextProperties& properties);
TextPtr CreateTextOnBoardWithFont(const BoardPtr& board, const TextProperties& properties, const TextFont& font);

/// On `layer`, but on no board yet. The copy of a stroke text is always moveable.
TextPtr CreateTextCopy(const IPCB_Text& text, TV7_Layer layer);
/// Adds such a copy of each text among `objects`.
void CopyTextsToLayer(const BoardPtr& board, const PrimitiveList& objects, TV7_Layer layer);

}  // namespace quorvel
