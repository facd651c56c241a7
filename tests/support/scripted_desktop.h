// A desktop that records what it is asked and answers from a script.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "platform/desktop/desktop.h"

namespace quorvel {

void PrintTo(const MessageBox& box, std::ostream* out);

}  // namespace quorvel

namespace quorvel::test {

/// A standin::Fault on "Put", "Replace" or "Held" makes it fail.
struct MemoryClipboard final : Clipboard {
    void Clear() override { contents.clear(); }
    void Put(ClipboardFormat format, ByteView bytes) override;
    /// Holds what it held when a fault strikes one of the formats.
    void Replace(const ClipboardContents& replacement) override;
    std::optional<Bytes> Held(ClipboardFormat format) const override;
    bool Holds(ClipboardFormat format) const override { return contents.contains(format); }

    std::map<ClipboardFormat, Bytes> contents;
};

struct ScriptedDesktop final : IDesktop {
    // The script. When a queue is empty, the user answers No or cancels.
    std::deque<bool> answers;
    std::deque<std::string> texts;
    std::deque<std::string> files;
    /// Works a form after its onShow, for instance with standin::ApplyFormLine.
    std::function<ModalResult(Form&)> user;
    ScreenRect monitor = {.width = 1920, .height = 1080};

    // The record.
    List<MessageBox> boxes;
    List<TextPrompt> prompts;
    List<FileDialog> fileDialogs;
    /// "file#topic".
    TStringList helpJumps;
    /// Each call of SetBusyCursor.
    std::deque<bool> cursorChanges;
    List<std::chrono::milliseconds> pauses;
    MemoryClipboard clipboard;

    /// The text of every box, or of every error box.
    TStringList BoxTexts() const;
    TStringList Errors() const;

    bool ShowBox(const MessageBox& box) override;
    std::optional<std::string> AskText(const TextPrompt& prompt) override;
    std::optional<std::string> ChooseFile(const FileDialog& dialog) override;
    ModalResult ShowModal(Form& form) override;
    ScreenRect MonitorArea(ScreenRect) override { return monitor; }
    void HelpJump(const std::string& file, const std::string& topic) override { helpJumps.Add(file + '#' + topic); }
    Clipboard& GetClipboard() override { return clipboard; }
    /// A standin::Fault makes it fail.
    void SetBusyCursor(bool busy) override;
    void ProcessMessages() override {}
    void PauseAndDropClicks(std::chrono::milliseconds pause) override { pauses.Add(pause); }
};

/// Takes the next answer off a script.
template <typename T>
std::optional<T> Next(std::deque<T>& script) {
    if (script.empty()) {
        return std::nullopt;
    }
    T answer = std::move(script.front());
    script.pop_front();
    return answer;
}

}  // namespace quorvel::test
