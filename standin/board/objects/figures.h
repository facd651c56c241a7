// The stand-in's tracks, arcs, fills, texts, pads and vias.
#pragma once

#include <string>

#include "standin/board/objects/object.h"
#include "standin/board/shapes/shapes.h"

namespace quorvel::standin {

// The ends are stored as given and not sorted, so x1 may be greater than x2. Each setter changes
// one coordinate, so moving an end takes two calls, with a mixed point in between.
class PcbTrack final : public Primitive<IPCB_Track, TrackData> {
public:
    // The kind must fit the state type. VisitObject picks the type from Kind() and casts without a
    // check, so a wrong kind here would make it read the object as something else. The same holds
    // for the other constructors below.
    PcbTrack() : Primitive(eTrackObject) {}

    TCoord GetState_X1() const override { return Read().x1; }
    void SetState_X1(TCoord value) override { Write().x1 = value; }
    TCoord GetState_Y1() const override { return Read().y1; }
    void SetState_Y1(TCoord value) override { Write().y1 = value; }
    TCoord GetState_X2() const override { return Read().x2; }
    void SetState_X2(TCoord value) override { Write().x2 = value; }
    TCoord GetState_Y2() const override { return Read().y2; }
    void SetState_Y2(TCoord value) override { Write().y2 = value; }
    TCoord GetState_Width() const override { return Read().width; }
    void SetState_Width(TCoord value) override { Write().width = value; }
};

// Centre, radius and angles are the state; the end points follow from them and have no setters
// here. To move an end, change one of those values.
class PcbArc final : public Primitive<IPCB_Arc, ArcData> {
public:
    // The defaults of ArcData make a new arc run from 0 to 360 degrees with radius 0, so a caller
    // has to set at least the radius.
    PcbArc() : Primitive(eArcObject) {}

    TCoord GetState_CenterX() const override { return Read().x; }
    void SetState_CenterX(TCoord value) override { Write().x = value; }
    TCoord GetState_CenterY() const override { return Read().y; }
    void SetState_CenterY(TCoord value) override { Write().y = value; }
    TCoord GetState_Radius() const override { return Read().radius; }
    void SetState_Radius(TCoord value) override { Write().radius = value; }
    TCoord GetState_LineWidth() const override { return Read().width; }
    void SetState_LineWidth(TCoord value) override { Write().width = value; }
    // Angles are kept as given and not reduced to one turn: 450 is stored as 450, not as 90.
    double GetState_StartAngle() const override { return Read().start; }
    void SetState_StartAngle(double value) override { Write().start = value; }
    double GetState_EndAngle() const override { return Read().end; }
    void SetState_EndAngle(double value) override { Write().end = value; }

    // Worked out from the state on each call, so the result follows any change of centre, radius
    // or angle and nothing has to be kept in step.
    TCoord GetState_StartX() const override { return StartOf(Read()).X; }
    TCoord GetState_StartY() const override { return StartOf(Read()).Y; }
    TCoord GetState_EndX() const override { return EndOf(Read()).X; }
    TCoord GetState_EndY() const override { return EndOf(Read()).Y; }
};

// Two opposite corners and a rotation, kept apart. Setting the rotation leaves the corners as they
// are, so the corner getters do not give the turned positions.
class PcbFill final : public Primitive<IPCB_Fill, FillData> {
public:
    PcbFill() : Primitive(eFillObject) {}

    TCoord GetState_X1Location() const override { return Read().x1; }
    void SetState_X1Location(TCoord value) override { Write().x1 = value; }
    TCoord GetState_Y1Location() const override { return Read().y1; }
    void SetState_Y1Location(TCoord value) override { Write().y1 = value; }
    TCoord GetState_X2Location() const override { return Read().x2; }
    void SetState_X2Location(TCoord value) override { Write().x2 = value; }
    TCoord GetState_Y2Location() const override { return Read().y2; }
    void SetState_Y2Location(TCoord value) override { Write().y2 = value; }
    double GetState_Rotation() const override { return Read().rotation; }
    void SetState_Rotation(double value) override { Write().rotation = value; }

    // Derived from the corners and without a setter here. To move a fill, shift both corners by
    // the same amount; shifting one alone also changes its size.
    TCoord GetState_XLocation() const override { return CentreOf(Read()).X; }
    TCoord GetState_YLocation() const override { return CentreOf(Read()).Y; }
};

// The settings of stroke and TrueType fonts lie side by side in TextData. SetState_UseTTFonts
// changes only the flag, so the font name, bold, italic and the rest survive a switch to the other
// kind and back.
class PcbText final : public Primitive<IPCB_Text, TextData> {
public:
    PcbText() : Primitive(eTextObject) {}

