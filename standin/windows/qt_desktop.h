// The window desktop, on Qt Widgets.
#pragma once

#include <QApplication>
#include <memory>

#include "standin/desktop/window_desktop.h"
#include "standin/windows/qt_clipboard.h"

namespace quorvel::standin {

/// It is the program's QApplication. When no display can be opened, the program ends with a message and status 1.
class QtDesktop final : public IWindowDesktop {
public:
    bool ShowBox(const MessageBox& box) override;
    std::optional<std::string> AskText(const TextPrompt& prompt) override;
    std::optional<std::string> ChooseFile(const FileDialog& dialog) override;
    ModalResult ShowModal(Form& form) override;
    ScreenRect MonitorArea(ScreenRect window) override;
    /// Modal, since the host ends with its last command.
    void HelpJump(const std::string& helpFile, const std::string& topic) override;
    Clipboard& GetClipboard() override { return clipboard_; }
    void SetBusyCursor(bool busy) override;
    void ProcessMessages() override;
    void PauseAndDropClicks(std::chrono::milliseconds pause) override;

    bool OwnsClipboard() const override { return clipboard_.IsOwned(); }
    void ServeClipboard() override;

private:
    std::unique_ptr<QApplication> OpenDisplay();

    char programName_[sizeof "quorvel-host"] = "quorvel-host";
    char* arguments_[2] = {programName_, nullptr};
    int argumentCount_ = 1;
    std::unique_ptr<QApplication> application_ = OpenDisplay();
    QtClipboard clipboard_;
};

}  // namespace quorvel::standin
