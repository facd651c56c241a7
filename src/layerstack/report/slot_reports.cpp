#include "layerstack/report/slot_reports.h"

#include <fmt/format.h>

#include "base/paths.h"
#include "base/text/fields.h"
#include "base/text/number_text.h"
#include "host/pcb/board.h"

namespace quorvel {
namespace {

std::string FlexIndexField(const TMultiLayerObject& slot, std::string_view label) {
    const int index = slot.fMatchingFlexStackLayerIndex;
    return index == kNotFound ? std::string() : fmt::format(" | {} : {}", label, index);
}

}  // namespace

std::string FormatValueForReport(const BoardPtr& board, double length) {
    if (!board) {
        return {};
    }
    const TCoord whole = RoundToCoord(length);
    return board->GetState_DisplayUnit() == eMetric ? FormatFloat("0.000", CoordToMMs(whole)) + " mm"
                                                    : FormatFloat("0.00", CoordToMils(whole)) + " mil";
}

std::string GetCurrentPcbUnitsStr(const BoardPtr& board) {
    if (!board) {
        return {};
    }
    return board->GetState_DisplayUnit() == eMetric ? "mm" : "mil";
}

void LayerDataToList(const TMultiLayerObject& slot, const BoardPtr& board, bool upper, TStringList& lines) {
    const auto shown = [&](double length) { return FormatValueForReport(board, length); };
    const SlotSide& side = slot.Side(upper);
    lines.Add(Join({slot.fLayerObjectFeatureName, ObjectTypeToStr(slot), shown(slot.fLayerObjectThickness), side.Name,
                    shown(side.Thickness), shown(side.TraceWidth), shown(side.Clearance), slot.fDescription, slot.fNote,
                    shown(slot.fLayerObjectOffset)},
                   " | "));
}

void SolderMaskDataToList(const TMultiLayerObject& record, const BoardPtr& board, bool top, TStringList& lines) {
    const SlotSide& mask = record.Side(top);
    lines.Add(fmt::format("{} Solder Mask : {} | {} | {}", TopOrBottomStr(top), mask.DielectricMaterial,
                          FloatToStr(mask.DielectricConstant), FormatValueForReport(board, mask.DielectricThickness)));
}

void ReportLayerObject(const TMultiLayerObject& slot, const BoardPtr& board, TStringList& lines) {
    const auto addConductor = [&](const SlotSide& side) {
        if (side.HasConductor) {
            lines.Add(side.Name + " | " + FormatValueForReport(board, side.Thickness));
        }
    };
    addConductor(slot.Upper);
    lines.Add(fmt::format("{} | {} | {} | {} | {}{}", ObjectTypeToStr(slot), slot.fLayerDielectricMaterial,
                          FormatValueForReport(board, slot.fLayerObjectThickness),
                          FloatToStr(slot.fLayerObjectDielectricConstant), slot.fLayerDielectricName,
                          FlexIndexField(slot, "Flex Layer index")));
    addConductor(slot.Lower);
    lines.Add("");
}

void LayerObjectToList(const TMultiLayerObject& slot, std::string_view pattern, double factor, TStringList& lines) {
    const auto shown = [&](double length) { return FormatFloat(pattern, length * factor); };
    lines.Add(fmt::format("Layer Pair Name : {} | Layer Part Name : {}", slot.fLayerObjectName,
                          ExtractFileName(slot.fLayerPartName)));
    if (const SlotSide& side = slot.Upper; side.HasConductor) {
        lines.Add(
            fmt::format("Upper : {} | Thickness : {} | Type : {}", side.Name, shown(side.Thickness), side.Description));
    }
    lines.Add(
        fmt::format("Substrate : {} | Material : {} | Thickness : {} | Di-electric constant : {} | di-electric : {} | "
                    "Offset : {}{}",
                    ObjectTypeToStr(slot), slot.fLayerDielectricMaterial, shown(slot.fLayerObjectThickness),
                    FloatToStr(slot.fLayerObjectDielectricConstant), slot.fLayerDielectricName,
                    shown(slot.fLayerObjectOffset), FlexIndexField(slot, "Flex index")));
    if (const SlotSide& side = slot.Lower; side.HasConductor) {
        lines.Add(
            fmt::format("Lower : {} | Thickness: {} | Type : {}", side.Name, shown(side.Thickness), side.Description));
    }
    if (slot.fIsFlexElement) {
        lines.Add("Is Flex Element");
    }
    lines.Add("");
}

void ReportDiffPairData(const TMultiLayerObject& slot, TStringList& lines) {
    for (const bool upper : {true, false}) {
        for (const TDiffPairRuleData& rule : slot.Side(upper).DiffRules) {
            ReportData(rule, lines, upper);
        }
    }
}

}  // namespace quorvel
