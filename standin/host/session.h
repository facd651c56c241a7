// The editor that a program of the stand-in runs, with its desktop, its board and its command-line answers.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "base/run_inputs.h"
#include "base/text/string_list.h"
#include "standin/client/editor.h"
#include "standin/desktop/console.h"
#include "standin/desktop/terminal_desktop.h"
#include "standin/desktop/window_desktop.h"
#include "standin/host/answering_desktop.h"
#include "standin/host/options.h"
#include "standin/view/board_report.h"

namespace quorvel::standin {

/// Opens nothing by itself: a program checks its outputs, opens the board, prepares the settings, runs what it runs
/// and finishes. Picks take the options' points, and the Messages panel is printed as it fills.
class EditorSession {
public:
    EditorSession(const HostOptions& options, const Console& console, bool showProgress);

    /// Throws FileError for a --save or --view file that cannot be written, before anything is changed.
    void CheckOutputs() const;
    /// The inputs of the run so far, which every write is checked against while the session lives. From the start:
    /// --board, --project, the settings file and the clipboard's files; the board, the settings and the clipboard are
    /// kept, written by the run's own save, settings store and clipboard.
    const RunInputs& Inputs() const { return inputs_; }
    /// An input that a command or an operation is about to read.
    void AddInput(RunInput input) { inputs_.Add(std::move(input)); }
    /// The files that were to be written over an input of the run and were refused, in order.
    const TStringList& RefusedWrites() const { return watch_.Refused(); }
    /// Prints a last line that names the refused writes, if there were any, and gives whether there were.
    bool TellRefusedWrites() const;
    /// The board of --board, or an empty one; it becomes the current board, with the layer of --layer current, and
    /// --info prints it. Throws FileError, and UsageError for a layer that the board does not have.
    std::shared_ptr<PcbBoard> OpenBoard();
    /// Runs one command or operation and prints a line of what it added, changed and removed on the board, by kind
    /// and layer, when it did: "PlaceQuorvelGraphic: added 805 fills on Top Overlay". Gives what `run` gives. When it
    /// closed the board and opened its file again, the session goes on with the board opened.
    bool RunAndTellChanges(std::string_view name, const std::function<bool()>& run);
    /// Whether the last run of RunAndTellChanges changed the board.
    bool LastRunChanged() const { return lastRunChanged_; }
    /// Stores the --set values. With `readBack`, also reads the file, so that a damaged one is reported.
    void PrepareSettings(bool readBack);
    /// Saves the session's board when `succeeded` and --save asks for it, over the board's own file where --save is
    /// the opened board (SavesOverBoard), and draws it when --view does; then serves
    /// the desktop's clipboard while it holds what a command put there. A --file or --point that nothing took is named.
    void Finish(bool succeeded);

    Editor& GetEditor() { return editor_; }
    AnsweringDesktop& GetDesktop() { return desktop_; }
    const AnsweringDesktop& GetDesktop() const { return desktop_; }
    const Console& GetConsole() const { return console_; }
    /// The texts of the Messages-panel entries of an error class printed so far, in order.
    const TStringList& PrintedErrors() const { return printedErrors_; }

private:
    std::optional<TCoordPoint> Pick(const IPCB_Board& board, const std::string& prompt);
    void PrintMessage(const PanelMessage& message);
    void TellUnusedAnswers() const;
    void AddStartInputs();

    const HostOptions& options_;
    Console console_;
    std::shared_ptr<PcbBoard> board_;
    /// The board as the last command left it.
    std::optional<BoardSnapshot> snapshot_;
    std::deque<TCoordPoint> points_;
    TerminalDesktop terminal_;
    std::unique_ptr<IWindowDesktop> windows_;
    AnsweringDesktop desktop_;
    Editor editor_;
    RunInputs inputs_;
    WatchedInputs watch_{inputs_};
    TStringList printedErrors_;
    bool lastRunChanged_ = false;
};

/// Whether the Messages panel shows the message as an error: its class names one, as "Quorvel Error Log" does.
bool IsErrorMessage(const PanelMessage& message);

/// Throws FileError unless `path` can be written as WriteFileText writes it: a device or pipe in place, any other file
/// by replacing it in its folder.
void CheckWritable(const std::string& path);

/// A layer of the board by its number, its own name or the editor's name for it, in any case. Throws UsageError for
/// one that the board does not have, and for a signal or plane layer that none of its stacks holds.
TV7_Layer ParseLayer(std::string_view text, const PcbBoard& board);

/// The folder of the running program, with `fileName` appended.
std::string BesideProgram(const char* fileName);

}  // namespace quorvel::standin
