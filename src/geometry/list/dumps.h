// Lists as separated values, and as statements that rebuild them in a test.
#pragma once

#include "base/text/string_list.h"
#include "geometry/list/outline_list.h"
#include "geometry/report_sink.h"

namespace quorvel {

/// Appends one DumpToCsvLine per element. The list's properties are not written.
void DumpToCsv(const TBoardOutlineObjectList& list, TStringList& lines);

/// Appends one element per line. A line that cannot be read throws, and nothing is appended.
void LoadFromCsv(TBoardOutlineObjectList& list, const TStringList& lines);

/// Appends comments with the list's name and its first element's width, then GetTestDataLine of each element.
void ListTestDataToStringList(const TBoardOutlineObjectList& list, bool simple, int listIndex, TStringList& lines);

/// Gives that text for the variable "tmpList", and reports it when `show` is set.
TStringList CreateTestDataSimple(const TBoardOutlineObjectList& list, bool show, bool simple, ReportSink& sink);

/// Reports that text for every list.
void CreateTestDataFromLists(const TShapeList& lists, ReportSink& sink);

/// The same, with statements that declare each list, set its properties and add it to a list of lists.
void CreateTestDataFromListsToCreateLists(const TShapeList& lists, ReportSink& sink);

}  // namespace quorvel