    std::string GetState_Text() const override { return Read().text; }
    void SetState_Text(const std::string& value) override { Write().text = value; }
    TCoord GetState_XLocation() const override { return Read().x; }
    void SetState_XLocation(TCoord value) override { Write().x = value; }
    TCoord GetState_YLocation() const override { return Read().y; }
    void SetState_YLocation(TCoord value) override { Write().y = value; }
    TCoord GetState_Size() const override { return Read().size; }
    void SetState_Size(TCoord value) override { Write().size = value; }
    // The stored width field, not the extent of the lettering, which GetState_TTFTextWidth gives.
    TCoord GetState_Width() const override { return Read().width; }
    void SetState_Width(TCoord value) override { Write().width = value; }
    double GetState_Rotation() const override { return Read().rotation; }
    void SetState_Rotation(double value) override { Write().rotation = value; }
    bool GetState_Mirror() const override { return Read().mirror; }
    // Only the flag changes. The location stays, because it is the point about which the text is
    // mirrored.
    void SetState_Mirror(bool value) override { Write().mirror = value; }
    int GetState_FontID() const override { return Read().fontId; }
    void SetState_FontID(int value) override { Write().fontId = value; }
    bool IsDesignator() const override;
    bool IsComment() const override;
    // The result holds its own strokes, so later changes to the text do not reach it. It is null
    // when Fault::Strikes returns true.
    StrokeArrayPtr ConvertToStrokeArray() const override;

    bool GetState_UseTTFonts() const override { return Read().trueType; }
    void SetState_UseTTFonts(bool value) override { Write().trueType = value; }
    std::string GetState_FontName() const override { return Read().fontName; }
    void SetState_FontName(const std::string& value) override { Write().fontName = value; }
    bool GetState_Bold() const override { return Read().bold; }
    void SetState_Bold(bool value) override { Write().bold = value; }
    bool GetState_Italic() const override { return Read().italic; }
    void SetState_Italic(bool value) override { Write().italic = value; }
    bool GetState_Inverted() const override { return Read().inverted; }
    void SetState_Inverted(bool value) override { Write().inverted = value; }
    TCoord GetState_InvertedTTTextBorder() const override { return Read().invertedBorder; }
    void SetState_InvertedTTTextBorder(TCoord value) override { Write().invertedBorder = value; }
    // Taken from the glyphs and not from a field, so it cannot be set; change the text or its font
    // settings instead.
    TCoord GetState_TTFTextWidth() const override;
    TCoord GetState_TTFTextHeight() const override;
    // Null for a stroke font, so test the result. The polygon belongs to no object, and changing
    // it leaves the text alone.
    GeometricPolygonPtr TTTextOutlineGeometricPolygon() const override;
};

// What pads and vias share. State must have x, y, hole, planes, tentingTop and tentingBottom under
// those names, as PadData and ViaData do. The base depends on the template parameters, so Read and
// Write are found only through `this->`.
template <typename Face, typename State>
class Drilled : public Primitive<Face, State> {
public:
    TCoord GetState_XLocation() const override { return this->Read().x; }
    void SetState_XLocation(TCoord value) override { this->Write().x = value; }
    TCoord GetState_YLocation() const override { return this->Read().y; }
    void SetState_YLocation(TCoord value) override { this->Write().y = value; }
    TCoord GetState_HoleSize() const override { return this->Read().hole; }
    void SetState_HoleSize(TCoord value) override { this->Write().hole = value; }

    TPlaneConnectionStyle PlaneConnectionStyleForLayer(TV6_Layer plane) const override {
        const auto& connections = this->Read().planes.connections;
        // A plane without an entry counts as not connected. The test comes first because at()
        // throws for a missing key, and nothing is added to the map by asking.
        return connections.contains(plane) ? connections.at(plane) : ePlaneNoConnect;
    }
    // The values from here to the relief entries can only be read through this class; they have no
    // setters here and come from PlaneData.
    TCoord GetState_PowerPlaneClearance() const override { return this->Read().planes.clearance; }
    TCoord GetState_PowerPlaneReliefExpansion() const override { return this->Read().planes.reliefExpansion; }
    TCoord GetState_ReliefAirGap() const override { return this->Read().planes.reliefAirGap; }
    TCoord GetState_ReliefConductorWidth() const override { return this->Read().planes.reliefConductorWidth; }
    int GetState_ReliefEntries() const override { return this->Read().planes.reliefEntries; }
    bool GetState_IsTenting_Top() const override { return this->Read().tentingTop; }
    bool GetState_IsTenting_Bottom() const override { return this->Read().tentingBottom; }

protected:
    explicit Drilled(TObjectId kind) : Primitive<Face, State>(kind) {}
};

// Copper is reached through PadData::On, which takes a layer's own entry in `apart` or else falls
// back to `top`. If the bottom layer has no entry, setting the top width to 80 makes the bottom
// width 80 as well; with an entry, it keeps its own.
class PcbPad final : public Drilled<IPCB_Pad, PadData> {
public:
    PcbPad() : Drilled(ePadObject) {}

