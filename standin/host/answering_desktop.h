// The answers of the command line, in front of either desktop.
#pragma once

#include <deque>
#include <string>

#include "platform/desktop/desktop.h"
#include "standin/desktop/console.h"

namespace quorvel::standin {

/// Answers what --yes and --file answer, notes error boxes, and passes everything else on.
class AnsweringDesktop final : public IDesktop {
public:
    AnsweringDesktop(IDesktop& desktop, Console console, bool yes, std::deque<std::string> files)
        : desktop_(desktop), console_(console), yes_(yes), files_(std::move(files)) {}

    bool ShowedError() const { return showedError_; }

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
    bool yes_;
    std::deque<std::string> files_;
    bool showedError_ = false;
};

}  // namespace quorvel::standin
