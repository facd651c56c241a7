#include "layerstack/report/stack_reports.h"

#include <fmt/format.h>

#include "base/paths.h"
#include "base/text/fields.h"
#include "base/text/number_text.h"
#include "host/pcb/board.h"
#include "layerstack/model/stack_measures.h"
#include "layerstack/report/slot_reports.h"
#include "shell/messages/boxes.h"
#include "shell/messages/message_panel.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

TMultiLayerObjectList InUnits(TMultiLayerObjectList stack, TSpUnits units) {
    ConvertToUnits(stack, units);
    return stack;
}

bool HasMask(const TMultiLayerObjectList& stack, bool top) {
    return stack.Mask(top) != SlotSide(top);
}

std::string BoardThicknessLine(const TMultiLayerObjectList& inCoords) {
    return "Board Thickness : " + FormatValueInCurrentPcbUnits(inCoords, CalcBoardThickness(inCoords).total);
}

/// How the structured report names a unit and writes its lengths.
struct LengthFormat {
    const char* unit;
    const char* pattern;
};

LengthFormat LengthFormatOf(TSpUnits units) {
    switch (units) {
    case suMil: return {"mil", "0.00"};
    case suMM: return {"mm", "0.000"};
    case suUM: return {"um", "0.00"};
    case suSolidWorksUnits: return {"m", "0.000000"};
    default: return {"pcb", "0.00"};
    }
}

void AddMaskStructure(const TMultiLayerObjectList& stack, bool top, std::string_view pattern, TStringList& lines) {
    if (const SlotSide& mask = stack.Mask(top); mask.DielectricThickness != 0.0) {
        lines.Add(fmt::format("{} Solder Mask : {} | {} | {}", TopOrBottomStr(top),
                              FormatFloat(pattern, mask.DielectricThickness), mask.DielectricMaterial,
                              FloatToStr(mask.DielectricConstant)));
    }
}

void AddPartNamesAndVias(const TMultiLayerObjectList& stack, TStringList& lines) {
    lines.Append({"3D PCB Document Name : " + stack.fMultiLayerPartAssemblyName, "Layer Part Names : "});
    for (const TMultiLayerObject& slot : stack) {
        lines.Add(slot.fLayerObjectName + " | " + ExtractFileName(slot.fLayerPartName));
    }
    if (!stack.fViaData.empty()) {
        lines.Append({"", "Via data : "});
        lines.Append(stack.fViaData);
    }
}

TStringList LinesOf(void (&report)(const TMultiLayerObjectList&, TStringList&), const TMultiLayerObjectList& stack) {
    TStringList lines;
    report(stack, lines);
    return lines;
}

void WriteToMessagesPanel(const TStringList& lines) {
    TMessagePanelList messages(kDefaultZoomBorder);
    messages.AddFromStringList("", "", 0, lines);
    messages.WriteToPanel();
}

}  // namespace

std::string FormatValueInCurrentPcbUnits(const TMultiLayerObjectList& stack, double length) {
    return FormatValueForReport(stack.fBoard, length);
}

void CreateLayerReport(const TMultiLayerObjectList& stack, TStringList& lines) {
    if (stack.empty()) {
        return;
    }
    const TMultiLayerObjectList inCoords = InUnits(stack, suVudedoPcbUnits);
    lines.Append({"", msg::kLayerStackSummary + stack.fCreatedFrom, "Stackup : " + stack.fStackupName,
                  "Stack : " + stack.fStackName, kLayerDataHeader});
    for (const TMultiLayerObject& slot : inCoords) {
        LayerDataToList(slot, stack.fBoard, true, lines);
    }
    LayerDataToList(inCoords.Last(), stack.fBoard, false, lines);
    for (const bool top : {true, false}) {
        if (HasMask(stack, top)) {
            SolderMaskDataToList(top ? inCoords.fTopSolderMaskLayer : inCoords.fBottomSolderMaskLayer, stack.fBoard,
                                 top, lines);
        }
    }
    lines.Append({BoardThicknessLine(inCoords),
                  "Conductor Thickness : " + FormatValueInCurrentPcbUnits(stack, inCoords.fCommonCopperThickness), ""});
}

void ReportObjectList(const TMultiLayerObjectList& stack, TStringList& lines) {
    const TMultiLayerObjectList inCoords = InUnits(stack, suVudedoPcbUnits);
    const auto shown = [&](double length) { return FormatValueInCurrentPcbUnits(stack, length); };
    lines.Append({stack.fCreatedFrom + " Report", "",
                  "Layer | Dielectric | Material | Thickness | Dielectric Constant | Copper Thckness"});
    for (const TMultiLayerObject& slot : inCoords) {
        lines.Add(Join({slot.fLayerObjectName, ObjectTypeToStr(slot), slot.fLayerDielectricMaterial,
                        shown(slot.fLayerObjectThickness), FloatToStr(slot.fLayerObjectDielectricConstant),
                        shown(slot.Upper.Thickness), std::to_string(slot.fMatchingFlexStackLayerIndex)},
                       " | "));
    }
    for (const bool top : {true, false}) {
        if (const SlotSide& mask = inCoords.Mask(top); HasMask(stack, top)) {
            lines.Add(fmt::format("{} Solder Mask | {} | {} | {}", TopOrBottomStr(top), mask.DielectricMaterial,
                                  shown(mask.DielectricThickness), FloatToStr(mask.DielectricConstant)));
        }
    }
    lines.Append({BoardThicknessLine(inCoords), "Current PCB Units : " + GetCurrentPcbUnitsStr(stack.fBoard),
                  "Internal units : ", "Stackup : " + StackUpToString(stack), ""});
}

