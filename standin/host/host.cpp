#include "standin/host/host.h"

#include <fmt/core.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

#include "base/text/text.h"
#include "standin/host/libraries.h"
#include "standin/host/run_files.h"
#include "standin/host/session.h"

namespace quorvel::standin {
namespace {

constexpr char kPluginLibrary[] = "libquorvel.so";

/// What a command does with the file that its dialog takes from the next --file.
enum class FileAnswer : std::uint8_t { kNone, kRead, kWritten };

/// What the commands that place, paste or copy need from the command line. One that places or pastes has not done its
/// work when the board is as it was; one that copies shows a box instead of copying. The run then ends with this line,
/// as it does after an error.
struct CommandNeed {
    const char* command;
    const char* need;
    bool placesOnBoard = false;
    /// The error box of an empty or unknown clipboard says what it found, not what to give, so the line follows it
    /// while the clipboard holds no drawing. A drawing that was refused has had its one line.
    bool afterAnErrorWithoutDrawing = false;
    FileAnswer file = FileAnswer::kNone;
};

constexpr char kSelectionNeed[] = "select what it copies, such as with --select-all";
constexpr char kClipboardNeed[] =
    "copy a drawing to the clipboard first, with CopyToWindowsClipBoard or, from another program, with --desktop";
constexpr CommandNeed kCommandNeeds[] = {
    {"CopyToWindowsClipBoard", kSelectionNeed},
    {"CopyFromPcbLibraryToWindowsClipBoard", kSelectionNeed},
    {"CreateEmfFromSelectedObjects", kSelectionNeed, false, false, FileAnswer::kWritten},
    {"PasteFromWindowsClipBoard", kClipboardNeed, true, true},
    {"PasteFromWindowsClipBoardToPcbLibrary", kClipboardNeed, true, true},
    {"PlaceQuorvelGraphic",
     "give --file a .bmp or .png picture that is not all white, or an .emf or .wmf drawing with lines, shapes or text",
     true, false, FileAnswer::kRead},
};

const CommandNeed* NeedOf(std::string_view command) {
    const auto found =
        std::ranges::find_if(kCommandNeeds, [&](const CommandNeed& need) { return SameText(need.command, command); });
    return found == std::end(kCommandNeeds) ? nullptr : found;
}

class Host {
public:
    Host(const HostOptions& options, const Console& console, bool showProgress)
        : options_(options),
          session_(options, console, showProgress),
          plugin_(LoadPlugin(session_.GetEditor(), BesideProgram(kPluginLibrary))) {}

    int Run() {
        CheckCommandNames();
        CheckOutputsOverInputs();
        session_.CheckOutputs();
        session_.OpenBoard();
        session_.PrepareSettings(!options_.commands.empty());
        if (options_.list) {
            session_.GetConsole().Print(LinesToText(plugin_->GetCommandNames()));
        }
        const bool succeeded = RunCommands();
        session_.Finish(succeeded);
        if (session_.TellRefusedWrites()) {
            return kExitUsage;
        }
        return succeeded ? kExitDone : kExitFailed;
    }

private:
    void CheckCommandNames() const {
        for (const std::string& command : options_.commands) {
            if (IndexOfText(plugin_->GetCommandNames(), command) == kNotFound) {
                throw UsageError(fmt::format("unknown command \"{}\"; --list prints the commands", command));
            }
        }
    }

    /// A --file that a command's dialog takes, and whether the command writes it.
    struct DialogFile {
        RunFile file;
        bool written = false;
    };

    /// For each command, the --file that it takes: each command that opens a file dialog takes the next, in the order
    /// of the commands.
    std::vector<std::optional<DialogFile>> DialogFiles() const {
        std::vector<std::optional<DialogFile>> files;
        std::size_t next = 0;
        for (const std::string& command : options_.commands) {
            const CommandNeed* const need = NeedOf(command);
            if (!need || need->file == FileAnswer::kNone || next == options_.files.size()) {
                files.emplace_back();
            } else {
                files.push_back(
                    DialogFile{{options_.files[next++], "--file of " + command}, need->file == FileAnswer::kWritten});
            }
        }
        return files;
    }

    /// A file that a command writes, and the outputs of the options, must not be one that the run reads before, nor
    /// the file of another output.
    void CheckOutputsOverInputs() const {
        RunFiles files(session_.Inputs());
        for (const std::optional<DialogFile>& dialog : DialogFiles()) {
            if (dialog && dialog->written) {
                files.CheckOutput(dialog->file);
            } else if (dialog) {
                files.AddInput({dialog->file.path, dialog->file.namedBy});
            }
        }
        files.CheckFinalOutputs(options_);
    }

    bool RunCommands() {
        const std::vector<std::optional<DialogFile>> dialogs = DialogFiles();
        std::size_t index = 0;
        return std::ranges::all_of(options_.commands, [&](const std::string& command) {
            if (const std::optional<DialogFile>& dialog = dialogs[index++]; dialog && !dialog->written) {
                session_.AddInput({dialog->file.path, dialog->file.namedBy});
            }
            AnsweringDesktop& desktop = session_.GetDesktop();
            desktop.ForgetBoxes();
            const bool ran = session_.RunAndTellChanges(
                command, [&] { return plugin_->RunCommand(command, nullptr, {}) && !desktop.ShowedError(); });
            return DidItsWork(command) && ran;
        });
    }

    /// False, after a line of what it needs, for a command that did not place, paste or copy. An error box has said
    /// what went wrong, and the run fails on it already; only a paste's box is followed by what to give.
    bool DidItsWork(const std::string& command) {
        const CommandNeed* const need = NeedOf(command);
        AnsweringDesktop& desktop = session_.GetDesktop();
        if (!need || session_.LastRunChanged() || (desktop.ShowedError() && !NeedsAfterAnError(*need, desktop)) ||
            (!need->placesOnBoard && !desktop.LastMessage())) {
            return true;
        }
        session_.GetConsole().PrintError(fmt::format("{} did nothing; {}", command, need->need));
        return false;
    }

    /// A clipboard that cannot be reached has had its error box, which says all there is.
    static bool NeedsAfterAnError(const CommandNeed& need, IDesktop& desktop) {
        try {
            return need.afterAnErrorWithoutDrawing &&
                   !desktop.GetClipboard().HasFormat(ClipboardFormat::kEnhancedMetafile);
        } catch (const std::exception&) {
            return false;
        }
    }

    const HostOptions& options_;
    EditorSession session_;
    ServerModulePtr plugin_;
};

}  // namespace

int RunHost(const HostOptions& options, const Console& console, bool showProgress) {
    return Host(options, console, showProgress).Run();
}

}  // namespace quorvel::standin
