/*
 * Writes each loop as a starting point with the angle 0, followed by one point for each edge with
 * that edge's included angle. A loop is a run of neighbouring elements with one label, so a loop
 * of four lines gives five records. The elements must already be in loop order, since nothing is
 * sorted here.
 */
#include "geometry/report/idf_records.h"

#include <fmt/core.h>

#include <stdexcept>

#include "geometry/vector_math.h"

namespace quorvel {
namespace {

// Kinds other than arcs and circles count as straight edges, with the angle 0.
double IncludedAngle(const TOutlineObject& element) {
    switch (element.Element) {
    case etArc: return SignedSweepAngle(element.Start(), element.Centre(), element.End(), element.SwArcDir());
    case etCircle: return kFullTurn;
    default: return 0.0;
    }
}

}  // namespace

void FormatForIDF(const TBoardOutlineObjectList& list, TStringList& records, double idfFactor, char separator,
                  TFormatSettings format) {
    // Checked before the first record, so a failing call leaves `records` as it was.
    if (idfFactor == 0.0) {
        throw std::invalid_argument("The IDF factor must not be 0");
    }
    const auto number = [&](double value) { return FormatFloat("0.00000", value, format); };
    const auto addRecord = [&](int label, Point point, double angle) {
        records.Add(fmt::format("{1}{0}{2}{0}{3}{0}{4}", separator, label, number(point.x / idfFactor),
                                number(point.y / idfFactor), number(angle)));
    };

    for (int i = 0; i < list.Count(); ++i) {
        const TOutlineObject& element = list[i];
        const int label = element.LoopLabel;
        const double angle = IncludedAngle(element);
        // An exact comparison works for circles, because IncludedAngle returns this very constant
        // for them.
        const bool circle = angle == kFullTurn;
        if (i == 0 || list[i - 1].LoopLabel != label) {
            addRecord(label, circle ? element.Centre() : element.Start(), 0.0);
        }
        // An edge ends where the next one starts, not at its own end, so a small gap between them
        // leaves one vertex instead of two.
        if (i + 1 < list.Count() && list[i + 1].LoopLabel == label) {
            addRecord(label, list[i + 1].Start(), angle);
        } else {
            // A circle at (5, 5) with radius 2, label 0 and factor 1 gives "0 5.00000 5.00000
            // 0.00000" and "0 7.00000 5.00000 360.00000" when separated by blanks.
            addRecord(label, circle ? element.Centre() + Point{element.Rad, 0.0} : element.End(), angle);
        }
    }
}

void FormatForIdfKeepout(const TBoardOutlineObjectList& list, TStringList& records, double idfFactor,
                         TFormatSettings format) {
    FormatForIDF(list, records, idfFactor, ' ', format);
}

}  // namespace quorvel
