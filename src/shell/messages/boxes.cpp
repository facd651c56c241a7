#include "shell/messages/boxes.h"

#include <exception>

#include "host/client/session.h"

namespace quorvel {
namespace {

bool ShowBox(BoxKind kind, std::string_view text, BoxButtons buttons = BoxButtons::kOk) {
    return Desktop().ShowBox({kind, std::string(text), buttons});
}

class BoxSink final : public ReportSink {
public:
    void ShowMessage(std::string_view text) override { quorvel::ShowMessage(text); }
    void ShowError(std::string_view text) override { quorvel::ShowError(text); }
    void ShowReport(const TStringList& lines) override { ShowListAndOfferClipboard(lines); }
};

}  // namespace

void ShowMessage(std::string_view text) {
    ShowBox(BoxKind::kPlain, text);
}

void ShowInformation(std::string_view text) {
    ShowBox(BoxKind::kInformation, text);
}

void ShowError(std::string_view text) {
    ShowBox(BoxKind::kError, text);
}

bool AskYesNo(std::string_view text, BoxKind kind) {
    return ShowBox(kind, text, BoxButtons::kYesNo);
}

bool AskOkCancel(std::string_view text, BoxKind kind) {
    return ShowBox(kind, text, BoxButtons::kOkCancel);
}

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText) {
    return Desktop().AskText({caption, prompt, defaultText}).value_or(defaultText);
}

void PutTextOnClipboard(const TStringList& lines) {
    Desktop().GetClipboard().SetText(LinesToText(lines));
}

void ShowListAndOfferClipboard(const TStringList& lines) {
    if (AskYesNo(LinesToText(lines) + kBoxLineBreak + "Copy to Clipboard? ", BoxKind::kInformation)) {
        PutTextOnClipboard(lines);
    }
}

void ShowTextAndOfferClipboard(std::string_view text) {
    ShowListAndOfferClipboard({std::string(text)});
}

void ShowDataAndOfferClipboard(std::string_view caption, const TStringList& lines) {
    if (lines.empty()) {
        ShowMessage("No data to display");
        return;
    }
    if (AskYesNo(std::string(caption) + kBoxLineBreak + "Copy data to Clipboard?", BoxKind::kInformation)) {
        PutTextOnClipboard(lines);
    }
    ShowMessage(LinesToText(lines));
}

ReportSink& DesktopSink() {
    static BoxSink sink;
    return sink;
}

void SetBusyCursor(bool busy) {
    if (Client()) {
        Desktop().SetBusyCursor(busy);
    }
}

BusyCursorScope::~BusyCursorScope() {
    try {
        SetBusyCursor(false);
    } catch (const std::exception&) {
        // A cursor that stays busy is no reason to fail the work it stood for.
    }
}

}  // namespace quorvel
