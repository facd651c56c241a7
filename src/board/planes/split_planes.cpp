/*
 * Describes an internal plane from two sides: the regions of its split planes as outlines, and the
 * shapes that drilled holes take out of it. Pads and vias share AddRemovedCopper, which chooses by
 * connection style between a circle, air gaps and nothing. For a relief, AirGap builds one gap
 * between two spokes, and AddReliefAirGapShapes turns copies of it around the hole.
 */
#include "board/planes/split_planes.h"

#include <cmath>
#include <optional>
#include <utility>

#include "board/access/gather.h"
#include "board/capture/contours.h"
#include "board/coordinates.h"
#include "geometry/assembly/shapes.h"
#include "geometry/list/list_transforms.h"
#include "geometry/vector_math.h"
#include "host/pcb/pcb.h"

namespace quorvel {
namespace {

constexpr int kTwoSpokes = 2;
constexpr int kFourSpokes = 4;

List<RegionPtr> RegionsOfPlane(const BoardPtr& board, TV6_Layer plane) {
    const auto splits = ObjectsAs<IPCB_SplitPlane>(GetBoardObjectsOnLayer(board, {eSplitPlaneObject}, plane));
    PrimitiveList regions;
    // First() needs an element, and a plane without split planes simply has no regions.
    if (!splits.empty()) {
        GetSplitPlaneRegions(board, *splits.First(), regions);  // Any one of them gives those of the whole layer.
    }
    return ObjectsAs<IPCB_Region>(regions);
}

/// The gap between a spoke along the x axis and the next, `sector` degrees on; nothing when the spokes leave none.
std::optional<TBoardOutlineObjectList> AirGap(const ThermalRelief& relief, double sector) {
    // Example with hole 40, expansion 10, air gap 10, conductor 20 and four spokes: the radii are
    // 30 and 40 and the half width is 10. The inner arc runs from asin(10/30) = 19.5 to 70.5
    // degrees, the outer one from asin(10/40) = 14.5 to 75.5. The angles differ because the spoke
    // keeps its width on the way out.
    const double innerRadius = relief.holeSize / 2.0 + relief.expansion;
    const double halfWidth = relief.conductorWidth / 2.0;
    TBoardOutlineObjectList gap;
    for (const double radius : {innerRadius, innerRadius + relief.airGap}) {
        // Keeps the ratio for asin below 1. A width of zero passes here and skips the division
        // below, so a radius of zero does no harm.
        if (halfWidth != 0.0 && std::abs(halfWidth) >= radius) {
            return std::nullopt;
        }
        const double halfAngle = halfWidth == 0.0 ? 0.0 : RadToDeg(std::asin(halfWidth / radius));
        // At half the sector, 45 degrees for four spokes and 90 for two, the edges of neighbouring
        // spokes meet and no arc is left between them.
        if (halfAngle >= sector / 2) {
            return std::nullopt;
        }
        gap.AddArc({}, {}, ToPoint(relief.centre), radius, halfAngle, sector - halfAngle);
    }
    // Element 0 is the inner arc and element 1 the outer one, by the order of the loop above. The
    // two sides join their ends, and MakeShape is needed because the four elements were not added
    // in the order of a loop.
    gap.AddLine(gap[0].Start(), gap[1].Start());
    gap.AddLine(gap[0].End(), gap[1].End());
    MakeShape(gap, kShapeTolerance);
    return gap;
}

void AddRemovedCopper(const IPCB_DrilledPrimitive& hole, TV6_Layer plane, TShapeList& shapes) {
    switch (hole.PlaneConnectionStyleForLayer(plane)) {
    case ePlaneNoConnect: {
        TBoardOutlineObjectList clearance;
        clearance.AddCircle(LocationOf(hole), hole.GetState_HoleSize() / 2.0 + hole.GetState_PowerPlaneClearance());
        shapes.Add(std::move(clearance));
        break;
    }
    case ePlaneReliefConnect:
        AddReliefAirGapShapes({.centre = {hole.GetState_XLocation(), hole.GetState_YLocation()},
                               .holeSize = hole.GetState_HoleSize(),
                               .expansion = hole.GetState_PowerPlaneReliefExpansion(),
                               .airGap = hole.GetState_ReliefAirGap(),
                               .conductorWidth = hole.GetState_ReliefConductorWidth(),
                               .entries = hole.GetState_ReliefEntries()},
                              shapes);
        break;
    case ePlaneDirectConnect: break;
    }
}

}  // namespace

void GetSplitPlaneOutlines(const BoardPtr& board, TV6_Layer plane, TShapeList& shapes) {
    for (const RegionPtr& region : RegionsOfPlane(board, plane)) {
        TBoardOutlineObjectList shape;
        AddRegionToOutlineList(*region, shape);
        // A region without edges adds no empty shape.
        if (!shape.empty()) {
            MakeShapeExt(shape, kShapeTolerance);
            shapes.Add(std::move(shape));
        }
    }
}

void GetSplitPlaneOutlinesForLayer(const BoardPtr& board, TV6_Layer plane, TBoardOutlineObjectList& list) {
    for (const RegionPtr& region : RegionsOfPlane(board, plane)) {
        AddRegionToOutlineList(*region, list);
    }
}

void PadPlaneReliefToOutline(const IPCB_Pad& pad, TV6_Layer plane, TShapeList& shapes) {
    AddRemovedCopper(pad, plane, shapes);
}

void ViaPlaneReliefToOutline(const IPCB_Via& via, TV6_Layer plane, TShapeList& shapes) {
    AddRemovedCopper(via, plane, shapes);
}

void AddReliefAirGapShapes(const ThermalRelief& relief, TShapeList& shapes) {
    if (relief.entries != kTwoSpokes && relief.entries != kFourSpokes) {
        return;
    }
    const double sector = kFullTurn / relief.entries;
    std::optional<TBoardOutlineObjectList> first = AirGap(relief, sector);
    if (!first) {
        return;
    }
    const Point centre = ToPoint(relief.centre);
    // AirGap lays the gap between 0 and 90 degrees, with the spokes on the axes. Turning it by 45
    // moves the gap to the top, from 45 to 135, and the spokes onto the diagonals. With two spokes
    // the gap from 0 to 180 is already the upper one.
    if (relief.entries == kFourSpokes) {
        RotateAroundPoint(*first, sector / 2, centre);
    }
    shapes.Add(*first);
    for (int i = 1; i < relief.entries; ++i) {
        // Add gives the index of the new copy, which is then turned in place. Each copy starts
        // from the first gap, so four spokes use 90, 180 and 270 degrees and no rounding error
        // builds up.
        RotateAroundPoint(shapes[shapes.Add(*first)], i * sector, centre);
    }
}

}  // namespace quorvel
