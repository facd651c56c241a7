// The desktop that needs no display.
#pragma once

#include "platform/desktop/desktop.h"
#include "standin/desktop/console.h"
#include "standin/desktop/file_clipboard.h"

namespace quorvel::standin {

/// Prints boxes, with errors and warnings on the error stream, and asks its questions on the console.
/// An answer that makes no sense is asked for again; an empty one declines.
class TerminalDesktop final : public IDesktop {
public:
    TerminalDesktop(Console console, std::string clipboardFolder)
        : console_(console), clipboard_(std::move(clipboardFolder)) {}

    bool ShowBox(const MessageBox& box) override;
    std::optional<std::string> AskText(const TextPrompt& prompt) override;
    std::optional<std::string> ChooseFile(const FileDialog& dialog) override;

    /// The end of the input cancels. A wrong line is asked again at a keyboard; elsewhere it throws, so that a script
    /// never confirms something else than it meant.
    ModalResult ShowModal(Form& form) override;
    /// There is no monitor to keep a window on, so a remembered position stays as it is.
    ScreenRect MonitorArea(ScreenRect window) override { return window; }

    void HelpJump(const std::string& helpFile, const std::string& topic) override;
    Clipboard& GetClipboard() override { return clipboard_; }
    const FileClipboard& GetFileClipboard() const { return clipboard_; }

    // A terminal has no pointer and no events.
    void SetBusyCursor(bool) override {}
    void ProcessMessages() override {}
    void PauseAndDropClicks(std::chrono::milliseconds) override {}

private:
    Console console_;
    FileClipboard clipboard_;
};

}  // namespace quorvel::standin
