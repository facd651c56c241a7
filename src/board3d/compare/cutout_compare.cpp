/*
 * Pairs the board's cut-outs with the assembly's by name and compares the shapes of each pair.
 * CompareCutOutShapes gathers both sides in board coordinates and hands them to
 * CompareListsOfCutOuts, which asks IndexOfCutOutByName for a partner for each board cut-out and
 * marks it as taken. What is left on the 3-D side is then listed as unmatched, and the report is
 * shown whether or not the comparison throws.
 */
#include "board3d/compare/cutout_compare.h"

#include <cctype>
#include <vector>

#include "base/text/text.h"
#include "board/outline/cutouts.h"
#include "board3d/compare/shape_compare.h"

namespace quorvel {
namespace {

constexpr char kNoMatchIn3d[] = "No cut-out in 3D : ";
constexpr char kUnmatchedIn3d[] = "Cut outs in 3D with no matching Cut out in the PCB : ";

/// True when `name` occurs in `text` somewhere that no digit follows. Both are upper-cased.
bool ContainsNotBeforeADigit(std::string_view text, std::string_view name) {
    // A hit that a digit follows is not final, so the search goes on one character further:
    // CUTOUT_1 in CUTOUT_10_CUTOUT_1 fails at position 0, where a 0 follows, but succeeds at
    // position 10, where the text ends.
    for (auto at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
        const std::size_t after = at + name.size();
        if (after == text.size() || !std::isdigit(static_cast<unsigned char>(text[after]))) {
            return true;
        }
    }
    return false;
}

std::string CompareMatched(const TBoardOutlineObjectList& pcbCutOut, const TBoardOutlineObjectList& cutOut3d) {
    bool changed = true;
    CompareListsInPcbUnits(pcbCutOut, cutOut3d, changed);
    return std::string(pcbCutOut.fListName) + " : Names match | " + (changed ? "Shapes different" : "Shapes match");
}

void ReportUnmatched(const TShapeList& cutOuts3d, TStringList& report) {
    if (cutOuts3d.empty()) {
        return;
    }
    report.Add(kUnmatchedIn3d);
    for (const TBoardOutlineObjectList& cutOut : cutOuts3d) {
        report.Add(std::string(cutOut.fListName));
    }
}

/// The report line of a side that has no cut-outs, or empty when both have.
std::string MissingSideLine(bool pcbHasNone, bool assemblyHasNone) {
    // The case of both sides comes first, since either of the later tests would also hold for it
    // and name one side only.
    if (pcbHasNone && assemblyHasNone) {
        return "There are no Cut-Outs";
    }
    if (assemblyHasNone) {
        return "There are no Cut-Outs in the Assembly";
    }
    return pcbHasNone ? "There are no Cut-Outs in the PCB" : std::string();
}

}  // namespace

// `taken` is indexed in step with `cutOuts3d`, so it needs an entry for each of its cut-outs.
int IndexOfCutOutByName(const TShapeList& cutOuts3d, std::string_view name, const std::vector<bool>& taken) {
    const std::string wanted = UpperCase(name);
    const auto firstWhere = [&](auto matches) {
        for (int index = 0; index < cutOuts3d.Count(); ++index) {
            if (!taken[index] && matches(UpperCase(cutOuts3d[index].fListName))) {
                return index;
            }
        }
        return kNotFound;
    };
    // The whole list is searched for an equal name before a containing one is accepted. With
    // CutOut_1_Extrude at index 0 and CutOut_1 at index 1, the name CutOut_1 therefore gives 1,
    // not 0.
    const int exact = firstWhere([&](const std::string& other) { return other == wanted; });
    // An empty name stops here because an empty string is found in every text, so the second
    // search could pair it with an unrelated cut-out.
    if (exact != kNotFound || wanted.empty()) {
        return exact;
    }
    return firstWhere([&](const std::string& other) { return ContainsNotBeforeADigit(other, wanted); });
}

bool CompareListsOfCutOuts(const TShapeList& pcbCutOuts, TShapeList& cutOuts3d, double /*tolerance*/,
                           TStringList& report) {
    std::vector<bool> taken(cutOuts3d.Count(), false);
    std::vector<int> matched;
    for (const TBoardOutlineObjectList& pcbCutOut : pcbCutOuts) {
        const int match = IndexOfCutOutByName(cutOuts3d, pcbCutOut.fListName, taken);
        if (match == kNotFound) {
            report.Add(kNoMatchIn3d + std::string(pcbCutOut.fListName));
            continue;
        }
        taken[match] = true;
        matched.push_back(match);
        report.Add(CompareMatched(pcbCutOut, cutOuts3d[match]));
    }
    // Matched cut-outs are removed only after the loop, because removing them earlier would shift
    // the indices that `taken` and `matched` hold.
    cutOuts3d.DeleteAll(matched);
    ReportUnmatched(cutOuts3d, report);
    return !pcbCutOuts.empty();
}

bool CompareCutOutShapes(const BoardContext& context, Board3DReports& reports, const TShapeList& cutOutsFrom3D) {
    reports.FStatusReportList.Clear();
    TStringList report;
    bool same = false;
    try {
        TShapeList pcbCutOuts;
        GetCleanedCutoutShapes(context.FBoard, kCompareTolerance, true, pcbCutOuts);
        TShapeList cutOuts3d;
        // Fills a list of its own with moved copies, since CompareListsOfCutOuts deletes from the
        // list it is given and the caller's must stay whole.
        for (const TBoardOutlineObjectList& cutOut : cutOutsFrom3D) {
            cutOuts3d.Add(MovedByBoardOrigin(context.FBoard, cutOut));
        }
        if (const std::string missing = MissingSideLine(pcbCutOuts.empty(), cutOuts3d.empty()); !missing.empty()) {
            report.Add(missing);
        } else {
            same = CompareListsOfCutOuts(pcbCutOuts, cutOuts3d, kCompareTolerance, report);
        }
    } catch (...) {
        ShowComparisonReport(context, reports, report);
        throw;
    }
    ShowComparisonReport(context, reports, report);
    return same;
}

}  // namespace quorvel
