/*
 * Answers message boxes and file dialogs from preset answers and hands them to the wrapped desktop
 * where none applies, while remembering whether an error was shown and what the last OK-only box
 * said.
 */
#include "standin/host/answering_desktop.h"

#include "standin/desktop/file_choice.h"

namespace quorvel::standin {

bool AnsweringDesktop::ShowBox(const MessageBox& box) {
    showedError_ = showedError_ || box.kind == BoxKind::kError;
    if (box.buttons == BoxButtons::kOk) {
        lastMessage_ = box.text;
    }
    if (!answer_ || box.buttons == BoxButtons::kOk) {
        return desktop_.ShowBox(box);
    }
    const bool yesNo = box.buttons == BoxButtons::kYesNo;
    console_.Print(box.text);
    console_.Print(*answer_ ? (yesNo ? "Yes" : "OK") : (yesNo ? "No" : "Cancel"));
    return *answer_;
}

std::optional<std::string> AnsweringDesktop::ChooseFile(const FileDialog& dialog) {
    if (files_.empty()) {
        return desktop_.ChooseFile(dialog);
    }
    const std::string path = dialog.Complete(files_.front());
    // The answer is used up even if the path is then refused, so the next dialog takes the next
    // one.
    files_.pop_front();
    if (const auto objection = ObjectionTo(path, dialog)) {
        ShowBox({BoxKind::kError, *objection});
        return std::nullopt;
    }
    return path;
}

}  // namespace quorvel::standin