void ReportObjectListWithStructure(const TMultiLayerObjectList& stack, TStringList& lines) {
    const auto [unit, pattern] = LengthFormatOf(stack.fUnitsFlag);
    lines.Append({stack.fCreatedFrom + " Report : " + stack.fName, ""});
    lines.Add(fmt::format("Units : {} | Stackup : {} | Stack thickness : {} | Stack : {}{}", unit,
                          StackUpToString(stack), FormatFloat(pattern, CalcBoardThickness(stack).total),
                          stack.fStackName, stack.fIsFlex ? " | Flex PCB" : ""));
    lines.Append({"Common copper thickness : " + FormatFloat(pattern, stack.fCommonCopperThickness), ""});
    AddMaskStructure(stack, true, pattern, lines);
    for (const TMultiLayerObject& slot : stack) {
        LayerObjectToList(slot, pattern, 1.0, lines);
    }
    AddMaskStructure(stack, false, pattern, lines);
    DiffPairDataReportToList(stack, lines);
    AddPartNamesAndVias(stack, lines);
    lines.Add("");
}

void ReportObjectListWithScaling(const TMultiLayerObjectList& stack, TStringList& lines) {
    if (!stack.fBoard) {
        return;
    }
    TMultiLayerObjectList scaled = InUnits(stack, stack.fBoard->GetState_DisplayUnit() == eMetric ? suMM : suMil);
    for (TMultiLayerObject& slot : scaled) {  // Rules do not scale, so they would be in another unit than the rest.
        slot.Upper.DiffRules.Clear();
        slot.Lower.DiffRules.Clear();
    }
    ReportObjectListWithStructure(scaled, lines);
}

void DiffPairDataReportToList(const TMultiLayerObjectList& stack, TStringList& lines) {
    lines.Add("");
    for (const TMultiLayerObject& slot : stack) {
        ReportDiffPairData(slot, lines);
    }
}

void ReportLayerNames(const TMultiLayerObjectList& stack, TStringList& lines) {
    for (const TMultiLayerObject& slot : stack) {
        lines.Append({slot.Upper.Name, slot.Lower.Name});
    }
}

void GetLayerNamesForTreeView(const TMultiLayerObjectList& stack, TStringList& lines) {
    for (const TMultiLayerObject& slot : stack) {
        lines.Add(slot.fLayerObjectName);
    }
}

void GetLayerListforPanel(const TMultiLayerObjectList& stack, TStringList& lines) {
    for (const TMultiLayerObject& slot : stack) {
        lines.Add(slot.fLayerObjectName + (HasInternalPlane(slot) ? "=-1" : "=0"));
    }
}

void DisplayData(const TMultiLayerObjectList& stack) {
    ShowListAndOfferClipboard(LinesOf(ReportObjectList, stack));
}

void ShowLayerData(const TMultiLayerObjectList& stack) {
    ShowListAndOfferClipboard(LinesOf(ReportObjectListWithStructure, stack));
}

void ShowDiffPairData(const TMultiLayerObjectList& stack) {
    ShowMessage(LinesToText(LinesOf(DiffPairDataReportToList, stack)));
}

void ReportToMessagesPanel(const TMultiLayerObjectList& stack) {
    WriteToMessagesPanel(LinesOf(ReportObjectListWithStructure, stack));
}

void ReportToMpWithScaling(const TMultiLayerObjectList& stack) {
    WriteToMessagesPanel(LinesOf(ReportObjectListWithScaling, stack));
}

bool CompareWithList(const TMultiLayerObjectList& stack, const TMultiLayerObjectList& other, TStringList& lines) {
    if (stack.Count() != other.Count()) {
        return false;
    }
    for (int i = 0; i < stack.Count(); ++i) {
        if (!CompareWithObject(stack[i], other[i])) {
            lines.Insert(0, fmt::format("{} | {}", stack[i].fLayerObjectFeatureName, i));
            return false;
        }
    }
    lines.Add(msg::kCompareCsvWithPcbSucceeded);
    return true;
}

bool CompareWithListOutputToMemo(const TMultiLayerObjectList& stack, const TMultiLayerObjectList& other,
                                 TStringList& memoLines) {
    TStringList lines;
    const bool same = CompareWithList(stack, other, lines);
    memoLines.Append(std::move(lines));
    return same;
}

}  // namespace quorvel
