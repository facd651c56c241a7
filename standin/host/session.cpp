/*
 * Sets up the editor of one run and takes it from the options to the files written at the end. The
 * constructor chooses the desktop, hangs the session's callbacks on the editor and records the
 * files that the run reads. OpenBoard then provides the board that RunAndTellChanges compares
 * around each command and that Finish saves and draws; without it, those two have no board to work
 * on. The snapshot after one command and the points not yet picked are carried from step to step.
 */
#include "standin/host/session.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "base/paths.h"
#include "base/text/number_text.h"
#include "base/text/text.h"
#include "platform/module/module_file.h"
#include "standin/client/project_file.h"
#include "standin/file/board_file.h"
#include "standin/host/libraries.h"
#include "standin/host/progress_bar.h"
#include "standin/host/run_files.h"
#include "standin/view/svg_view.h"

namespace quorvel::standin {
namespace {

namespace fs = std::filesystem;

constexpr char kUntitledBoard[] = "Untitled.PcbDoc";

// An empty HOME counts as unset, and the user database is asked next.
fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) {
        return home;
    }
    if (const passwd* user = getpwuid(getuid())) {
        return user->pw_dir;
    }
    throw UsageError("there is no home folder for the settings; use --home DIR");
}

/// --home, or else the program's folder in one of the user's XDG folders.
fs::path UserFolder(const HostOptions& options, const char* variable, const char* belowHome) {
    // With --home, the settings and the clipboard share one folder, as DIR/settings.conf and
    // DIR/clipboard.
    if (options.home) {
        return fs::absolute(*options.home);
    }
    // A relative value is passed over, so that the folder does not depend on where the program is
    // started.
    if (const char* folder = std::getenv(variable); folder && fs::path(folder).is_absolute()) {
        return fs::path(folder) / "quorvel";
    }
    return fs::absolute(HomeFolder() / belowHome / "quorvel");
}

// Gives nothing when neither option is set, which is not the same as a no. With both set, yes
// wins.
std::optional<bool> QuestionAnswer(const HostOptions& options) {
    return options.yes || options.no ? std::optional(options.yes) : std::nullopt;
}

// Empty fields are dropped before joining, so that no two separators meet: "Error", "", "Quorvel",
// "No net" gives "Error | Quorvel | No net".
std::string DescribeMessage(const PanelMessage& message) {
    TStringList fields = {message.Class, message.Document, message.Source, message.MessageText};
    fields.DeleteIf([](const std::string& field) { return field.empty(); });
    return Join(fields, " | ");
}

/// A rectangle from the board's origin in board coordinates. Throws UsageError when it leaves the editor's range.
std::optional<TCoordRect> BoardBox(const std::optional<TCoordRect>& fromOrigin, const PcbBoard& board) {
    if (!fromOrigin) {
        return std::nullopt;
    }
    const TCoordPoint origin = board.Data().origin;
    // The sum is taken in double, so that a value beyond the range reaches RoundToCoord intact,
    // and its range_error becomes the usage error below.
    const auto shift = [](TCoord value, TCoord by) { return RoundToCoord(static_cast<double>(value) + by); };
    try {
        return TCoordRect{shift(fromOrigin->Left, origin.X), shift(fromOrigin->Bottom, origin.Y),
                          shift(fromOrigin->Right, origin.X), shift(fromOrigin->Top, origin.Y)};
    } catch (const std::range_error&) {
        throw UsageError("the rectangle of --select-box lies beyond the editor's range from the board's origin");
    }
}

/// Whether one of the board's stacks holds the conductor.
bool InStack(const BoardData& board, TV7_Layer conductor) {
    const auto holds = [&](const StackData& stack) { return stack.PositionOf(conductor) != kNotFound; };
    return holds(board.stack) || std::ranges::any_of(board.substacks, holds);
}

