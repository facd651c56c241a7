// Moving, turning and flipping what a group holds.
#pragma once

#include <cstddef>
#include <vector>

#include "standin/board/shapes/shapes.h"

namespace quorvel::standin {

/// Where a group stands: its own frame is mirrored about the x axis when flipped, then turned, then moved.
struct Pose {
    TCoordPoint location;
    double rotation = 0.0;
    bool flipped = false;
};

/// The exact place in its group's frame of a point that was last put at `rounded`. With it, rounding errors do not
/// add up from one change of pose to the next, and the way back is exact.
struct Anchor {
    TCoordPoint rounded;
    Vec local;
};

/// Takes the parts of a group from one pose to another.
class Carrier {
public:
    /// A trial changes no part; it only throws std::range_error for a point that would leave the coordinates' range.
    enum class Run { Trial, Real };

    /// `anchors` is the group's memory of the points carried last time, in the order in which they came.
    Carrier(const Pose& from, const Pose& to, std::vector<Anchor>& anchors, Run run)
        : from_(from), to_(to), anchors_(anchors), run_(run) {}

    bool Flips() const { return run_ == Run::Real && from_.flipped != to_.flipped; }
    /// False for a plain move.
    bool Turns() const { return Flips() || (run_ == Run::Real && from_.rotation != to_.rotation); }

    /// Where the next point goes.
    TCoordPoint Destination(TCoordPoint point);
    /// Does nothing in a trial.
    void Put(TCoord& x, TCoord& y, TCoordPoint point) const;
    void CarryPoint(TCoord& x, TCoord& y);
    /// `offset` is added to the result.
    void CarryAngle(double& degrees, double offset = 0.0) const;
    /// The angles of a counter-clockwise arc.
    void CarryArc(double& start, double& end) const;
    void CarryLayer(TV7_Layer& layer) const;

private:
    Pose from_;
    Pose to_;
    std::vector<Anchor>& anchors_;
    Run run_;
    std::size_t next_ = 0;
};

void CarryData(TrackData& track, Carrier& carrier);
void CarryData(ArcData& arc, Carrier& carrier);
void CarryData(FillData& fill, Carrier& carrier);
void CarryData(TextData& text, Carrier& carrier);
void CarryData(PadData& pad, Carrier& carrier);
void CarryData(ViaData& via, Carrier& carrier);
void CarryData(RegionData& region, Carrier& carrier);
void CarryData(PolygonData& polygon, Carrier& carrier);
void CarryData(ComponentData& component, Carrier& carrier);
void CarryData(BodyData& body, Carrier& carrier);

/// The remaining kinds have at most a location.
template <typename State>
void CarryData(State& state, Carrier& carrier) {
    if constexpr (requires { state.x; }) {
        carrier.CarryPoint(state.x, state.y);
    }
}

}  // namespace quorvel::standin
