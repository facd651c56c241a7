// Moving the lines that the 3-D operations gathered into the editor's Messages panel, and saving the panel.
#pragma once

#include <string>
#include <string_view>

#include "board3d/reports.h"
#include "board3d/settings.h"

namespace quorvel {

// Images of the panel's entries.
inline constexpr int kStatusHeadingImage = 37;
inline constexpr int kStatusLineImage = 56;
inline constexpr int kReportLineImage = 3;
inline constexpr int kErrorLineImage = 4;
inline constexpr int kOpenOrZoomImage = 12;

/// The board file's name without its folder; empty without a board.
std::string ReportSourceName(const BoardPtr& board);

/// A heading "`product` Status Log" with `source`, then an entry for each status line, when there are any; clears
/// the lines.
void StatusReportToMessagesPanelList(Board3DReports& reports, std::string_view product, const std::string& source);

/// An entry of class "`product` Error Log" for each error line; clears the lines. With `display` the waiting entries
/// are written to the panel at once.
void ErrorReportToMessagesPanelList(Board3DReports& reports, std::string_view product, const std::string& source,
                                    bool display);

/// The status lines, then the error lines, then any entries waiting, into the panel; afterwards all are empty. A
/// second flush adds nothing.
void DisplayReportsInMessagesPanel(const BoardPtr& board, Board3DReports& reports, std::string_view product);

/// Saves the panel's messages as "MsgPanel_" and a time stamp ".txt" in FLocalAsmPath or, while that is empty, in
/// the board's folder. The file's name, or empty when the panel is empty or there is no folder to write to.
std::string SaveMessagePanelReport(const BoardPtr& board, const Board3DSettings& settings);

}  // namespace quorvel