std::string StackLayerNames(const BoardData& board) {
    TStringList names;
    for (const TV7_Layer layer : board.stack.conductors) {
        names.Add(board.Layer(layer).name);
    }
    return Join(names, ", ");
}

}  // namespace

// Outputs are checked before anything is changed, so that a run that cannot write them at its end leaves the settings
// and the other outputs as they were.
void CheckWritable(const std::string& path) {
    const auto refuse = [&](int error) {
        throw FileError(fmt::format("Cannot write file \"{}\": {}", path, std::strerror(error)));
    };
    // Tests the rights of the effective user, which are those that a later write has; plain
    // access() would test the real user.
    const auto writable = [](const fs::path& file) { return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0; };
    std::error_code ignored;
    // Follows links, so that a link to a device counts as the device. For a missing file this
    // gives a status that does not exist instead of throwing, and then only the folder is tested.
    const fs::file_status status = fs::status(path, ignored);
    if (fs::is_directory(status)) {
        refuse(EISDIR);
    }
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        if (!writable(path)) {
            refuse(errno);
        }
        return;
    }
    // A link is itself replaced, in its own folder; a regular file must also be writable.
    const fs::path target = fs::absolute(path);
    const bool link = fs::is_symlink(fs::symlink_status(target, ignored));
    // The tests stop at the first call that refuses, so errno is still the one that call set.
    if (!writable(target.parent_path()) || (!link && fs::exists(status) && !writable(target))) {
        refuse(errno);
    }
}

TV7_Layer ParseLayer(std::string_view text, const PcbBoard& board) {
    const std::vector<TV7_Layer> layers = board.Data().AllLayers();
    const std::string wanted = Trim(text);
    // The first layer in the order of AllLayers that matches in one of the three ways is taken, so
    // a layer with a number for its name competes with the layer of that number by position alone.
    // Numbers are compared as unsigned 32-bit values: -1 stands for the ID 4294967295.
    const auto named = [&](TV7_Layer layer) {
        return SameText(board.Data().Layer(layer).name, wanted) || SameText(LayerText(layer), wanted) ||
               (TryStrToInt(wanted) && static_cast<std::uint32_t>(*TryStrToInt(wanted)) == layer.ID);
    };
    const auto found = std::ranges::find_if(layers, named);
    if (found == layers.end()) {
        throw UsageError(
            fmt::format("the board has no layer \"{}\"; give a name such as \"Top Overlay\" or a number", wanted));
    }
    // AllLayers can hold a conductor that is in no stack. The substacks count here as well,
    // although the message lists the conductors of the main stack.
    if (IsConductor(*found) && !InStack(board.Data(), *found)) {
        throw UsageError(fmt::format("the board's layer stack has no layer \"{}\" ({}): its copper layers are {}",
                                     wanted, board.Data().Layer(*found).name, StackLayerNames(board.Data())));
    }
    return *found;
}

std::string BesideProgram(const char* fileName) {
    return ExtractFilePath(ThisModulePath()) + fileName;
}

// Members are built in the order in which the class declares them, and this list depends on it:
// desktop_ refers to windows_ or terminal_, and editor_ to desktop_. Moving a declaration could
// hand out an object that is not built yet. options_ is a reference, so the caller's options must
// outlive the session.
EditorSession::EditorSession(const HostOptions& options, const Console& console, bool showProgress)
    : options_(options),
      console_(console),
      points_(options.points),
      terminal_(console, UserFolder(options, "XDG_CACHE_HOME", ".cache") / "clipboard"),
      windows_(options.desktop ? LoadWindowDesktop(BesideProgram(kWindowLibrary)) : nullptr),
      desktop_(windows_ ? static_cast<IDesktop&>(*windows_) : terminal_, console, QuestionAnswer(options),
               options.files),
      editor_(desktop_, UserFolder(options, "XDG_CONFIG_HOME", ".config") / "settings.conf", ThisModulePath()) {
    // The callbacks hold this session's address, so it must stay in place for as long as the
    // editor can call them.
    editor_.Server().SetPicker([this](const IPCB_Board& board, const auto& prompt) { return Pick(board, prompt); });
    editor_.Projects().Panel().onMessage = [this](const auto& message) { PrintMessage(message); };
    if (showProgress) {
        editor_.Status().onProgress = ProgressBar(console.err);
    }
    // Needs editor_, which gives the path of the settings file.
    AddStartInputs();
}

