// The answers of the command line, in front of either desktop.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/desktop/desktop.h"
#include "standin/desktop/console.h"

namespace quorvel::standin {

/// Answers what --yes, --no and --file answer, notes the boxes shown, and passes everything else on.
class AnsweringDesktop final : public IDesktop {
public:
    /// `answer` is true for --yes, false for --no, and nothing when questions are left to the desktop.
    AnsweringDesktop(IDesktop& desktop, Console console, std::optional<bool> answer, std::deque<std::string> files)
        : desktop_(desktop), console_(console), answer_(answer), files_(std::move(files)) {}

    bool ShowedError() const { return showedError_; }
    /// The text of the last box that was no question, since the last call of ForgetBoxes.
    const std::optional<std::string>& LastMessage() const { return lastMessage_; }
    void ForgetBoxes() { lastMessage_.reset(); }
    /// The --file answers that no dialog has taken.
    const std::deque<std::string>& UnusedFiles() const { return files_; }

    bool ShowBox(const MessageBox& box) override;
    std::optional<std::string> ChooseFile(const FileDialog& dialog) override;

    std::optional<std::string> AskText(const TextPrompt& prompt) override { return desktop_.AskText(prompt); }
    ModalResult ShowModal(Form& form) override { return desktop_.ShowModal(form); }
    ScreenRect MonitorArea(ScreenRect window) override { return desktop_.MonitorArea(window); }
    void HelpJump(const std::string& file, const std::string& topic) override { desktop_.HelpJump(file, topic); }
    Clipboard& GetClipboard() override { return desktop_.GetClipboard(); }
    void SetBusyCursor(bool busy) override { desktop_.SetBusyCursor(busy); }
    void ProcessMessages() override { desktop_.ProcessMessages(); }
    void PauseAndDropClicks(std::chrono::milliseconds pause) override { desktop_.PauseAndDropClicks(pause); }

private:
    IDesktop& desktop_;
    Console console_;
    std::optional<bool> answer_;
    std::deque<std::string> files_;
    bool showedError_ = false;
    std::optional<std::string> lastMessage_;
};

}  // namespace quorvel::standin
