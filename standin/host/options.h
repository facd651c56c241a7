// The command line of quorvel-host.
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/pcb/types.h"
#include "standin/desktop/console.h"
#include "standin/host/known_settings.h"

namespace quorvel::standin {

/// The exit statuses of the stand-in's programs. A script tells a run that did all its work from one that left some
/// records undone (quorvel-form only), one that failed, and one that was refused as given.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitPartlyDone = 3;

struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Whether an error that ends a run refuses it as given, with kExitUsage: wrong usage, or a file that was to be written
/// over an input of the run (OutputOverInput).
bool RefusedAsGiven(const std::exception& error);

struct HostOptions {
    std::vector<std::string> commands;
    bool list = false;
    std::optional<std::string> board;
    /// A project file that becomes the focused project.
    std::optional<std::string> project;
    bool selectAll = false;
    /// From the board's origin, corners in order: what --select-box takes.
    std::optional<TCoordRect> selectBox;
    /// A layer of --select-layer, as the user gave it.
    std::optional<std::string> selectLayer;
    std::vector<Setting> settings;
    std::deque<std::string> files;
    /// From the board's origin.
    std::deque<TCoordPoint> points;
    bool yes = false;
    bool no = false;
    std::optional<std::string> save;
    std::optional<std::string> view;
    std::optional<std::string> home;
    /// A name such as "Top Overlay", or a legacy number, as the user gave it.
    std::optional<std::string> layer;
    bool info = false;
    bool desktop = false;
    // quorvel-form only.
    std::optional<std::string> lists;
    std::optional<std::string> listsView;
};

/// What differs between the stand-in's programs.
struct Program {
    const char* name;
    const char* description;
    const char* wordName;  ///< What the words after the options are, such as "COMMAND".
    const char* wordHelp;
    bool takesLists = false;  ///< Whether --lists and --lists-view are options.
};

inline constexpr Program kHostProgram = {
    "quorvel-host", "Runs the commands of the Quorvel plug-in, in order, in a stand-in board editor.", "COMMAND",
    "One of the commands that --list prints"};

/// Nothing when the usage was asked for, and printed. Throws UsageError.
std::optional<HostOptions> ParseOptions(int argc, const char* const* argv, const Console& console,
                                        const Program& program = kHostProgram);

/// "X,Y" in mils. Throws UsageError.
TCoordPoint ParsePoint(std::string_view text);

/// "X1,Y1,X2,Y2" in mils, two opposite corners in any order. Throws UsageError.
TCoordRect ParseBox(std::string_view text);

}  // namespace quorvel::standin
