// The board objects that cover an area: regions, polygons, split planes and the board outline.
#pragma once

#include <string>

#include "host/pcb/primitive.h"

namespace quorvel {

/// A closed ring of points, counted from 0. Index "count" takes a closing point, which is not counted.
class IPCB_Contour : public IPCB_Object {
public:
    virtual int GetState_Count() const = 0;
    virtual void SetState_Count(int value) = 0;
    virtual TCoord GetState_PointX(int index) const = 0;
    virtual TCoord GetState_PointY(int index) const = 0;
    virtual void SetState_PointX(int index, TCoord value) = 0;
    virtual void SetState_PointY(int index, TCoord value) = 0;
};

class IPCB_GeometricPolygon : public IPCB_Object {
public:
    virtual int GetState_Count() const = 0;
    virtual ContourPtr Contour(int index) const = 0;
    virtual bool IsHole(int index) const = 0;
    /// Adds a copy of the contour's points.
    virtual void AddContourIsHole(const ContourPtr& contour, bool isHole) = 0;
};

/// Its contours and its geometric polygon are live views: changing them changes the region.
class IPCB_Region : public IPCB_Primitive {
public:
    virtual TRegionKind GetState_Kind() const = 0;
    virtual void SetState_Kind(TRegionKind value) = 0;
    virtual std::string GetState_Name() const = 0;
    virtual void SetState_Name(const std::string& value) = 0;

    virtual ContourPtr MainContour() = 0;
    virtual int GetHoleCount() const = 0;
    virtual ContourPtr HoleContour(int index) = 0;
    virtual GeometricPolygonPtr GeometricPolygon() = 0;
    /// Tells the region that its contours are complete.
    virtual void UpdateContours() = 0;
};

/// A rigid or flexible part of a board.
class IPCB_BoardRegion : public IPCB_Region {
public:
    /// Throws when the region has none.
    virtual LayerStackPtr LayerStack() const = 0;
};

/// A closed chain of segments, counted from 0. Index "count" takes the closing point.
class IPCB_SegmentOutline {
public:
    virtual ~IPCB_SegmentOutline() = default;

    virtual int GetState_PointCount() const = 0;
    virtual void SetState_PointCount(int value) = 0;
    virtual TPolySegment GetState_Segments(int index) const = 0;
    virtual void SetState_Segments(int index, const TPolySegment& segment) = 0;
};

/// A pour. It makes its members when its board is sent BoardMessage::Repour.
class IPCB_Polygon : public IPCB_Group, public IPCB_SegmentOutline {
public:
    virtual TPolygonType GetState_PolygonType() const = 0;
    virtual void SetState_PolygonType(TPolygonType value) = 0;
    virtual TPolyHatchStyle GetState_PolyHatchStyle() const = 0;
    virtual void SetState_PolyHatchStyle(TPolyHatchStyle value) = 0;
    virtual bool GetState_RemoveDead() const = 0;
    virtual void SetState_RemoveDead(bool value) = 0;
    virtual bool GetState_UseOctagons() const = 0;
    virtual void SetState_UseOctagons(bool value) = 0;
    virtual bool GetState_PourOver() const = 0;
    virtual void SetState_PourOver(bool value) = 0;
    virtual bool GetState_PrimitiveLock() const = 0;
    virtual void SetState_PrimitiveLock(bool value) = 0;
    virtual TCoord GetState_Grid() const = 0;
    virtual void SetState_Grid(TCoord value) = 0;
    virtual TCoord GetState_TrackSize() const = 0;
    virtual void SetState_TrackSize(TCoord value) = 0;
    virtual TCoord GetState_MinTrack() const = 0;
    virtual void SetState_MinTrack(TCoord value) = 0;
    virtual TCoord GetState_NeckWidthThreshold() const = 0;
    virtual void SetState_NeckWidthThreshold(TCoord value) = 0;
    /// How far a solid pour's chords may stray from a curve.
    virtual TCoord GetState_ArcApproximation() const = 0;
    virtual void SetState_ArcApproximation(TCoord value) = 0;
    virtual double GetState_IslandAreaThreshold() const = 0;
    virtual void SetState_IslandAreaThreshold(double value) = 0;
};

/// One net's share of an internal plane. Its regions count as belonging to a polygon.
class IPCB_SplitPlane : public IPCB_Polygon {};

class IPCB_BoardOutline : public IPCB_Polygon {
public:
    virtual void BeginModify() = 0;
    virtual void EndModify() = 0;

    // Called in this order, these bring what the editor derives from the segments up to date.
    virtual void Invalidate() = 0;
    virtual void Rebuild() = 0;
    virtual void Validate() = 0;
};

}  // namespace quorvel
