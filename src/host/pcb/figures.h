// The simple board objects: tracks, arcs, fills, texts, pads and vias.
#pragma once

#include <string>

#include "host/pcb/primitive.h"

namespace quorvel {

class IPCB_Track : public IPCB_Primitive {
public:
    virtual TCoord GetState_X1() const = 0;
    virtual void SetState_X1(TCoord value) = 0;
    virtual TCoord GetState_Y1() const = 0;
    virtual void SetState_Y1(TCoord value) = 0;
    virtual TCoord GetState_X2() const = 0;
    virtual void SetState_X2(TCoord value) = 0;
    virtual TCoord GetState_Y2() const = 0;
    virtual void SetState_Y2(TCoord value) = 0;
    virtual TCoord GetState_Width() const = 0;
    virtual void SetState_Width(TCoord value) = 0;
};

/// Runs counter-clockwise from its start angle to its end angle; a circle from 0 to 360.
class IPCB_Arc : public IPCB_Primitive {
public:
    virtual TCoord GetState_CenterX() const = 0;
    virtual void SetState_CenterX(TCoord value) = 0;
    virtual TCoord GetState_CenterY() const = 0;
    virtual void SetState_CenterY(TCoord value) = 0;
    virtual TCoord GetState_Radius() const = 0;
    virtual void SetState_Radius(TCoord value) = 0;
    virtual TCoord GetState_LineWidth() const = 0;
    virtual void SetState_LineWidth(TCoord value) = 0;
    virtual double GetState_StartAngle() const = 0;
    virtual void SetState_StartAngle(double value) = 0;
    virtual double GetState_EndAngle() const = 0;
    virtual void SetState_EndAngle(double value) = 0;

    // The ends follow from the angles.
    virtual TCoord GetState_StartX() const = 0;
    virtual TCoord GetState_StartY() const = 0;
    virtual TCoord GetState_EndX() const = 0;
    virtual TCoord GetState_EndY() const = 0;
};

/// A rectangle given by two corners and then turned about its centre.
class IPCB_Fill : public IPCB_Primitive {
public:
    virtual TCoord GetState_X1Location() const = 0;
    virtual void SetState_X1Location(TCoord value) = 0;
    virtual TCoord GetState_Y1Location() const = 0;
    virtual void SetState_Y1Location(TCoord value) = 0;
    virtual TCoord GetState_X2Location() const = 0;
    virtual void SetState_X2Location(TCoord value) = 0;
    virtual TCoord GetState_Y2Location() const = 0;
    virtual void SetState_Y2Location(TCoord value) = 0;
    virtual double GetState_Rotation() const = 0;
    virtual void SetState_Rotation(double value) = 0;

    // The centre.
    virtual TCoord GetState_XLocation() const = 0;
    virtual TCoord GetState_YLocation() const = 0;
};

struct TStrokeRecord {
    TCoord X1 = 0;
    TCoord Y1 = 0;
    TCoord X2 = 0;
    TCoord Y2 = 0;
};

class IPCB_StrokeArray : public IPCB_Object {
public:
    virtual int GetState_Count() const = 0;
    /// Strokes count from 1.
    virtual TStrokeRecord GetState_StrokeRecord(int index) const = 0;
};

class IPCB_Text : public IPCB_Primitive {
public:
    virtual std::string GetState_Text() const = 0;
    virtual void SetState_Text(const std::string& value) = 0;
    virtual TCoord GetState_XLocation() const = 0;
    virtual void SetState_XLocation(TCoord value) = 0;
    virtual TCoord GetState_YLocation() const = 0;
    virtual void SetState_YLocation(TCoord value) = 0;
    virtual TCoord GetState_Size() const = 0;
    virtual void SetState_Size(TCoord value) = 0;
    /// The width of the strokes.
    virtual TCoord GetState_Width() const = 0;
    virtual void SetState_Width(TCoord value) = 0;
    virtual double GetState_Rotation() const = 0;
    virtual void SetState_Rotation(double value) = 0;
    virtual bool GetState_Mirror() const = 0;
    virtual void SetState_Mirror(bool value) = 0;
    virtual int GetState_FontID() const = 0;
    virtual void SetState_FontID(int value) = 0;
    virtual bool IsDesignator() const = 0;
    virtual bool IsComment() const = 0;
    /// The strokes where they lie on the board.
    virtual StrokeArrayPtr ConvertToStrokeArray() const = 0;

