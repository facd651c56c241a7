// The outline list, and the lists made of it. Their operations are free functions, one header per family.
#pragma once

#include "base/list.h"
#include "geometry/element/element.h"

namespace quorvel {

/// What a list says about itself, and hands on to the lists made from it.
struct OutlineProperties {
    // As last counted; adding an element does not change them.
    int FLineCount = 0;
    int FArcCount = 0;
    int fNumLoops = 0;

    SharedText fListName;
    SharedText fListComment;
    SharedText fListNetName;
    SharedText fLayerName;
    SharedText fAttributeName;
    SharedText fParameterValue;
    SharedText fMlBaseFeatureAttributeName;
    SharedText fFolderName;
    SharedText fRigidFlexPartName;
    SharedText fLogstr;
    TOutlineType fOutlineType = otBoardOutline;
    bool fTop = true;
    bool fIsVudedoPolygon = false;
    bool fIsVudedoPolygonHole = false;
    bool fIsVudedoTearDropElement = false;
    TColor fColour = 0;
    int fPriority = 0;
    double fOpacity = 1.0;
    double fOffSet = 0.0;  ///< The distance by which offsetting grows the shape.
    double fSolderMaskExpansion = 0.0;
    double fArea = 0.0;  ///< Where an operation has computed it.

    // The three-dimensional body made from the list.
    double fBodyHeight = 0.0;
    double fExtrudeThicknessD2 = 0.0;
    double fCylRx = 0.0;  ///< A cylinder's rotation about each axis, in degrees.
    double fCylRy = 0.0;
    double fCylRz = 0.0;
    SharedText fBodyBasePlaneId;  ///< "xy", "xz" or "yz".
    bool fExtrudeSingleDir = true;
    bool fReverseExtrudeDir = false;
    bool fSketchRefIsPlane = false;
    bool fMergeExtrusion = false;

    bool operator==(const OutlineProperties&) const = default;
};

/// Elements in order: loose ones, one shape chained end to start, or the loops of one outline in ascending order
/// of their labels (0 the outer boundary, 1 and up the holes).
///
/// Clear, TakeItems and SetItems leave the properties as they are. Each adder gives the new element's index.
struct TBoardOutlineObjectList : List<TOutlineObject>, OutlineProperties {
    using List::List;

    TOutlineObject& GetRecord(int index) { return (*this)[index]; }
    const TOutlineObject& GetRecord(int index) const { return (*this)[index]; }

    int AddLine(Point start, Point end);

    /// One vertex of a point list.
    int AddPoint0(Point point);

    /// A counter-clockwise arc, given by its ends (both angles 0), its angles (both ends at the origin) or both.
    /// From 0 to 360, within 0.01, it becomes a circle.
    int AddArc(Point start, Point end, Point centre, double radius, double startAngle, double endAngle);
    int AddArcExt(Point start, Point end, Point centre, double radius, double startAngle, double endAngle,
                  bool clockwise);

    /// An arc as the editor's text format states it: clockwise when `start` lies at the end angle. Its end point
    /// is left for UpdateArcEndPoints.
    int AddVudedoAsciiArc(Point start, Point centre, double radius, double startAngle, double endAngle);

    /// Adds nothing and gives kNotFound unless the radius is positive.
    int AddCircle(Point centre, double radius);

    int AddHole(Point centre, double radius, bool plated, TIdfHoleType type);
    int AddText(Point anchor, double rotation, double height, SharedText fontName, SharedText text, bool trueType,
                bool bold, bool italic);
    int AddFromRecord(const TOutlineObject& element);

    bool operator==(const TBoardOutlineObjectList&) const = default;

    // These two belong to the elements and are not handed on with the properties.
    int fCircleCount = 0;
    bool fClosed = false;  ///< Set by shape assembly on a chain that closed.
};

/// One shape or outline per list; where they are ordered, the outer shape comes first.
using TShapeList = List<TBoardOutlineObjectList>;

/// Shapes grouped by net, colour, side or feature. A group's first shape carries its name and side.
using TShapeGroupList = List<TShapeList>;

/// Gives `list` the properties of `source`; its elements stay.
inline void AddListProperties(TBoardOutlineObjectList& list, const OutlineProperties& source) {
    static_cast<OutlineProperties&>(list) = source;
}

inline void CopyPropertiesToList(const TBoardOutlineObjectList& list, TBoardOutlineObjectList& target) {
    AddListProperties(target, list);
}

/// A list without elements that has the properties of `source`.
inline TBoardOutlineObjectList EmptyListLike(const OutlineProperties& source) {
    TBoardOutlineObjectList list;
    AddListProperties(list, source);
    return list;
}

/// Appends "|" and the net's name, if there is one, to the list's name.
void AssignPadsListNameForNetColour(TBoardOutlineObjectList& list);

inline bool PointEqual(double a, double b, double tolerance) {
    return SameValue(a, b, tolerance);
}

/// SamePoint under its other name.
bool PointsEqualExt(Point a, Point b, double tolerance);

}  // namespace quorvel
