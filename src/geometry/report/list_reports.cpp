/*
 * Builds text reports of whole outlines: header lines, one numbered line for each element and, in
 * the readable form, measures of the outline. The functions with a TStringList append to it
 * without clearing it, so several lists can share one report. ShowOutlineObjects and ShowLists
 * collect all lines first and then hand them to the sink in one call.
 */
#include "geometry/report/list_reports.h"

#include <fmt/core.h>

#include <algorithm>
#include <exception>

#include "base/colours.h"
#include "base/text/fields.h"
#include "geometry/element/element_measures.h"
#include "geometry/list/contents.h"
#include "geometry/list/list_measures.h"
#include "geometry/report/element_reports.h"

namespace quorvel {
namespace {

// Needs at least one element, because it reads the longest one by index; ShowOutlineObjectsToList
// checks that first.
void AddMeasures(const TBoardOutlineObjectList& list, TStringList& lines, TFormatSettings format) {
    const auto number = [&](double value) { return FormatFloat("0.000000000", value, format); };
    const auto pair = [&](double x, double y) { return fmt::format("{} | {}", number(x), number(y)); };
    const auto located = [&](LengthAt at) { return fmt::format("{} |  Index : {}", number(at.length), at.index); };

    // Raised to 0 when no longest line is found and the index is negative, so the report then
    // shows the first element's length.
    const int longest = std::max(GetIndexOfLongestLine(list, 0.0), 0);
    const Point centroid = GetCentroid(list);
    const Box box = GetBoundingRectangle(list);
    lines.Add("Min Length : " + located(GetMinLengthLine(list)));
    lines.Add("Max Length : " + located({CalcLineLength(list[longest]), longest}));
    lines.Add("MaxGap : " + located(GetMaxGap(list)));
    lines.Add("Average Length : " + number(GetAverageLength(list)));
    lines.Add("Centroid : " + pair(centroid.x, centroid.y));
    lines.Add("Bounding Rect : " + pair(box.xl, box.yl) + " ; " + pair(box.xh, box.yh));
    lines.Add("x, y size : " + pair(box.Width(), box.Height()));
}

}  // namespace

std::string GetLayerStr(const TBoardOutlineObjectList& list) {
    return TopOrBottomStr(list.fTop);
}

// An empty list still gets its two header lines, so it remains visible in a report of several
// lists. The default format applies unless the caller passes one, and the same format reaches the
// elements and the measures.
void ShowOutlineObjectsToList(const TBoardOutlineObjectList& list, TStringList& lines, TFormatSettings format) {
    lines.Add(fmt::format("Name : {} | Net : {} | Comment : {}", list.fListName.str(), list.fListNetName.str(),
                          list.fListComment.str()));
    lines.Add(fmt::format(
        "Attribute : {} > {} | Height : {} | Offset : {} | Loops : {} | Colour : {} | Layer : {} | Layer Name : {} | "
        "Reverse Dir : {} | OutlineType : {}",
        list.fAttributeName.str(), list.fParameterValue.str(), FloatToStr(list.fBodyHeight, format),
        FloatToStr(list.fOffSet, format), list.fNumLoops, ColorToString(list.fColour), GetLayerStr(list),
        list.fLayerName.str(), TrueFalseStr(list.fReverseExtrudeDir), static_cast<int>(list.fOutlineType)));
    for (int i = 0; i < list.Count(); ++i) {
        lines.Add(std::to_string(i) + GetInfo(list[i], format));
    }
    if (!list.empty()) {
        AddMeasures(list, lines, format);
    }
}

// Nothing separates the lists but the line starting with "Name : " that opens each. An exception
// ends the whole run here, unlike in ShowLists.
void ShowListsToList(const TShapeList& lists, TStringList& lines, TFormatSettings format) {
    for (const TBoardOutlineObjectList& list : lists) {
        ShowOutlineObjectsToList(list, lines, format);
    }
}

// The counterpart of ShowOutlineObjectsToList with name=value headers. It adds no measures, and
// its element lines come from FormattedOutput, for example "0 : " followed by fields separated by
// "|".
void FormattedOutputToList(const TBoardOutlineObjectList& list, TStringList& lines, TFormatSettings format) {
    lines.Add("Name=" + list.fListName.str());
    lines.Add(fmt::format(
        "Attribute={}>{}|Height={}|Offset={}|Loops={}|Colour={}|Layer={}|Layer Name={}|Net Name={}|Comment={}|"
        "ReversDir={}",
        list.fAttributeName.str(), list.fParameterValue.str(), FloatToStr(list.fBodyHeight, format),
        FloatToStr(list.fOffSet, format), list.fNumLoops, ColorToString(list.fColour), GetLayerStr(list),
        list.fLayerName.str(), list.fListNetName.str(), list.fListComment.str(),
        TrueFalseStr(list.fReverseExtrudeDir)));
    for (int i = 0; i < list.Count(); ++i) {
        lines.Add(std::to_string(i) + FormattedOutput(list[i], format));
    }
}

void ShowOutlineObjects(const TBoardOutlineObjectList& list, ReportSink& sink) {
    TStringList lines;
    ShowOutlineObjectsToList(list, lines);
    sink.ShowReport(lines);
}

void ShowLists(const TBoardOutlineObjectList& list, const TShapeList& lists, ReportSink& sink) {
    // `lists` takes precedence: `list` is looked at only when there are no lists, and a message
    // replaces the report when it is empty too.
    if (lists.empty()) {
        if (list.empty()) {
            sink.ShowMessage("No Objects in List for : " + list.fListName.str());
        } else {
            ShowOutlineObjects(list, sink);
        }
        return;
    }
    TStringList lines;
    for (int i = 0; i < lists.Count(); ++i) {
        // Caught for each list, so one that fails does not cost the report of the others. Lines
        // that it added before the exception stay, and the line with its index follows them.
        try {
            ShowOutlineObjectsToList(lists[i], lines);
        } catch (const std::exception&) {
            lines.Add(fmt::format("Exception for index : {}", i));
        }
    }
    sink.ShowReport(lines);
}

}  // namespace quorvel
