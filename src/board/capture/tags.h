// What captured outline data says about where it came from. Later stages test for these texts.
#pragma once

namespace quorvel::tags {

// An element's Comment.
inline constexpr char kTrack[] = "Track";
inline constexpr char kArc[] = "Arc";
inline constexpr char kCircle[] = "Circle";

// The same in the capture of a whole layer.
inline constexpr char kTracks[] = "Tracks";
inline constexpr char kArcs[] = "Arcs";
inline constexpr char kCircles[] = "Circles";
inline constexpr char kFills[] = "Fills";
inline constexpr char kRegions[] = "Regions";
inline constexpr char kPads[] = "Pads";

// The same for the first element of a component body.
inline constexpr char kExtruded[] = "Extruded";
inline constexpr char kGeneric[] = "Generic";

// A list's fAttributeName. Those that clipping tests for are in geometry/clipping/element_shapes.h.
inline constexpr char kVia[] = "via";
inline constexpr char kPad[] = "Pad";
inline constexpr char kFillAsRectangle[] = "Fill as Rectangle";
inline constexpr char kFillAsLines[] = "Fill as Lines";

// A list's fListName.
inline constexpr char kRegion[] = "Region";
inline constexpr char kBoardOutline[] = "BoardOutline";

}  // namespace quorvel::tags
