/*
 * Moves gathered lines through fMessagePanelMgr to the panel in two stages: the list functions
 * turn lines into waiting entries and clear the lines, and the error stage, asked to display,
 * writes the entries out and clears them too. Status lines are therefore queued first.
 */
#include "board3d/report/report_flush.h"

#include "base/paths.h"
#include "host/pcb/board.h"
#include "shell/messages/report_text.h"

namespace quorvel {

std::string ReportSourceName(const BoardPtr& board) {
    return board ? ExtractFileName(board->GetState_FileName()) : std::string();
}

void StatusReportToMessagesPanelList(Board3DReports& reports, std::string_view product, const std::string& source) {
    if (reports.FStatusReportList.Count() > 0) {
        // The heading is added only when lines follow it, so an empty list leaves no bare heading.
        reports.fMessagePanelMgr.AddEntry({}, source, kStatusHeadingImage, std::string(product) + " Status Log");
        reports.fMessagePanelMgr.AddFromStringList({}, {}, kStatusLineImage, reports.FStatusReportList);
    }
    reports.FStatusReportList.Clear();
}

void ErrorReportToMessagesPanelList(Board3DReports& reports, std::string_view product, const std::string& source,
                                    bool display) {
    reports.fMessagePanelMgr.AddFromStringList(std::string(product) + " Error Log", source, kErrorLineImage,
                                               reports.FErrorReportList);
    reports.FErrorReportList.Clear();
    if (display) {
        // Runs even without error lines, because status entries may be waiting; clearing
        // afterwards keeps the next flush from repeating them.
        reports.fMessagePanelMgr.WriteToPanel();
        reports.fMessagePanelMgr.Clear();
    }
}

void DisplayReportsInMessagesPanel(const BoardPtr& board, Board3DReports& reports, std::string_view product) {
    const std::string source = ReportSourceName(board);
    StatusReportToMessagesPanelList(reports, product, source);
    ErrorReportToMessagesPanelList(reports, product, source, true);
}

std::string SaveMessagePanelReport(const BoardPtr& board, const Board3DSettings& settings) {
    // The board's folder is used only when the path is empty and there is a board; with neither,
    // `folder` is empty and nothing is saved.
    const std::string folder =
        settings.FLocalAsmPath.empty() && board ? ExtractFilePath(board->GetState_FileName()) : settings.FLocalAsmPath;
    if (folder.empty()) {
        return {};
    }
    const std::string fileName =
        IncludeTrailingPathDelimiter(folder) + "MsgPanel_" + GetDateTimeStampText(false) + ".txt";
    return CreateMessagePanelReport(fileName) ? fileName : std::string();
}

}  // namespace quorvel
