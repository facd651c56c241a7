// Bounding rectangles. They allow for width, arc bulge, rotation and text size.
#pragma once

#include <limits>

#include "standin/board/shapes/shapes.h"

namespace quorvel::standin {

/// The rectangle round all that is added to it.
class Extent {
public:
    /// The disc of that radius.
    Extent& Add(Vec point, double radius = 0.0);
    Extent& Add(const TCoordRect& rectangle);
    Extent& Add(const RoundedShape& shape);

    bool IsEmpty() const { return low_.x > high_.x; }
    /// Cut to the range of coordinates; the point `fallback` when nothing was added.
    TCoordRect Rectangle(TCoordPoint fallback = {}) const;

private:
    static constexpr double kFar = std::numeric_limits<double>::infinity();

    Vec low_{kFar, kFar};
    Vec high_{-kFar, -kFar};
};

TCoordRect BoundsOf(const Ring& ring);
TCoordRect BoundsOf(const Segments& segments);

TCoordRect BoundsOf(const TrackData& track);
TCoordRect BoundsOf(const ArcData& arc);
TCoordRect BoundsOf(const FillData& fill);
/// Where the strokes or glyphs of a text reach, uncut: past the range of coordinates where they pass it, though
/// strokes only up to the first that does.
Extent LetteringExtent(const TextData& text);
/// Cut to the range, so that a text that passes it still has bounds; see ReachesBeyondCoordinates.
TCoordRect BoundsOf(const TextData& text);
TCoordRect BoundsOf(const PadData& pad);
TCoordRect BoundsOf(const ViaData& via);

/// Whether bounds were cut to the range of coordinates: they reach its end, where no object can be drawn.
bool ReachesBeyondCoordinates(const TCoordRect& bounds);

/// For the remaining kinds: the contour or outline where there is one, else the location, else (0, 0).
template <typename State>
TCoordRect BoundsOf(const State& state) {
    if constexpr (requires { state.contour; }) {
        return BoundsOf(state.contour);
    } else if constexpr (requires { state.outline; }) {
        return BoundsOf(state.outline);
    } else if constexpr (requires { state.x; }) {
        return {state.x, state.y, state.x, state.y};
    } else {
        return {};
    }
}

}  // namespace quorvel::standin