    std::string GetState_Name() const override { return Read().name; }
    void SetState_Name(const std::string& value) override { Write().name = value; }
    double GetState_Rotation() const override { return Read().rotation; }
    void SetState_Rotation(double value) override { Write().rotation = value; }
    bool GetState_Plated() const override { return Read().plated; }
    void SetState_Plated(bool value) override { Write().plated = value; }

    TCoord GetState_TopXSize() const override { return Read().On(eV6_TopLayer).width; }
    // Goes through On and not straight to `top`, because the top layer can itself be listed in
    // `apart`. Writing to `top` would then change the layers that are not listed and leave the top
    // layer as it was.
    void SetState_TopXSize(TCoord value) override { Write().On(eV6_TopLayer).width = value; }
    TCoord GetState_TopYSize() const override { return Read().On(eV6_TopLayer).height; }
    void SetState_TopYSize(TCoord value) override { Write().On(eV6_TopLayer).height = value; }
    TShape GetState_TopShape() const override { return Read().On(eV6_TopLayer).shape; }
    void SetState_TopShape(TShape value) override { Write().On(eV6_TopLayer).shape = value; }
    // There is no test of whether the pad reaches the layer: one without its own entry gives the
    // size of `top`, where a via would give 0 for a layer it does not span.
    TCoord GetState_XSizeOnLayer(TV7_Layer layer) const override { return Read().On(layer).width; }
    TCoord GetState_YSizeOnLayer(TV7_Layer layer) const override { return Read().On(layer).height; }
    TShape GetState_ShapeOnLayer(TV7_Layer layer) const override { return Read().On(layer).shape; }
    // The stack getters read the same entry as the plain ones, so the two sets agree on every
    // layer.
    TCoord GetState_XStackSizeOnLayer(TV7_Layer layer) const override { return Read().On(layer).width; }
    TCoord GetState_YStackSizeOnLayer(TV7_Layer layer) const override { return Read().On(layer).height; }
    TShape GetState_StackShapeOnLayer(TV7_Layer layer) const override { return Read().On(layer).shape; }
    // The stored radius is optional, so it is not returned directly. By the rule in PadCopper, a
    // rounded rectangle of 60 by 40 with no radius set has one of 10.
    TCoord GetState_CornerRadiusOnLayer(TV7_Layer layer) const override { return CornerRadius(Read().On(layer)); }
    TCoord GetState_XPadOffsetOnLayer(TV6_Layer layer) const override { return Read().On(layer).offset.X; }
    TCoord GetState_YPadOffsetOnLayer(TV6_Layer layer) const override { return Read().On(layer).offset.Y; }

    THoleType GetState_HoleType() const override { return Read().holeType; }
    void SetState_HoleType(THoleType value) override { Write().holeType = value; }
    // This need not return what was set. With a hole size of 30 and a width of 50, a round hole
    // gives 30 and any other type 50. The 50 stays stored while the hole is round and shows again
    // once the type changes.
    TCoord GetState_HoleWidth() const override { return Read().HoleWidth(); }
    void SetState_HoleWidth(TCoord value) override { Write().holeWidth = value; }
    double GetState_HoleRotation() const override { return Read().holeRotation; }
    void SetState_HoleRotation(double value) override { Write().holeRotation = value; }
};

/// Always on the multi-layer. The mask and paste layers of a side count as its outer conductor.
class PcbVia final : public Drilled<IPCB_Via, ViaData> {
public:
    PcbVia() : Drilled(eViaObject) {}

    TCoord GetState_Size() const override { return Read().size; }
    // Layers listed in `apart` keep their own size; only the others follow this value.
    void SetState_Size(TCoord value) override { Write().size = value; }
    // A result of 0 means that the via does not span the layer, so test for it before using the
    // size as copper.
    TCoord GetState_SizeOnLayer(TV7_Layer layer) const override { return SizeOn(Read(), layer); }
    TCoord GetState_StackSizeOnLayer(TV7_Layer layer) const override { return SizeOn(Read(), layer); }
    // Null until the via is on a board.
    LayerObjectPtr StartLayer() const override { return LayerHandle(Read().startLayer); }
    LayerObjectPtr StopLayer() const override { return LayerHandle(Read().stopLayer); }

private:
    // Does nothing on purpose of the class rule above: the layers a via reaches are set by
    // startLayer and stopLayer, not by a single layer.
    void MoveToLayer(TV7_Layer /*layer*/) override {}
    // Takes the state as an argument, so the getters call Read() once and the lookup works on that
    // one state.
    TCoord SizeOn(const ViaData& via, TV7_Layer layer) const;
    LayerObjectPtr LayerHandle(TV7_Layer layer) const;
};

}  // namespace quorvel::standin
