#include "placement/record/record_comparison.h"

#include <cmath>

#include "base/text/text.h"
#include "geometry/vector_math.h"

namespace quorvel {

bool CompareTop(const TIdfPartPlacementObject& record, const TIdfPartPlacementObject& other) {
    return record.Top == other.Top;
}

bool ComparePosition(const TIdfPartPlacementObject& record, const TIdfPartPlacementObject& other, double tolerance) {
    return PointsEqualExt({record.X, record.Y}, {other.X, other.Y}, tolerance);
}

bool CompareOffset(const TIdfPartPlacementObject& record, const TIdfPartPlacementObject& other, double tolerance) {
    return SameValue(record.IdfOffset, other.IdfOffset, tolerance);
}

bool CompareRotation(const TIdfPartPlacementObject& record, const TIdfPartPlacementObject& other) {
    constexpr double kTolerance = 0.01;
    return SameValue(std::remainder(record.Rotation - other.Rotation, kFullTurn), 0.0, kTolerance);
}

bool CompareWithObject(TIdfPartPlacementObject& record, const TIdfPartPlacementObject& other, double tolerance,
                       TFormatSettings format) {
    std::string notes;
    if (!CompareOffset(record, other, tolerance)) {
        notes += " | Offset Changed";
    }
    if (!CompareRotation(record, other)) {
        notes +=
            " | Rotation Changed " + FloatToStr(record.Rotation, format) + " > " + FloatToStr(other.Rotation, format);
    }
    if (!CompareTop(record, other)) {
        notes += " | Changed Sides";
    }
    record.Comment += notes;
    return notes.empty() && ComparePosition(record, other, tolerance);
}

bool ChangeSideTest(const TIdfPartPlacementObject& record, const TIdfPartPlacementObject& other, double tolerance) {
    return ComparePosition(record, other, tolerance) && !CompareTop(record, other);
}

bool MatchByPackageNameAndPartNumber(const TIdfPartPlacementObject& record, std::string_view packageName,
                                     std::string_view partNumber) {
    return SameText(record.PackageName, packageName) && SameText(record.Comment, partNumber);
}

}  // namespace quorvel
