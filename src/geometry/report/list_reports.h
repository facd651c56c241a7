// Reports of outline lists: as lines of text, and shown to the user.
#pragma once

#include <string>

#include "base/text/number_text.h"
#include "base/text/string_list.h"
#include "geometry/list/outline_list.h"
#include "geometry/report_sink.h"

namespace quorvel {

/// "Top" or "Bottom".
std::string GetLayerStr(const TBoardOutlineObjectList& list);

/// Appends the readable report: two lines of properties, one for each element and, unless the list is empty,
/// seven of measures.
void ShowOutlineObjectsToList(const TBoardOutlineObjectList& list, TStringList& lines, TFormatSettings format = {});
void ShowListsToList(const TShapeList& lists, TStringList& lines, TFormatSettings format = {});

/// Appends the name=value report: two lines of properties and one for each element.
void FormattedOutputToList(const TBoardOutlineObjectList& list, TStringList& lines, TFormatSettings format = {});

/// Shows the readable report.
void ShowOutlineObjects(const TBoardOutlineObjectList& list, ReportSink& sink);

/// Shows the readable reports of `lists`. Without any it shows that of `list`, or says that `list` is empty.
void ShowLists(const TBoardOutlineObjectList& list, const TShapeList& lists, ReportSink& sink);

}  // namespace quorvel