    virtual bool GetState_UseTTFonts() const = 0;
    virtual void SetState_UseTTFonts(bool value) = 0;
    virtual std::string GetState_FontName() const = 0;
    virtual void SetState_FontName(const std::string& value) = 0;
    virtual bool GetState_Bold() const = 0;
    virtual void SetState_Bold(bool value) = 0;
    virtual bool GetState_Italic() const = 0;
    virtual void SetState_Italic(bool value) = 0;
    virtual bool GetState_Inverted() const = 0;
    virtual void SetState_Inverted(bool value) = 0;
    virtual TCoord GetState_InvertedTTTextBorder() const = 0;
    virtual void SetState_InvertedTTTextBorder(TCoord value) = 0;
    virtual TCoord GetState_TTFTextWidth() const = 0;
    virtual TCoord GetState_TTFTextHeight() const = 0;
    /// The glyph outlines where they lie on the board; null for a stroke text.
    virtual GeometricPolygonPtr TTTextOutlineGeometricPolygon() const = 0;
};

/// What pads and vias share: a place, a hole and the way they meet internal planes.
class IPCB_DrilledPrimitive : public IPCB_Primitive {
public:
    virtual TCoord GetState_XLocation() const = 0;
    virtual void SetState_XLocation(TCoord value) = 0;
    virtual TCoord GetState_YLocation() const = 0;
    virtual void SetState_YLocation(TCoord value) = 0;
    virtual TCoord GetState_HoleSize() const = 0;
    virtual void SetState_HoleSize(TCoord value) = 0;

    virtual TPlaneConnectionStyle PlaneConnectionStyleForLayer(TV6_Layer plane) const = 0;
    virtual TCoord GetState_PowerPlaneClearance() const = 0;
    virtual TCoord GetState_PowerPlaneReliefExpansion() const = 0;
    virtual TCoord GetState_ReliefAirGap() const = 0;
    virtual TCoord GetState_ReliefConductorWidth() const = 0;
    /// The number of spokes.
    virtual int GetState_ReliefEntries() const = 0;
    /// The solder mask covers it on that side: it has no opening there.
    virtual bool GetState_IsTenting_Top() const = 0;
    virtual bool GetState_IsTenting_Bottom() const = 0;
};

class IPCB_Pad : public IPCB_DrilledPrimitive {
public:
    virtual std::string GetState_Name() const = 0;
    virtual void SetState_Name(const std::string& value) = 0;
    virtual double GetState_Rotation() const = 0;
    virtual void SetState_Rotation(double value) = 0;
    virtual bool GetState_Plated() const = 0;
    virtual void SetState_Plated(bool value) = 0;

    // The top size and shape serve every layer that is not set apart.
    virtual TCoord GetState_TopXSize() const = 0;
    virtual void SetState_TopXSize(TCoord value) = 0;
    virtual TCoord GetState_TopYSize() const = 0;
    virtual void SetState_TopYSize(TCoord value) = 0;
    virtual TShape GetState_TopShape() const = 0;
    virtual void SetState_TopShape(TShape value) = 0;
    virtual TCoord GetState_XSizeOnLayer(TV7_Layer layer) const = 0;
    virtual TCoord GetState_YSizeOnLayer(TV7_Layer layer) const = 0;
    virtual TShape GetState_ShapeOnLayer(TV7_Layer layer) const = 0;
    virtual TCoord GetState_XStackSizeOnLayer(TV7_Layer layer) const = 0;
    virtual TCoord GetState_YStackSizeOnLayer(TV7_Layer layer) const = 0;
    virtual TShape GetState_StackShapeOnLayer(TV7_Layer layer) const = 0;
    virtual TCoord GetState_CornerRadiusOnLayer(TV7_Layer layer) const = 0;
    // From the hole to the middle of the copper, before the pad is turned.
    virtual TCoord GetState_XPadOffsetOnLayer(TV6_Layer layer) const = 0;
    virtual TCoord GetState_YPadOffsetOnLayer(TV6_Layer layer) const = 0;

    virtual THoleType GetState_HoleType() const = 0;
    virtual void SetState_HoleType(THoleType value) = 0;
    /// A slot's extent along the pad's x axis; the hole size is its extent across.
    virtual TCoord GetState_HoleWidth() const = 0;
    virtual void SetState_HoleWidth(TCoord value) = 0;
    /// On top of the pad's own rotation.
    virtual double GetState_HoleRotation() const = 0;
    virtual void SetState_HoleRotation(double value) = 0;
};

class IPCB_Via : public IPCB_DrilledPrimitive {
public:
    virtual TCoord GetState_Size() const = 0;
    virtual void SetState_Size(TCoord value) = 0;
    // 0 outside the via's span.
    virtual TCoord GetState_SizeOnLayer(TV7_Layer layer) const = 0;
    virtual TCoord GetState_StackSizeOnLayer(TV7_Layer layer) const = 0;

    virtual LayerObjectPtr StartLayer() const = 0;
    virtual LayerObjectPtr StopLayer() const = 0;
};

}  // namespace quorvel