void EditorSession::AddStartInputs() {
    if (options_.board) {
        inputs_.Add({fs::absolute(*options_.board), "--board", true});
    }
    if (options_.project) {
        inputs_.Add({*options_.project, "--project"});
    }
    inputs_.Add({editor_.GetSettingsPath(), "the settings file", true});
    // With a window desktop the terminal's own clipboard is not in use, so its files are no inputs
    // of the run.
    if (!windows_) {
        for (const std::string& file : terminal_.GetFileClipboard().Files()) {
            inputs_.Add({file, "the clipboard", true});
        }
    }
}

// Covers the two files that Finish writes.
void EditorSession::CheckOutputs() const {
    for (const auto& output : {options_.save, options_.view}) {
        if (output) {
            CheckWritable(*output);
        }
    }
}

std::shared_ptr<PcbBoard> EditorSession::OpenBoard() {
    PcbServer& server = editor_.Server();
    // The new project already has the focus when the board is opened.
    if (options_.project) {
        LoadProject(*options_.project, editor_.Projects().FocusNewProject(*options_.project));
    }
    auto board = editor_.OpenBoard(options_.board ? LoadBoard(server, fs::absolute(*options_.board))
                                                  : server.NewBoard(fs::absolute(kUntitledBoard)));
    if (options_.layer) {
        board->Edit().currentLayer = ParseLayer(*options_.layer, *board);
    }
    if (options_.selectAll) {
        board->SelectAll();
    }
    if (options_.selectBox || options_.selectLayer) {
        board->Select(SelectionFilter{
            .box = BoardBox(options_.selectBox, *board),
            .layer = options_.selectLayer ? std::optional(ParseLayer(*options_.selectLayer, *board)) : std::nullopt});
    }
    if (options_.info) {
        console_.Print(LinesToText(BoardInfo(*board)));
    }
    // Set only after the options are applied: a layer that the board lacks throws before this, and
    // Finish then finds no board to save or draw.
    board_ = board;
    return board;
}

bool EditorSession::RunAndTellChanges(std::string_view name, const std::function<bool()>& run) {
    // Without a board there is nothing to compare, and lastRunChanged_ keeps its value.
    if (!board_) {
        return run();
    }
    // Only the first run takes a snapshot beforehand; a later one starts from what the run before
    // it left, so three runs take four snapshots. A change made to the board between two runs is
    // told as the later one's.
    if (!snapshot_) {
        snapshot_.emplace(*board_);
    }
    const bool succeeded = run();
    // The lookup goes by path, because a board opened again is another object. If the file is no
    // longer open, board_ keeps the old object alive and that one is compared.
    if (const auto reopened = editor_.BoardOpenAt(board_->GetState_FileName()); reopened) {
        board_ = reopened;
    }
    BoardSnapshot after(*board_);
    const std::string changes = after.ChangesSince(*snapshot_);
    if (!changes.empty()) {
        console_.Print(fmt::format("{}: {}\n", name, changes));
    }
    lastRunChanged_ = !changes.empty();
    snapshot_ = std::move(after);
    return succeeded;
}

void EditorSession::PrepareSettings(bool readBack) {
    const SettingsFile file(editor_.GetSettingsPath(), [this](const std::string& text) {
        desktop_.ShowBox({BoxKind::kWarning, text});
    });
    // One write for them all, so that a run whose settings cannot be stored keeps none of them.
    file.WriteAll(kPluginSettingsKey, options_.settings);
    // The plug-in falls back on its defaults in silence, so a file that cannot be read is reported here.
    if (readBack) {
        file.Read(kPluginSettingsKey, {});
    }
}

