/*
 * Each function starts one editor command by name through RunProcess. Those that need an argument
 * go through RunWithParameter, which writes a single name and value into a fresh parameter string;
 * the others pass the command name alone. No result comes back to the caller.
 */
#include "board/access/processes.h"

#include "host/client/processes.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

void RunWithParameter(const std::string& process, std::string_view name, std::string_view value) {
    std::string parameters;
    SetParameterInString(parameters, name, value);
    RunProcess(process, parameters);
}

}  // namespace

void RunZoomRedraw() {
    RunWithParameter("PCB:Zoom", "Action", "Redraw");
}

void RunZoomBoard() {
    RunWithParameter("PCB:Zoom", "Action", "Board");
}

void RunDeselectAll() {
    RunWithParameter("PCB:DeSelect", "Scope", "All");
}

void RunPlaceBoardOutlineFromSelection() {
    // The command works on the current selection, so the tracks and arcs must be selected
    // beforehand, and RunDeselectAll must not come in between.
    RunWithParameter("PCB:PlaceBoardOutline", "Mode", msg::kBoardOutlineFromSelPrims);
}

void RunSetCurrentLayerNext() {
    RunWithParameter("PCB:SetCurrentLayer", "LayerName", "Next");
}

void RunSetViewModeEditOutline() {
    RunProcess("PCB:SetPCBViewModeEditOutline");
}

void RunSwitchTo2D() {
    RunProcess("PCB:SwitchTo2D");
}

void RunSwitchTo3D() {
    RunProcess("PCB:SwitchTo3D");
}

}  // namespace quorvel
