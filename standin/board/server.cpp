/*
 * Plays the editor's server: it creates boards and libraries, hands out new objects and the system
 * options, and runs named processes on the current board. Boards share one context, whose journal
 * records processes and the PreProcess and PostProcess brackets in the order of the calls. Methods
 * that return a handle ask Fault::Strikes first and give null when it strikes. RunProcess finds
 * its action in a fixed table.
 */
#include "standin/board/server.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/text/text.h"
#include "standin/board/objects/factory.h"

namespace quorvel::standin {
namespace {

// Holds the same data as the server's `options_`, so a change made through this handle is seen
// there too, and the other way round.
class PcbSystemOptions final : public IPCB_SystemOptions {
public:
    explicit PcbSystemOptions(std::shared_ptr<SystemOptionsData> data) : data_(std::move(data)) {}

    bool GetState_DoOnlineDRC() const override { return Data().onlineDrc; }
    void SetState_DoOnlineDRC(bool value) override { Data().onlineDrc = value; }
    TPolygonRepourMode GetState_PolygonRepour() const override { return Data().repour; }
    void SetState_PolygonRepour(TPolygonRepourMode value) override { Data().repour = value; }
    TColor GetState_BoardAreaColor() const override { return Data().boardAreaColour; }
    TColor GetState_SheetAreaColor() const override { return Data().sheetAreaColour; }

private:
    // Const, yet it returns a reference that can be written to, so getters and setters can both
    // use it. The default argument names the accessor that calls it.
    SystemOptionsData& Data(std::source_location method = std::source_location::current()) const {
        Fault::Strikes(method);
        return *data_;
    }

    std::shared_ptr<SystemOptionsData> data_;
};

void SwitchView(PcbBoard& board, bool to3D) {
    board.Edit().viewIs3D = to3D;
    // A switch in either direction ends outline editing, even when the board is already in the
    // view asked for.
    board.Edit().editingOutline = false;
}

struct Process {
    std::string_view name;
    /// The process acts only with this "name=value" parameter, if one is given.
    std::string_view parameter;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*run)(PcbBoard&);
};

// The table also decides which processes are known. PCB:Zoom does nothing, but its row makes
// RunProcess record it and return true.
constexpr auto kProcesses = std::to_array<Process>({
    {"PCB:Zoom", {}, [](PcbBoard&) {}},
    {"PCB:DeSelect", "Scope=All", [](PcbBoard& board) { board.SelectAll(false); }},
    {"PCB:PlaceBoardOutline", "Mode=BOARDOUTLINE_FROM_SEL_PRIMS",
     [](PcbBoard& board) { board.ChainOutline([](const PcbObject& object) { return object.Common().selected; }); }},
    {"PCB:SetCurrentLayer", "LayerName=Next", [](PcbBoard& board) { board.StepCurrentLayer(); }},
    {"PCB:SetPCBViewModeEditOutline", {}, [](PcbBoard& board) { board.Edit().editingOutline = true; }},
    {"PCB:SwitchTo2D", {}, [](PcbBoard& board) { SwitchView(board, false); }},
    {"PCB:SwitchTo3D", {}, [](PcbBoard& board) { SwitchView(board, true); }},
});

// The handle points at the interface part and shares ownership of the whole object. A null object
// gives a null handle and is not dereferenced.
PrimitivePtr HandleOf(const ObjectPtr& object) {
    return object ? PrimitivePtr(object, &object->Interface()) : nullptr;
}

}  // namespace

PcbServer::PcbServer() : optionsHandle_(std::make_shared<PcbSystemOptions>(options_)) {}

// The new board does not become the current one; neither this nor NewLibrary touches `current_`.
std::shared_ptr<PcbBoard> PcbServer::NewBoard(const std::string& fileName) {
    boards_.emplace_back(PcbBoard::Create(context_, false))->SetFileName(fileName);
    return boards_.back();
}

std::shared_ptr<PcbBoard> PcbServer::NewLibrary(const std::string& fileName) {
    boards_.emplace_back(PcbBoard::Create(context_, true))->SetFileName(fileName);
    return boards_.back();
}

// The closed board stays in `boards_`; only its role as current board ends.
void PcbServer::CloseBoard(const std::shared_ptr<PcbBoard>& board) {
    board->Close();
    if (board == current_) {
        current_.reset();
    }
}

bool PcbServer::RunProcess(std::string_view process, std::string_view parameters) {
    const auto found =
        std::ranges::find_if(kProcesses, [&](const Process& known) { return SameText(known.name, process); });
    // An unknown process leaves before the fault check and the journal, so it leaves no trace
    // there.
    if (found == kProcesses.end()) {
        return false;
    }
    Fault::Strikes();
    context_->journal.Record(fmt::format("{}{}{}", process, parameters.empty() ? "" : " ", parameters));
    // True is returned even if nothing runs, for lack of a current board or of the needed
    // parameter. For PCB:DeSelect, "Scope=All|X=1" splits into two pieces and the first one
    // matches; "Scope=Net" is only recorded.
    if (current_ && (found->parameter.empty() || IndexOfText(Split(parameters, '|'), found->parameter) != kNotFound)) {
        found->run(*current_);
    }
    return true;
}

BoardPtr PcbServer::GetCurrentPCBBoard() const {
    return Fault::Strikes() ? nullptr : current_;
}

LibraryPtr PcbServer::GetCurrentPCBLibrary() const {
    return Fault::Strikes() || !current_ ? nullptr : current_->Library();
}

SystemOptionsPtr PcbServer::SystemOptions() const {
    return Fault::Strikes() ? nullptr : optionsHandle_;
}

// Only `kind` decides what is made; the dimension kind and the creation mode are ignored.
PrimitivePtr PcbServer::PCBObjectFactory(TObjectId kind, TDimensionKind /*dimension*/, TObjectCreationMode /*mode*/) {
    return Fault::Strikes() ? nullptr : HandleOf(NewObject(kind));
}

RulePtr PcbServer::PCBRuleFactory(TRuleKind kind) {
    return Fault::Strikes() ? nullptr : As<IPCB_Rule>(NewRule(kind));
}

ContourPtr PcbServer::PCBContourFactory() {
    return Fault::Strikes() ? nullptr : NewContour();
}

LibComponentPtr PcbServer::CreatePCBLibComp() {
    return Fault::Strikes() ? nullptr : std::make_shared<PcbFootprint>();
}

void PcbServer::PreProcess() {
    Fault::Strikes();
    // A depth rather than a flag, so brackets can be nested.
    ++bracketDepth_;
    context_->journal.Record("PreProcess");
}

void PcbServer::PostProcess() {
    Fault::Strikes();
    // Checked before the decrement, so the depth never drops below zero and an unmatched call is
    // not recorded.
    if (bracketDepth_ == 0) {
        throw EditorError("PostProcess without PreProcess");
    }
    --bracketDepth_;
    context_->journal.Record("PostProcess");
}

}  // namespace quorvel::standin
