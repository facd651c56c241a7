// The editor that a program of the stand-in runs, with its desktop, its board and its command-line answers.
#pragma once

#include <deque>
#include <memory>

#include "standin/client/editor.h"
#include "standin/desktop/console.h"
#include "standin/desktop/terminal_desktop.h"
#include "standin/desktop/window_desktop.h"
#include "standin/host/answering_desktop.h"
#include "standin/host/options.h"

namespace quorvel::standin {

/// Opens nothing by itself: a program checks its outputs, opens the board, prepares the settings, runs what it runs
/// and finishes. Picks take the options' points, and the Messages panel is printed as it fills.
class EditorSession {
public:
    EditorSession(const HostOptions& options, const Console& console, bool showProgress);

    /// Throws FileError for a --save or --view file that cannot be written, before anything is changed.
    void CheckOutputs() const;
    /// The board of --board, or an empty one; it becomes the current board. Throws FileError.
    std::shared_ptr<PcbBoard> OpenBoard();
    /// Stores the --set values. With `readBack`, also reads the file, so that a damaged one is reported.
    void PrepareSettings(bool readBack);
    /// Saves the board when `succeeded` and --save asks for it, and draws it when --view does; then serves the
    /// desktop's clipboard while it holds what a command put there.
    void Finish(const PcbBoard& board, bool succeeded);

    Editor& GetEditor() { return editor_; }
    AnsweringDesktop& GetDesktop() { return desktop_; }
    const Console& GetConsole() const { return console_; }
    /// The Messages-panel entries of an error class printed so far.
    int PrintedErrors() const { return printedErrors_; }

private:
    std::optional<TCoordPoint> Pick(const IPCB_Board& board, const std::string& prompt);
    void PrintMessage(const PanelMessage& message);

    const HostOptions& options_;
    Console console_;
    std::deque<TCoordPoint> points_;
    TerminalDesktop terminal_;
    std::unique_ptr<IWindowDesktop> windows_;
    AnsweringDesktop desktop_;
    Editor editor_;
    int printedErrors_ = 0;
};

/// Throws FileError unless `path` can be written as WriteFileText writes it: a device or pipe in place, any other file
/// by replacing it in its folder.
void CheckWritable(const std::string& path);

/// The folder of the running program, with `fileName` appended.
std::string BesideProgram(const char* fileName);

}  // namespace quorvel::standin
