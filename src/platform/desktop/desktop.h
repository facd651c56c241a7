// What the plug-in asks of the user's desktop. The editor supplies one (host/client/session.h).
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/desktop/clipboard.h"
#include "platform/desktop/form.h"

namespace quorvel {

enum class BoxKind { kPlain, kInformation, kConfirmation, kWarning, kError };

enum class BoxButtons { kOk, kOkCancel, kYesNo };

struct MessageBox {
    BoxKind kind = BoxKind::kPlain;
    std::string text;
    BoxButtons buttons = BoxButtons::kOk;

    bool operator==(const MessageBox&) const = default;
};

struct TextPrompt {
    std::string caption;
    std::string prompt;
    std::string initialText;
};

struct FileDialog {
    enum class Purpose { kOpen, kSave };

    Purpose purpose = Purpose::kOpen;
    std::string title;
    /// Descriptions and patterns in turn: "Pictures (*.png)|*.png|All Files (*.*)|*.*". Patterns ignore case.
    std::string filter;
    /// The filter shown first, counted from 1; 0 also means the first.
    int filterIndex = 0;
    std::string initialFolder;
    /// The proposed file, with or without its folder.
    std::string fileName;
    /// With its dot; added to a chosen name that has none.
    std::string defaultExtension;

    /// The full path that the dialog gives for the name the user entered.
    std::string Complete(const std::string& entered) const;
};

/// Thrown by a desktop that can ask nobody and was given no answer for a question, a file dialog or a pick, so that
/// the command that asked stops there instead of acting on a guess. `text` names the question and the answers that
/// the desktop takes. It is no std::exception: the handlers with which a step reports its own failure and carries on
/// let it pass, and the command's boundary (TServerModule::RunCommand) turns it into an error box.
struct UnansweredQuestion {
    std::string text;
};

/// Boxes, dialogs and forms are modal and belong to the editor's window.
class IDesktop {
public:
    virtual ~IDesktop() = default;

    /// True for OK or Yes. This and the two below may throw UnansweredQuestion.
    virtual bool ShowBox(const MessageBox& box) = 0;
    // These two give nothing when the user cancels.
    virtual std::optional<std::string> AskText(const TextPrompt& prompt) = 0;
    virtual std::optional<std::string> ChooseFile(const FileDialog& dialog) = 0;

    /// Runs the form until a button with a result closes it. A handler's exception closes it and reaches the caller.
    virtual ModalResult ShowModal(Form& form) = 0;
    /// The usable area of the monitor nearest to `window`.
    virtual ScreenRect MonitorArea(ScreenRect window) = 0;

    /// Shows a topic of a help file. Throws when the file or the topic cannot be read.
    virtual void HelpJump(const std::string& helpFile, const std::string& topic) = 0;

    virtual Clipboard& GetClipboard() = 0;

    virtual void SetBusyCursor(bool busy) = 0;
    /// Lets the windows handle the events that are waiting.
    virtual void ProcessMessages() = 0;
    /// Waits, then drops the mouse clicks that have come meanwhile, so that the end of a double-click in a dialog
    /// does not count as a pick on the board.
    virtual void PauseAndDropClicks(std::chrono::milliseconds pause) = 0;
};

}  // namespace quorvel
