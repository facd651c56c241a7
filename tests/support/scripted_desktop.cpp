/*
 * Plays the user and the clipboard for tests: each request is recorded first, then answered from a
 * queue or from the `user` function. An answer is used up when it is taken, so a test must queue
 * answers in the order in which the code asks. The clipboard is a map in memory whose operations
 * can be made to fail by a fault.
 */
#include "tests/support/scripted_desktop.h"

#include <fmt/core.h>

#include "standin/board/faults.h"

namespace quorvel {

void PrintTo(const MessageBox& box, std::ostream* out) {
    *out << fmt::format("kind {} buttons {} \"{}\"", static_cast<int>(box.kind), static_cast<int>(box.buttons),
                        box.text);
}

}  // namespace quorvel

namespace quorvel::test {

void MemoryClipboard::Put(ClipboardFormat format, ByteView bytes) {
    // Asked before the assignment, so a fault that throws leaves the format as it was.
    standin::Fault::Strikes();
    contents[format] = Bytes(bytes.begin(), bytes.end());
}

void MemoryClipboard::Replace(const ClipboardContents& replacement) {
    // Asks once for each format, before anything is assigned, so a fault can strike at a later
    // format and the old contents still stay whole.
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        standin::Fault::Strikes();
    }
    contents = replacement;
}

std::optional<Bytes> MemoryClipboard::Held(ClipboardFormat format) const {
    return !standin::Fault::Strikes() && Holds(format) ? std::optional(contents.at(format)) : std::nullopt;
}

void ScriptedDesktop::SetBusyCursor(bool busy) {
    standin::Fault::Strikes();
    cursorChanges.push_back(busy);
}

TStringList ScriptedDesktop::BoxTexts() const {
    TStringList lines;
    for (const MessageBox& box : boxes) {
        lines.Add(box.text);
    }
    return lines;
}

TStringList ScriptedDesktop::Errors() const {
    TStringList lines;
    for (const MessageBox& box : boxes) {
        if (box.kind == BoxKind::kError) {
            lines.Add(box.text);
        }
    }
    return lines;
}

bool ScriptedDesktop::ShowBox(const MessageBox& box) {
    boxes.Add(box);
    // A box with only an OK button returns true and leaves the queue alone, so a script holds
    // answers for real questions only.
    return box.buttons == BoxButtons::kOk || Next(answers).value_or(false);
}

std::optional<std::string> ScriptedDesktop::AskText(const TextPrompt& prompt) {
    prompts.Add(prompt);
    return Next(texts);
}

std::optional<std::string> ScriptedDesktop::ChooseFile(const FileDialog& dialog) {
    fileDialogs.Add(dialog);
    const std::optional<std::string> entered = Next(files);
    // The dialog completes the typed name as it would for a user, so a script may leave out the
    // extension.
    return entered ? std::optional(dialog.Complete(*entered)) : std::nullopt;
}

ModalResult ScriptedDesktop::ShowModal(Form& form) {
    // Runs before the scripted user, who then meets the form as it is once shown.
    if (form.onShow) {
        form.onShow();
    }
    return user ? user(form) : ModalResult::kCancel;
}

}  // namespace quorvel::test
