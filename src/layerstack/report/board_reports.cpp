#include "layerstack/report/board_reports.h"

#include <fmt/format.h>

#include "host/pcb/board.h"
#include "layerstack/editor/stack_reading.h"
#include "layerstack/report/slot_reports.h"
#include "layerstack/report/stack_reports.h"
#include "shell/messages/boxes.h"

namespace quorvel {
namespace {

std::string RawTypeText(TDielectricType type) {
    switch (type) {
    case eNoDielectric: return LayerTypeToString(ltNoDielectric);
    case eSurfaceMaterial: return LayerTypeToString(ltSurfaceMaterial);
    default: return DielectricToString(type);
    }
}

/// "name | detail | material", all three empty for a layer without a dielectric.
template <typename Detail>
std::string DielectricFields(const IPCB_LayerObject_V7& layer, Detail detail) {
    const DielectricObjectPtr dielectric = layer.Dielectric();
    return dielectric ? fmt::format("{} | {} | {}", dielectric->GetState_LayerName(), detail(*dielectric),
                                    dielectric->GetState_DielectricMaterial())
                      : " |  | ";
}

}  // namespace

std::string DielectricToString(TDielectricType type) {
    switch (type) {
    case eCore: return "Core";
    case ePrePreg: return "Prepreg";
    case eSurfaceMaterial: return "SolderMask";
    default: return {};
    }
}

void ReportRawLsmData(const BoardPtr& board, TStringList& lines) {
    const auto type = [](const IPCB_DielectricObject& dielectric) {
        return RawTypeText(dielectric.GetState_DielectricType());
    };
    for (const LayerObjectV7Ptr& layer : CollectStackLayerObjects(board ? board->GetLayerStackV7() : nullptr)) {
        lines.Add(layer->GetState_LayerName() + " | " + DielectricFields(*layer, type));
    }
}

void ShowVudedoLayerObjectData(const IPCB_LayerObject_V7& layer) {
    const auto height = [](const IPCB_DielectricObject& dielectric) { return dielectric.GetState_DielectricHeight(); };
    ShowDataAndOfferClipboard(
        "Vudedo Layer Object",
        {"Name : " + layer.GetState_LayerName(), "Di-Electric Data : " + DielectricFields(layer, height),
         fmt::format("Copper Thickness : {}", layer.GetState_CopperThickness()),
         layer.GetState_UsedByPrims() ? "Used: -1" : "Used: 0"});
}

std::string CalcBoardThicknessInCurrentPcbUnits(const BoardPtr& board) {
    if (!board || !board->GetLayerStackV7()) {
        return {};
    }
    return FormatValueForReport(board, CreateFromLsm(board).fBoardThicknessIncludingCopper);
}

void ReportMasterLayerStack(const TMasterLayerStackList& master, TStringList& lines) {
    const MasterLayerStackPtr& source = master.fMasterAdLayerStack;
    if (!source) {
        return;
    }
    lines.Append(
        {"Master Stack : " + source->GetState_Name(), "", fmt::format("# Sub-Stacks: {}", source->SubstackCount())});
    for (const TMultiLayerObjectList& stack : master) {
        ReportObjectListWithScaling(stack, lines);
    }
}

void ShowList(const TMasterLayerStackList& master) {
    TStringList lines;
    ReportMasterLayerStack(master, lines);
    ShowDataAndOfferClipboard("Master Stack List", lines);
}

}  // namespace quorvel
