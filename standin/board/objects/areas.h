// The stand-in's regions, polygons, split planes and board outline.
#pragma once

#include <string>

#include "standin/board/objects/contours.h"
#include "standin/board/objects/object.h"

namespace quorvel::standin {

// A region's scalar settings are read and written in RegionData directly. Its contours and polygon
// are handed out as views that are built on request, and its stack is stored by name and looked up
// on the board at each call.
class PcbRegion final : public Primitive<IPCB_BoardRegion, RegionData> {
public:
    PcbRegion() : Primitive(eRegionObject) {}

    TRegionKind GetState_Kind() const override { return Read().kind; }
    void SetState_Kind(TRegionKind value) override { Write().kind = value; }
    std::string GetState_Name() const override { return Read().name.str(); }
    void SetState_Name(const std::string& value) override { Write().name = value; }

    ContourPtr MainContour() override;
    // Valid indexes for HoleContour run from 0 to one less than this; the main contour is not
    // counted.
    int GetHoleCount() const override { return static_cast<int>(Read().holes.size()); }
    ContourPtr HoleContour(int index) override;
    GeometricPolygonPtr GeometricPolygon() override;
    // No contour is recomputed. The call only goes through Write, as a setter does, without
    // changing a value itself.
    void UpdateContours() override { Write(); }
    LayerStackPtr LayerStack() const override;
};

/// IPCB_SegmentOutline's part of a class whose state has an `outline`.
template <typename Base>
class Segmented : public Base {
public:
    // The base is a template parameter, so `this->` is needed for the compiler to look for Read
    // and Write there.
    int GetState_PointCount() const override { return static_cast<int>(this->Read().outline.size()); }
    // Growing keeps the segments there are and appends default ones; shrinking drops those at the
    // end. Going from 4 to 6 keeps four and adds two that still have to be set.
    void SetState_PointCount(int value) override { this->Write().outline.resize(CheckedCount(value)); }
    TPolySegment GetState_Segments(int index) const override { return SegmentAt(this->Read().outline, index); }
    void SetState_Segments(int index, const TPolySegment& segment) override {
        SetSegmentAt(this->Write().outline, index, segment);
    }

protected:
    using Base::Base;
};

/// Its bounds are those of its outline, whatever its members cover.
template <typename Face>
class PolygonBase : public Segmented<Group<Face, PolygonData>> {
public:
    // The settings from here on are stored and given back as they are. No setter in this class
    // changes the outline or the members, so a new grid or track size does not by itself alter
    // poured copper.
    TPolygonType GetState_PolygonType() const override { return this->Read().type; }
    void SetState_PolygonType(TPolygonType value) override { this->Write().type = value; }
    TPolyHatchStyle GetState_PolyHatchStyle() const override { return this->Read().hatch; }
    void SetState_PolyHatchStyle(TPolyHatchStyle value) override { this->Write().hatch = value; }
    bool GetState_RemoveDead() const override { return this->Read().removeDead; }
    void SetState_RemoveDead(bool value) override { this->Write().removeDead = value; }
    bool GetState_UseOctagons() const override { return this->Read().useOctagons; }
    void SetState_UseOctagons(bool value) override { this->Write().useOctagons = value; }
    bool GetState_PourOver() const override { return this->Read().pourOver; }
    void SetState_PourOver(bool value) override { this->Write().pourOver = value; }
    bool GetState_PrimitiveLock() const override { return this->Read().primitiveLock; }
    void SetState_PrimitiveLock(bool value) override { this->Write().primitiveLock = value; }
    TCoord GetState_Grid() const override { return this->Read().grid; }
    void SetState_Grid(TCoord value) override { this->Write().grid = value; }
    TCoord GetState_TrackSize() const override { return this->Read().trackSize; }
    void SetState_TrackSize(TCoord value) override { this->Write().trackSize = value; }
    TCoord GetState_MinTrack() const override { return this->Read().minTrack; }
    void SetState_MinTrack(TCoord value) override { this->Write().minTrack = value; }
    TCoord GetState_NeckWidthThreshold() const override { return this->Read().neckWidthThreshold; }
    void SetState_NeckWidthThreshold(TCoord value) override { this->Write().neckWidthThreshold = value; }
    TCoord GetState_ArcApproximation() const override { return this->Read().arcApproximation; }
    void SetState_ArcApproximation(TCoord value) override { this->Write().arcApproximation = value; }
    double GetState_IslandAreaThreshold() const override { return this->Read().islandAreaThreshold; }
    void SetState_IslandAreaThreshold(double value) override { this->Write().islandAreaThreshold = value; }

    TCoordRect Bounds() const override { return BoundsOf(this->Data()); }

protected:
    // The kind passes through the constructor that Segmented inherits and on to Group. Being
    // protected, this constructor leaves it to the derived classes to fix the kind.
    explicit PolygonBase(TObjectId kind) : Segmented<Group<Face, PolygonData>>(kind) {}
};

class PcbPolygon final : public PolygonBase<IPCB_Polygon> {
public:
    PcbPolygon() : PolygonBase(ePolyObject) {}
};

class PcbSplitPlane final : public PolygonBase<IPCB_SplitPlane> {
public:
    // Polygons and split planes share PolygonData, so its default type has to be replaced here.
    // The kind and the type are separate values: the base gets the first, and SetState_PolygonType
    // can still change the second later.
    PcbSplitPlane() : PolygonBase(eSplitPlaneObject) { Edit().type = eSplitPlanePolygon; }
};

/// No iterator gives it. Nothing is derived from its segments ahead of time, so there is nothing to rebuild.
class PcbBoardOutline final : public PolygonBase<IPCB_BoardOutline> {
public:
    PcbBoardOutline() : PolygonBase(eBoardOutlineObject) {}

    // These five overrides do nothing except let a fault strike. They change no state, so
    // BeginModify and EndModify need no pairing on an outline, and segments can be set without
    // Rebuild or Validate afterwards.
    void BeginModify() override { Fault::Strikes(); }
    void EndModify() override { Fault::Strikes(); }
    void Invalidate() override { Fault::Strikes(); }
    void Rebuild() override { Fault::Strikes(); }
    void Validate() override { Fault::Strikes(); }
};

// Adds only its kind and its data type; members, bounds and movement come from Group as they are.
class PcbDimension final : public Group<IPCB_Dimension, DimensionData> {
public:
    PcbDimension() : Group(eDimensionObject) {}
};

}  // namespace quorvel::standin