void EditorSession::Finish(bool succeeded) {
    if (board_ && succeeded && options_.save) {
        if (const std::string own = board_->GetState_FileName(); SavesOverBoard(*options_.save, own)) {
            // The opened board is itself an input of the run, kept for the run's own save; kKeeper
            // marks this write as that save. It goes to the board's own path, however --save
            // spells it.
            SaveBoard(*board_, own, WriteAs::kKeeper);
        } else {
            SaveBoard(*board_, *options_.save);
        }
    }
    // Unlike the save, the drawing is also made after a run that failed.
    if (board_ && options_.view) {
        SaveBoardView(*board_, *options_.view);
    }
    TellUnusedAnswers();
    // Comes last because serving can hold the program until another one takes the clipboard, and
    // by then the files and the warnings must be out.
    if (windows_ && windows_->OwnsClipboard()) {
        console_.PrintError("Serving the clipboard until another program takes it over");
        windows_->ServeClipboard();
    }
}

bool EditorSession::TellRefusedWrites() const {
    const TStringList& refused = watch_.Refused();
    if (refused.empty()) {
        return false;
    }
    TStringList quoted;
    for (const std::string& file : refused) {
        quoted.Add(fmt::format("\"{}\"", file));
    }
    console_.PrintError(fmt::format("{} not written, being the same file as an input of the run: {}",
                                    refused.Count() == 1 ? "A file was" : fmt::format("{} files were", refused.Count()),
                                    Join(quoted, ", ")));
    return true;
}

void EditorSession::TellUnusedAnswers() const {
    for (const std::string& file : desktop_.UnusedFiles()) {
        console_.PrintError(fmt::format("Warning: no file dialog took --file \"{}\"", file));
    }
    // Pick removes each point that it hands out, so those left here were not used.
    for (const TCoordPoint& point : points_) {
        console_.PrintError(fmt::format("Warning: no pick took --point {},{}", FloatToStr(CoordToMils(point.X)),
                                        FloatToStr(CoordToMils(point.Y))));
    }
}

/// The stand-in has no board window, so a point that no option gives is typed in on either desktop.
std::optional<TCoordPoint> EditorSession::Pick(const IPCB_Board& board, const std::string& prompt) {
    // An answer that does not parse brings a warning and the same question again; no answer at all
    // ends the pick without a point.
    while (points_.empty()) {
        const std::string question = prompt + " (X,Y in mils)";
        const auto answer =
            windows_ ? windows_->AskText({prompt, question}) : console_.Ask(question, "give --point X,Y");
        if (!answer) {
            return std::nullopt;
        }
        try {
            points_.push_back(ParsePoint(*answer));
        } catch (const UsageError& error) {
            desktop_.ShowBox({BoxKind::kWarning, error.what()});
        }
    }
    const TCoordPoint offset = points_.front();
    points_.pop_front();
    // Points count from the origin of the board being picked on: with the origin at X 5000, an
    // offset of 200 units gives 5200.
    return TCoordPoint{RoundToCoord(static_cast<double>(board.GetState_XOrigin()) + offset.X),
                       RoundToCoord(static_cast<double>(board.GetState_YOrigin()) + offset.Y)};
}

bool IsErrorMessage(const PanelMessage& message) {
    return ContainsText(message.Class, "Error");
}

void EditorSession::PrintMessage(const PanelMessage& message) {
    if (IsErrorMessage(message)) {
        // Keeps the bare text, while the printed line also carries the class, document and source.
        printedErrors_.Add(message.MessageText);
        console_.PrintError(DescribeMessage(message));
    } else {
        console_.Print(DescribeMessage(message));
    }
}

}  // namespace quorvel::standin
