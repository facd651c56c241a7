// Modal message boxes, offers to copy a text, and the busy cursor.
#pragma once

#include <string>
#include <string_view>

#include "base/text/string_list.h"
#include "geometry/report_sink.h"
#include "platform/desktop/desktop.h"

namespace quorvel {

/// What separates the paragraphs of a box.
inline constexpr char kBoxLineBreak[] = "\n\r";

// Boxes with one OK button.
void ShowMessage(std::string_view text);
void ShowInformation(std::string_view text);
void ShowError(std::string_view text);

/// True for Yes.
bool AskYesNo(std::string_view text, BoxKind kind = BoxKind::kConfirmation);
/// True for OK.
bool AskOkCancel(std::string_view text, BoxKind kind = BoxKind::kConfirmation);
/// The text that the user enters; `defaultText` when the box is cancelled.
std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText = {});

void PutTextOnClipboard(const TStringList& lines);
/// Shows the lines with the question whether to copy them.
void ShowListAndOfferClipboard(const TStringList& lines);
void ShowTextAndOfferClipboard(std::string_view text);
/// Asks under `caption` whether to copy the lines, then shows them. Without lines it only says so.
void ShowDataAndOfferClipboard(std::string_view caption, const TStringList& lines);

/// Shows what geometry reports in boxes.
ReportSink& DesktopSink();

/// Does nothing without a client.
void SetBusyCursor(bool busy);

/// The busy cursor until the scope ends.
class [[nodiscard]] BusyCursorScope {
public:
    BusyCursorScope() { SetBusyCursor(true); }
    ~BusyCursorScope();
    BusyCursorScope(const BusyCursorScope&) = delete;
    BusyCursorScope& operator=(const BusyCursorScope&) = delete;
};

}  // namespace quorvel
