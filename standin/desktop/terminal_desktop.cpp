/*
 * Carries out the desktop's dialogs as text on the console. Questions go through Console::Ask,
 * which throws when nobody is at the keyboard, so the loops that ask again run only for a person.
 * ShowModal reads lines directly instead, so a script can fill in a form through piped input.
 */
#include "standin/desktop/terminal_desktop.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/text/text.h"
#include "standin/desktop/file_choice.h"
#include "standin/desktop/help_file.h"
#include "standin/desktop/text_form.h"

namespace quorvel::standin {
namespace {

/// The line of a box that holds its question.
std::string LastLine(const std::string& text) {
    // For "The file exists.\n\rReplace it?" this leaves "Replace it?" as the last line; a text of
    // blank lines alone is returned unchanged.
    TStringList lines = TextToLines(ReplaceAll(text, "\n\r", "\n"));
    lines.DeleteIf([](const std::string& line) { return Trim(line).empty(); });
    return lines.empty() ? text : Trim(lines[lines.Count() - 1]);
}

}  // namespace

bool TerminalDesktop::ShowBox(const MessageBox& box) {
    if (box.kind == BoxKind::kError) {
        console_.PrintError("Error: " + box.text);
    } else if (box.kind == BoxKind::kWarning) {
        console_.PrintError("Warning: " + box.text);
    } else {
        console_.Print(box.text);
    }
    if (box.buttons == BoxButtons::kOk) {
        return true;
    }
    const bool yesNo = box.buttons == BoxButtons::kYesNo;
    // Checked before Ask, so that the exception quotes the box's own question rather than "Yes or
    // No".
    if (!console_.interactive) {
        throw UnansweredQuestion{fmt::format("The question \"{}\" is not answered; give {}", LastLine(box.text),
                                             yesNo ? "--yes or --no" : "--yes for OK or --no for Cancel")};
    }
    // An empty answer or the end of the input leaves the loop and counts as a refusal; an unknown
    // word asks again. Both sets of words work for both kinds of box, so "yes" also confirms an OK
    // box.
    while (const auto answer = console_.Ask(yesNo ? "Yes or No" : "OK or Cancel", "give --yes or --no")) {
        if (IndexOfText({"y", "yes", "ok"}, *answer) != kNotFound) {
            return true;
        }
        if (IndexOfText({"n", "no", "cancel"}, *answer) != kNotFound) {
            break;
        }
    }
    return false;
}

std::optional<std::string> TerminalDesktop::AskText(const TextPrompt& prompt) {
    return console_.Ask(prompt.prompt, "run it at a terminal or with --desktop");
}

std::optional<std::string> TerminalDesktop::ChooseFile(const FileDialog& dialog) {
    std::string question = dialog.title;
    if (question.empty()) {
        question = dialog.purpose == FileDialog::Purpose::kSave ? "File to save" : "File to open";
    }
    while (const auto entered = console_.Ask(question, "give --file PATH")) {
        // The check applies to the completed path, which is also the one returned.
        const std::string path = dialog.Complete(*entered);
        const std::optional<std::string> objection = ObjectionTo(path, dialog);
        if (!objection) {
            return path;
        }
        console_.PrintError(*objection);
    }
    return std::nullopt;
}

ModalResult TerminalDesktop::ShowModal(Form& form) {
    // Runs before the form is described, so that what it fills in is shown.
    if (form.onShow) {
        form.onShow();
    }
    TStringList shown = DescribeForm(form);
    console_.Print(LinesToText(shown));
    while (const std::optional<std::string> line = console_.ReadLine()) {
        try {
            // An empty line applies nothing and keeps the form open.
            const ModalResult result = line->empty() ? ModalResult::kNone : ApplyFormLine(form, *line);
            if (result != ModalResult::kNone) {
                return result;
            }
        } catch (const std::invalid_argument& error) {
            if (!console_.interactive) {
                throw;
            }
            console_.PrintError(error.what());
        }
        // After a line that changed something, a person sees the form again; a script's output
        // holds only the first description.
        if (TStringList now = DescribeForm(form); console_.interactive && now != shown) {
            shown = std::move(now);
            console_.Print(LinesToText(shown));
        }
    }
    console_.PrintError(form.caption + ": cancelled; the input ended before OK");
    return ModalResult::kCancel;
}

// A missing file or topic reaches the caller as FileError, before anything is printed.
void TerminalDesktop::HelpJump(const std::string& helpFile, const std::string& topic) {
    console_.Print(PlainText(ReadHelpTopic(helpFile, topic)));
}

}  // namespace quorvel::standin
