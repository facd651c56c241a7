#include "geometry/list/list_transforms.h"

#include <numbers>

#include "base/text/number_text.h"
#include "geometry/element/element_arc_data.h"
#include "geometry/vector_math.h"

namespace quorvel {

void AddOffsetToList(TBoardOutlineObjectList& list, Point offset) {
    for (TOutlineObject& element : list) {
        OffsetObject(element, offset);
    }
}

void RotateAroundPoint(TBoardOutlineObjectList& list, double degrees, Point pivot) {
    RotateAroundPointWithTolerance(list, degrees, pivot, 0.0);
}

void RotateAroundPointWithTolerance(TBoardOutlineObjectList& list, double degrees, Point pivot, double tolerance) {
    RotateAroundPointWithToleranceExt(list, degrees, pivot, tolerance, true);
}

void RotateAroundPointWithToleranceExt(TBoardOutlineObjectList& list, double degrees, Point pivot, double tolerance,
                                       bool addPivotBack) {
    for (TOutlineObject& element : list) {
        RotateObjectWithToleranceExt(element, pivot, degrees, tolerance, addPivotBack);
    }
}

void RotateRecord(TBoardOutlineObjectList& list, int index, Point pivot, double radians) {
    TOutlineObject& element = list[index];
    MapPoints(element, [=](Point point) { return RotatePoint(point, pivot, radians); });
    if (element.Element == etArc) {
        CalculateArcAnglesUsingEndPoints(element);
    }
}

void Mirror(TBoardOutlineObjectList& list, Mirroring mirroring) {
    for (TOutlineObject& element : list) {
        MirrorObject(element, mirroring);
    }
}

void MirrorAlt(TBoardOutlineObjectList& list, int xSign, int ySign) {
    for (TOutlineObject& element : list) {
        MapPoints(element, [=](Point point) { return Point{point.x * xSign, point.y * ySign}; });
        if (xSign == -1 || ySign == -1) {
            element.IsCW = !element.IsCW;
        }
    }
}

void TransformFromBottom(TBoardOutlineObjectList& list, double degrees, Point origin) {
    AddOffsetToList(list, Point{} - origin);
    RotateAroundPoint(list, -degrees, {});
    Mirror(list, {.aroundX = true});
    RotateAroundPoint(list, kHalfTurn, {});
}

void TransformToBottom(TBoardOutlineObjectList& list, double degrees) {
    RotateAroundPoint(list, degrees, {});
    Mirror(list, {.aroundX = true});
}

void TransformFromBottomForVudedoAscii(TBoardOutlineObjectList& list, double degrees, Point origin) {
    AddOffsetToList(list, Point{} - origin);
    RotateAroundPoint(list, -degrees, {});
    Mirror(list, {.aroundX = true, .reverseArcs = true});
    AddOffsetToList(list, origin);
}

Point RotateMirrorPoint(Point point, Point pivot, double radians) {
    const Point turned = RotatePoint(point, pivot, -radians);
    return RotatePoint({-turned.x, turned.y}, {}, std::numbers::pi);
}

void TransformRecordFromBottom(TBoardOutlineObjectList& list, int index, Point pivot, double radians) {
    MapPoints(list[index], [=](Point point) { return RotateMirrorPoint(point, pivot, radians); });
}

void ApplyFactor(TBoardOutlineObjectList& list, double factor) {
    ApplyFactorExtended(list, factor);
    list.fSolderMaskExpansion *= factor;
}

void ApplyFactorExtended(TBoardOutlineObjectList& list, double factor) {
    for (TOutlineObject& element : list) {
        ScaleObject(element, factor);
    }
    list.fOffSet *= factor;
    list.fBodyHeight *= factor;
}

void ApplyPrecision(TBoardOutlineObjectList& list, std::string_view pattern) {
    for (TOutlineObject& element : list) {
        ApplyPrecisionToObject(element, pattern);
    }
    list.fOffSet = RoundToPattern(pattern, list.fOffSet);
    list.fBodyHeight = RoundToPattern(pattern, list.fBodyHeight);
}

void ApplyRounding(TBoardOutlineObjectList& list) {
    for (TOutlineObject& element : list) {
        ApplyRoundingToObject(element);
    }
    list.fOffSet = RoundHalfEven(list.fOffSet);
    list.fBodyHeight = RoundHalfEven(list.fBodyHeight);
}

void ApplyWidth(TBoardOutlineObjectList& list, double width) {
    for (TOutlineObject& element : list) {
        element.WidthOrHeight = width;
    }
}

void AddOffsetToListsInObjectList(TShapeList& lists, Point offset) {
    for (TBoardOutlineObjectList& list : lists) {
        AddOffsetToList(list, offset);
    }
}

void RotateListsInObjectList(TShapeList& lists, double degrees, Point pivot) {
    for (TBoardOutlineObjectList& list : lists) {
        RotateAroundPoint(list, degrees, pivot);
    }
}

void MirrorListsInObjectList(TShapeList& lists, Mirroring mirroring) {
    for (TBoardOutlineObjectList& list : lists) {
        Mirror(list, mirroring);
    }
}

void ApplyFactorToObjectLists(TShapeList& lists, double factor) {
    for (TBoardOutlineObjectList& list : lists) {
        ApplyFactor(list, factor);
    }
}

}  // namespace quorvel
