/*
 * Turns one placement record into text: a single line of fields parted by bars, a set of labelled
 * lines, or a listing of its shapes. The functions that return a string build it from the record
 * and the number format alone. Those that take a TStringList add to what it already holds, so a
 * caller can gather several records or sections in one list. Numbers take one of two paths:
 * JoinNumbers hands them to FloatToStr without a picture, while the reports use FormatFloat with a
 * fixed number of decimals.
 */
#include "placement/record/record_text.h"

#include <fmt/core.h>

#include "geometry/list/list_measures.h"
#include "geometry/report/list_reports.h"
#include "shell/messages/boxes.h"

namespace quorvel {
namespace {

constexpr char kBar[] = " | ";
// Pictures for FormatFloat. With a point as the decimal separator, 90 reads 90.0 with this one and
// 90.00 with the next.
constexpr char kOneDecimal[] = "0.0";
constexpr char kTwoDecimals[] = "0.00";

// Each value becomes text first and the separator goes in afterwards, so none trails at the end.
// The caller's separator should differ from the decimal separator in `format`, or the numbers run
// together.
std::string JoinNumbers(std::initializer_list<double> values, std::string_view separator, TFormatSettings format) {
    TStringList texts;
    for (const double value : values) {
        texts.Add(FloatToStr(value, format));
    }
    return Join(texts, separator);
}

}  // namespace

// The columns stand in the order in which DisplayObject adds its fields, so a field moved or
// inserted there needs the same change here. The offsets, the board region and the marks after
// SchParms have no heading.
std::string ShowFields() {
    return "Des | PackageName | Comment | PartFolder/PartName/PartExt | ActualPart > Config | X, Y, Rot, Hgt)| Layer | "
           "Footprint | PartConfig | ElecStr |  AutoPartStr | SubAssyIndex | SchParms";
}

// Fields are joined whether or not they hold text, so an empty comment still takes its place
// between two bars and the later columns keep their positions.
std::string DisplayObject(const TIdfPartPlacementObject& record, TFormatSettings format) {
    TStringList fields = {
        record.Des,
        record.PackageName,
        record.Comment,
        record.PartFolder + record.PartName + record.PartExt,
        record.ActualPart + " > " + record.PartConfig,
        JoinNumbers({record.X, record.Y, record.Rotation, record.Height}, ", ", format),
        record.TopAsString(),
        record.Footprint,
        record.PartConfig,
        record.IsElectricalAsString(),
        record.AutoPart ? "Auto Part" : "Existing Part",
        std::to_string(record.SubAssyIndex),
        record.SchParams,
        "Offsets : " + JoinNumbers({record.XOffset, record.YOffset, record.ZOffset}, " ", format) + " " +
            JoinNumbers({record.XRot, record.YRot, record.ZRot}, "  ", format),
        record.BoardRegion,
    };
    // This optional field comes last, so that its absence shifts no other column.
    if (record.HasCoordSys) {
        fields.Add("Has Coord Sys");
    }
    // The count is put on after the join, without a bar: an outline of 4 elements ends the line
    // with " [4]", and an empty one adds nothing.
    const int elements = record.OutlineList.Count();
    return Join(fields, kBar) + (elements > 0 ? fmt::format(" [{}]", elements) : "");
}

void DisplayObjectInList(const TIdfPartPlacementObject& record, TStringList& lines, TFormatSettings format) {
    // Each call adds two lines, so a list filled from ten records holds the heading ten times.
    lines.Append({ShowFields(), DisplayObject(record, format)});
}

// The part number is read from Comment, as in ObjectDataToString. The four extent values come from
// the outline as it is stored; X and Y are not added to them.
void ReportObjectToList(const TIdfPartPlacementObject& record, TStringList& lines, TFormatSettings format) {
    const auto number = [&](double value) { return FormatFloat(kTwoDecimals, value, format); };
    const Box extent = GetBoundingRectangle(record.OutlineList);
    lines.Add("Designator : " + record.Des);
    // Without a footprint the line is left out altogether, so readers of the list should go by the
    // labels and not by line positions.
    if (!record.Footprint.empty()) {
        lines.Add("Footprint : " + record.Footprint);
    }
    lines.Append({
        "Package Name : " + record.PackageName,
        "Part Number : " + record.Comment,
        "IDF Type : " + record.IsElectricalAsString(),
        "x : " + number(record.X),
        "y : " + number(record.Y),
        "z : " + number(record.Z),
        "Rotation : " + number(record.Rotation),
        "Layer : " + record.TopAsString(),
        "Height : " + number(record.Height),
        "Offset : " + number(record.IdfOffset),
        "xl : " + number(extent.xl),
        "yl : " + number(extent.yl),
        "xh : " + number(extent.xh),
        "yh : " + number(extent.yh),
    });
}

// The closing mark depends on IsOffset, which AddOffsetData sets, and not on HasCoordSys, which
// DisplayObject reads. The two flags can differ.
std::string ObjectDataToString(const TIdfPartPlacementObject& record) {
    return fmt::format("Des: {} |  PackageName : {} |  PartNumber : {} | {}{}", record.Des, record.PackageName,
                       record.Comment, record.IsElectricalAsString(), record.IsOffset ? " | Has UCS" : "");
}

// Lengths get two decimals but the rotation only one, unlike ReportObjectToList, which gives the
// rotation two.
std::string ObjectCoordsToString(const TIdfPartPlacementObject& record, TFormatSettings format) {
    const auto number = [&](double value) { return FormatFloat(kTwoDecimals, value, format); };
    const Box extent = GetBoundingRectangle(record.OutlineList);
    return fmt::format("xyz : {}, {}, {} | Rot : {} | {} |  Height : {} | Bounding Rect : {}, {}, {}, {}",
                       number(record.X), number(record.Y), number(record.Z),
                       FormatFloat(kOneDecimal, record.Rotation, format), record.TopAsString(), number(record.Height),
                       number(extent.xl), number(extent.yl), number(extent.xh), number(extent.yh));
}

std::string ReportAxisRotations(const TIdfPartPlacementObject& record, TFormatSettings format) {
    const auto angle = [&](double value) { return FormatFloat(kOneDecimal, value, format); };
    return fmt::format("Rx = {} | Ry = {} | Rz = {}", angle(record.XRot), angle(record.YRot), angle(record.ZRot));
}

// Same three angles as ReportAxisRotations, but without axis labels and not cut to one decimal, so
// a small angle such as 0.04 can still show here.
std::string DisplayStepModelRotations(const TIdfPartPlacementObject& record, TFormatSettings format) {
    return "Rot : " + JoinNumbers({record.XRot, record.YRot, record.ZRot}, kBar, format);
}

std::string DisplayStepModelOffsets(const TIdfPartPlacementObject& record, TFormatSettings format) {
    return "Offsets : " + JoinNumbers({record.XOffset, record.YOffset, record.ZOffset}, kBar, format);
}

void DisplayPartOutline(const TIdfPartPlacementObject& record, TStringList& lines, TFormatSettings format) {
    if (!record.OutlineList.empty()) {
        ShowOutlineObjectsToList(record.OutlineList, lines, format);
    }
}

void DisplayBodies(const TIdfPartPlacementObject& record, TStringList& lines, TFormatSettings format) {
    ShowListsToList(record.Bodies, lines, format);
}

void DisplayAssemblyData(const TIdfPartPlacementObject& record, TStringList& lines, TFormatSettings format) {
    // The name goes in before its outline, so an entry whose outline is empty still leaves its
    // name in the list.
    for (const auto& [name, outline] : record.AssemblyData) {
        lines.Add(name);
        ShowOutlineObjectsToList(outline, lines, format);
    }
}

void DisplayObjectShapesToList(const TIdfPartPlacementObject& record, TStringList& lines, TFormatSettings format) {
    DisplayPartOutline(record, lines, format);
    DisplayBodies(record, lines, format);
    DisplayAssemblyData(record, lines, format);
}

// Starts from a fresh list and uses the default number format. The package name goes along with
// the lines to the message box.
void ShowObjectShapes(const TIdfPartPlacementObject& record) {
    TStringList lines;
    DisplayObjectShapesToList(record, lines);
    ShowDataAndOfferClipboard(record.PackageName, lines);
}

}  // namespace quorvel
