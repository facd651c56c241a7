// The stand-in's PCB server: its boards, factories, options and processes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "standin/board/board.h"

namespace quorvel::standin {

struct SystemOptionsData {
    bool onlineDrc = true;
    TPolygonRepourMode repour = eNeverRepour;
    TColor boardAreaColour = 0x000000;
    TColor sheetAreaColour = 0xffffff;
};

class PcbServer final : public IPCB_ServerInterface {
public:
    PcbServer();

    // These do not make the new board current. The server keeps it, so that its objects can always report it.
    std::shared_ptr<PcbBoard> NewBoard(const std::string& fileName = {});
    /// The board of a new library without footprints.
    std::shared_ptr<PcbBoard> NewLibrary(const std::string& fileName = {});

    const std::shared_ptr<PcbBoard>& CurrentBoard() const { return current_; }
    /// Null leaves no board current.
    void SetCurrentBoard(std::shared_ptr<PcbBoard> board) { current_ = std::move(board); }
    /// Discards the board's objects, and what it knew of their ids. When it was current, none is.
    void CloseBoard(const std::shared_ptr<PcbBoard>& board);

    /// Records a "PCB:..." process and runs it on the current board, if any. False, with nothing recorded, for a
    /// process that is not the PCB server's.
    bool RunProcess(std::string_view process, std::string_view parameters);

    Journal& GetJournal() const { return context_->journal; }
    /// Without one, every pick is cancelled.
    void SetPicker(Picker picker) { context_->picker = std::move(picker); }
    SystemOptionsData& Options() const { return *options_; }
    /// How many brackets are open.
    int BracketDepth() const { return bracketDepth_; }

    BoardPtr GetCurrentPCBBoard() const override;
    LibraryPtr GetCurrentPCBLibrary() const override;
    SystemOptionsPtr SystemOptions() const override;
    PrimitivePtr PCBObjectFactory(TObjectId kind, TDimensionKind dimension, TObjectCreationMode mode) override;
    RulePtr PCBRuleFactory(TRuleKind kind) override;
    ContourPtr PCBContourFactory() override;
    LibComponentPtr CreatePCBLibComp() override;
    void PreProcess() override;
    /// Throws EditorError when no bracket is open.
    void PostProcess() override;

private:
    std::shared_ptr<EditorContext> context_ = std::make_shared<EditorContext>();
    std::shared_ptr<SystemOptionsData> options_ = std::make_shared<SystemOptionsData>();
    SystemOptionsPtr optionsHandle_;
    std::vector<std::shared_ptr<PcbBoard>> boards_;
    std::shared_ptr<PcbBoard> current_;
    int bracketDepth_ = 0;
};

}  // namespace quorvel::standin
