// Enhanced metafiles as bare numbers, put together and taken apart without the code under test.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

#include "base/files.h"

namespace quorvel::test {

/// Record types, as the published format numbers them.
enum EmrType : std::int32_t {
    kEmrHeader = 1,
    kEmrPolyBezier = 2,
    kEmrPolygon = 3,
    kEmrPolyline = 4,
    kEmrPolyBezierTo = 5,
    kEmrPolylineTo = 6,
    kEmrPolyPolygon = 8,
    kEmrWindowExtent = 9,
    kEmrWindowOrigin = 10,
    kEmrViewportExtent = 11,
    kEmrViewportOrigin = 12,
    kEmrEnd = 14,
    kEmrMapMode = 17,
    kEmrMoveTo = 27,
    kEmrSaveDc = 33,
    kEmrRestoreDc = 34,
    kEmrSelect = 37,
    kEmrPen = 38,
    kEmrBrush = 39,
    kEmrDelete = 40,
    kEmrAngleArc = 41,
    kEmrEllipse = 42,
    kEmrRectangle = 43,
    kEmrRoundRect = 44,
    kEmrArc = 45,
    kEmrPie = 47,
    kEmrLineTo = 54,
    kEmrArcTo = 55,
    kEmrPolyDraw = 56,
    kEmrBeginPath = 59,
    kEmrEndPath = 60,
    kEmrCloseFigure = 61,
    kEmrFillPath = 62,
    kEmrStrokeAndFillPath = 63,
    kEmrStrokePath = 64,
    kEmrWidenPath = 66,
    kEmrSelectClipPath = 67,
    kEmrAbortPath = 68,
    kEmrStretchDibits = 81,
    kEmrFont = 82,
    kEmrAnsiText = 83,
    kEmrText = 84,
    kEmrPolyBezier16 = 85,
    kEmrPolygon16 = 86,
    kEmrPolyline16 = 87,
    kEmrPolyBezierTo16 = 88,
    kEmrPolylineTo16 = 89,
    kEmrPolyPolygon16 = 91,
    kEmrPolyDraw16 = 92,
};

struct Emr {
    EmrType type;
    std::vector<std::int32_t> fields;  ///< What follows the type and the size.

    bool operator==(const Emr&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Emr& record);

/// Two 16-bit values as one field.
constexpr std::int32_t Shorts(int first, int second) {
    return (first & 0xFFFF) | (second << 16);
}

/// The records between a header and an end record.
Bytes MakeEmf(const std::vector<Emr>& records);
/// Every record, the header and the end included.
std::vector<Emr> SplitEmf(ByteView emf);

/// A file of tests/data/metafiles.
Bytes SampleMetafile(std::string_view name);

}  // namespace quorvel::test
