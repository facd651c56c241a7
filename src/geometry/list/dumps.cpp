/*
 * Writes lists as text in two forms: separated values, which LoadFromCsv reads back, and C++
 * statements for a test. The statement dumps build on ListTestDataToStringList, which writes the
 * elements of one list. CreateTestDataFromListsToCreateLists surrounds that with a declaration and
 * a final Add, tied together by the list's index in the variable name.
 */
#include "geometry/list/dumps.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "base/text/number_text.h"
#include "base/text/text.h"
#include "geometry/element/element_csv.h"
#include "geometry/report/element_reports.h"

namespace quorvel {
namespace {

// The format {:?} writes a text in quotes with its special characters escaped, so a name with a
// quote or a line break still gives a valid literal. `listIndex` must be the one passed to
// ListTestDataToStringList, or the statements would name different variables.
void AddDeclaration(const TBoardOutlineObjectList& list, int listIndex, TStringList& lines) {
    lines.Add(fmt::format("TBoardOutlineObjectList List_{};", listIndex));
    lines.Add(fmt::format("List_{}.fListName = {:?};", listIndex, list.fListName.str()));
    lines.Add(fmt::format("List_{}.fTop = {};", listIndex, list.fTop));
    lines.Add(fmt::format("List_{}.fLayerName = {:?};", listIndex, list.fLayerName.str()));
    lines.Add(
        fmt::format("List_{}.fOutlineType = TOutlineType{{{}}};", listIndex, static_cast<int>(list.fOutlineType)));
}

}  // namespace

void DumpToCsv(const TBoardOutlineObjectList& list, TStringList& lines) {
    for (const TOutlineObject& element : list) {
        lines.Add(DumpToCsvLine(element));
    }
}

void LoadFromCsv(TBoardOutlineObjectList& list, const TStringList& lines) {
    // Elements gather here first, so a line that throws halfway leaves `list` as it was.
    List<TOutlineObject> loaded;
    for (const std::string& line : lines) {
        // A new element for each line keeps values of the previous line from carrying over.
        TOutlineObject element;
        ElementFromCsvLine(element, line);
        loaded.Add(std::move(element));
    }
    list.Append(std::move(loaded));
}

void ListTestDataToStringList(const TBoardOutlineObjectList& list, bool simple, int listIndex, TStringList& lines) {
    // A line break in the name would end the comment and leave the rest to be compiled as code, so
    // it becomes a space.
    lines.Add("// Name: " + ReplaceCharacters(list.fListName, "\r\n", ' '));
    if (!list.empty()) {
        lines.Add("// Width: " + FloatToStr(list.First().WidthOrHeight));
    }
    for (const TOutlineObject& element : list) {
        lines.Add(GetTestDataLine(element, simple, listIndex));
    }
}

TStringList CreateTestDataSimple(const TBoardOutlineObjectList& list, bool show, bool simple, ReportSink& sink) {
    TStringList lines;
    // kNotFound stands for a list without an index, which selects the name "tmpList".
    ListTestDataToStringList(list, simple, kNotFound, lines);
    if (show) {
        sink.ShowReport(lines);
    }
    return lines;
}

void CreateTestDataFromLists(const TShapeList& lists, ReportSink& sink) {
    TStringList lines;
    for (int i = 0; i < lists.Count(); ++i) {
        ListTestDataToStringList(lists[i], false, i, lines);
    }
    sink.ShowReport(lines);
}

void CreateTestDataFromListsToCreateLists(const TShapeList& lists, ReportSink& sink) {
    TStringList lines;
    for (int i = 0; i < lists.Count(); ++i) {
        AddDeclaration(lists[i], i, lines);
        ListTestDataToStringList(lists[i], false, i, lines);
        // This statement must follow the elements. Lists hold their items by value, so anything
        // added to List_0 after it would be missing from `lists`.
        lines.Add(fmt::format("lists.Add(List_{});", i));
    }
    sink.ShowReport(lines);
}

}  // namespace quorvel
