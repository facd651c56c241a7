// Sample outlines, and measures of them that do not depend on the code under test.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>

#include "geometry/list/outline_list.h"
#include "geometry/report_sink.h"

namespace quorvel {

// How GoogleTest shows these in a failure.
void PrintTo(Point point, std::ostream* out);
void PrintTo(const Box& box, std::ostream* out);
void PrintTo(const SharedText& text, std::ostream* out);
void PrintTo(const TOutlineObject& element, std::ostream* out);

}  // namespace quorvel

namespace quorvel::test {

/// Lines through the corners and back to the first.
TBoardOutlineObjectList PolygonOf(std::initializer_list<Point> corners);

/// Counter-clockwise from the low corner.
TBoardOutlineObjectList RectangleOf(Box box);

/// Four lines and four quarter arcs, counter-clockwise.
TBoardOutlineObjectList RoundedRectangleOf(Box box, double radius);

/// An arc from the angle `from` to the angle `to`, in degrees, which runs clockwise when `to` is the smaller.
TOutlineObject ArcOf(Point centre, double radius, double from, double to);

/// The same elements, the one at `first` first, and those before it after the last.
TBoardOutlineObjectList Rotated(const TBoardOutlineObjectList& list, int first);

/// The elements of all the lists, in order.
TBoardOutlineObjectList Concatenated(const TShapeList& lists);

/// A letter for each element: L for a line, A for an arc, C for a circle, ? for the rest.
std::string KindsOf(const TBoardOutlineObjectList& list);

/// The exact area inside closed loops of lines, arcs and circles; counter-clockwise counts as positive.
double SignedArea(const TBoardOutlineObjectList& loops);

/// True when each element starts where the one before it ends, the first at the end of the last.
bool IsClosedChain(const TBoardOutlineObjectList& shape, double tolerance = 1e-6);

struct RecordingSink final : ReportSink {
    void ShowMessage(std::string_view text) override { messages.Add(std::string(text)); }
    void ShowError(std::string_view text) override { errors.Add(std::string(text)); }
    void ShowReport(const TStringList& lines) override { reports.Add(lines); }

    TStringList messages;
    TStringList errors;
    List<TStringList> reports;
};

}  // namespace quorvel::test
