// One element of an outline. Its operations are free functions, one header of this folder per family.
#pragma once

#include "base/numbers.h"
#include "base/text/shared_text.h"
#include "geometry/enums.h"
#include "geometry/point.h"

namespace quorvel {

/// A line, arc, circle, hole, pad shape or text. Lengths are in the unit of the list that holds it; angles are
/// degrees counter-clockwise from the x axis. What the geometry members mean depends on the kind:
///
///   line               (X1, Y1) to (X2, Y2), WidthOrHeight wide. In a point list only (X1, Y1) counts.
///   arc                (X1, Y1) to (X2, Y2) about (xc, yc) at Rad, clockwise when IsCW; StartAngle and
///                      EndAngle are those of the two ends.
///   circle             (xc, yc) and Rad; (X1, Y1) and (X2, Y2) are the corners of its square.
///   hole, round pad    (xc, yc) and Rad.
///   rectangle, square  corners (X1, Y1) and (X2, Y2), turned by StartAngle about (xc, yc).
///   oval, other pads   WidthOrHeight by Rad about (xc, yc), turned by StartAngle. A rounded or chamfered
///                      rectangle has a CornerSize and an Expansion, which it keeps in members of other names.
///   text               Comment at (xc, yc), TextHeight high, turned by StartAngle.
struct TOutlineObject {
    /// A line with every member zero or empty.
    TOutlineObject() = default;

    /// Sets the defaults for real elements (text factors 1, `vjLower`, `htIdfOther`) and completes the geometry:
    /// an arc gets its ends when they are all 0, and its radius and angles when those are all 0; a circle gets
    /// its square and the angles 0 and 360.
    TOutlineObject(TElementType kind, Point start, Point end, Point centre = {}, double radius = 0.0,
                   double startAngle = 0.0, double endAngle = 0.0, bool clockwise = false);

    Point Start() const { return {X1, Y1}; }
    Point End() const { return {X2, Y2}; }
    Point Centre() const { return {xc, yc}; }
    void SetStart(Point point) {
        X1 = point.x;
        Y1 = point.y;
    }
    void SetEnd(Point point) {
        X2 = point.x;
        Y2 = point.y;
    }
    void SetCentre(Point point) {
        xc = point.x;
        yc = point.y;
    }

    /// A rounded or chamfered rectangle's corner size, kept in TextHeight.
    double CornerSize() const { return TextHeight; }
    void SetCornerSize(double size) { TextHeight = size; }
    /// A rounded or chamfered rectangle's growth on every side, kept in EndAngle.
    double Expansion() const { return EndAngle; }
    void SetExpansion(double expansion) { EndAngle = expansion; }

    /// -1 for clockwise, else 1.
    int SwArcDir() const { return IsCW ? -1 : 1; }

    bool operator==(const TOutlineObject&) const = default;

    double X1 = 0.0;
    double Y1 = 0.0;
    double X2 = 0.0;
    double Y2 = 0.0;
    double xc = 0.0;
    double yc = 0.0;
    double Rad = 0.0;
    double StartAngle = 0.0;
    double EndAngle = 0.0;
    double WidthOrHeight = 0.0;
    double HoleSize = 0.0;
    double TextHeight = 0.0;
    double TextWidthFactor = 0.0;
    double TextHeightFactor = 0.0;

    int LoopLabel = 0;  ///< 0 for the outer boundary, 1 and up for the holes.
    TColor Colour = 0;

    TElementType Element = etLine;
    TIdfHoleType IdfHoleType = htIdfNONE;
    THorJust TextHorizontalJustification = hjLeft;
    TVerJust TextVerticleJustification = vjUpper;
    bool IsCW = false;
    bool IsMountingHole = false;
    bool IsVia = false;
    bool IsKeepout = false;
    bool Plated = false;
    bool IsTtFont = false;
    bool TextIsBold = false;
    bool TextIsItalic = false;
    bool TextIsMirrored = false;

    SharedText KeepoutType;
    SharedText Comment;  ///< The text of a text element.
    SharedText FontName;
    SharedText LayerName;
    SharedText NetName;
    SharedText PadDes;
    SharedText ComponentDes;
    SharedText IdxId;
    SharedText UniqueId;  ///< Of the board object that the element came from.
};

/// True for the two kinds that run from a start to an end.
inline bool IsLineOrArc(const TOutlineObject& element) {
    return element.Element == etLine || element.Element == etArc;
}

/// Completes an arc or circle as the constructor does.
void CompleteGeometry(TOutlineObject& element);

/// A copy with its geometry completed.
TOutlineObject CreateFromRecord(const TOutlineObject& source);

/// Copies everything but the kind and the nine values from X1 to EndAngle.
void AddProperties(TOutlineObject& element, const TOutlineObject& source);

/// Copies only the nine values from X1 to EndAngle.
void UpdateFromObject(TOutlineObject& element, const TOutlineObject& source);

void AsssignFromObject(TOutlineObject& element, const TOutlineObject& source);
void SetLoopLabelToZero(TOutlineObject& element);

}  // namespace quorvel
