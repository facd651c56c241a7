/*
 * Turns the results of a placement comparison into report lines. Small functions give a record's
 * line from its UpdateAction or its CompareStatus, or an empty text when there is nothing to say,
 * and AddLines gathers them in list order. The public functions then add a heading or a line for
 * no differences, each in its own layout. The comparison has to run first, since apart from
 * GetDifferenceReport nothing here sets those fields.
 */
#include "placement/compare/difference_reports.h"

#include "placement/compare/comparisons.h"

namespace quorvel {
namespace {

using Record = TIdfPartPlacementObject;

constexpr char kTitle[] = "Placement Differences Report";

std::string DifferenceLine(const Record& record) {
    switch (record.UpdateAction) {
    case uaMOVE: return record.Des + " has moved";
    // This wording fits a comparison with updatePcbFromAssembly clear, where a record only on the
    // board gets uaPLACE and an appended assembly record uaDELETE.
    case uaPLACE: return record.Des + " is missing from Assembly";
    case uaDELETE: return record.Des + " is missing from PCB";
    case uaCHANGEPART: return record.Des + " Part has changed";
    case uaCHANGESIDE: return record.Des + " Changed Sides";
    // UniquePackageName holds the assembly's designator, stored by ComparePlacementListsForVudedo:
    // C5 matched to C3 gives "C5 Designator changed, was C3".
    case uaCHANGEDES: return record.Des + " Designator changed, was " + record.UniquePackageName;
    case uaNONE:
    case uaMOVEDINASSEMBLY:
    case uaMOVEDINPCB: break;
    }
    return {};
}

std::string AssemblyIdfLine(const Record& record) {
    switch (record.CompareStatus) {
    case csMOVEDINOTHERLIST: return record.Des + " position different in IDF | " + record.PackageName + record.Comment;
    case csMISSINGFROMTHISLIST: return record.Des + " missing from Assembly | " + record.PackageName;
    case csMISSINGFROMOTHERLIST: return record.Des + " missing from IDF | " + record.PackageName;
    // ComparePlacementLists has already put the other list's package name into the record, so the
    // name shown is the new one.
    case csCHANGEDINOTHERLIST: return record.Des + " Package Name changed in IDF | " + record.PackageName;
    case csNONE: break;
    }
    return {};
}

std::string IdfAssemblyLine(const Record& record) {
    switch (record.CompareStatus) {
    case csMOVEDINOTHERLIST: return record.Des + " position different in Assembly";
    case csMISSINGFROMTHISLIST: return record.Des + " missing from Assembly";
    case csMISSINGFROMOTHERLIST: return record.Des + " missing from IDF";
    case csCHANGEDINOTHERLIST: return record.Des + " Part Name changed in Assembly";
    case csNONE: break;
    }
    return {};
}

/// Appends the line that `lineOf` gives each record, where it gives one. True when `lines` is then empty.
bool AddLines(const TIdfPartPlacementObjectList& list, TStringList& lines, std::string (*lineOf)(const Record&)) {
    for (const Record& record : list) {
        if (std::string line = lineOf(record); !line.empty()) {
            lines.Add(std::move(line));
        }
    }
    // Looks at the whole of `lines`, not only at what was added. Text that the caller already had
    // in it keeps the line for no differences from being written.
    return lines.empty();
}

}  // namespace

void ReportDifferences(const TIdfPartPlacementObjectList& list, TStringList& report) {
    if (AddLines(list, report, DifferenceLine)) {
        report.Add("No Placement Differences");
    } else {
        // Both inserts go to the front, so they are made in reverse: the title ends up first, then
        // the blank line. A report without differences gets no title.
        report.Insert(0, "");
        report.Insert(0, kTitle);
    }
}

void GetDifferenceReport(TIdfPartPlacementObjectList& list, const TIdfPartPlacementObjectList& other, double tolerance,
                         TStringList& report) {
    // Changes `list` as well as marking it: differing values are taken from `other`, and records
    // it lacks are appended.
    ComparePlacementLists(list, other, tolerance);
    ReportDifferences(list, report);
}

void ReportAssemblyIdfCompareResult(const TIdfPartPlacementObjectList& list, TStringList& lines) {
    if (AddLines(list, lines, AssemblyIdfLine)) {
        lines.Add("No differences between Assembly and IDF");
    }
    // Here the heading comes with or without differences, and reads blank line, title, blank line.
    lines.Insert(0, "");
    lines.Insert(0, kTitle);
    lines.Insert(0, "");
}

// Adds no heading, so the lines can follow text that is already there.
void ReportIdfAssemblyCompareResult(const TIdfPartPlacementObjectList& list, TStringList& lines) {
    if (AddLines(list, lines, IdfAssemblyLine)) {
        lines.Add("No differences between IDF and Assembly");
    }
}

}  // namespace quorvel
