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

struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct HostOptions {
    std::vector<std::string> commands;
    bool list = false;
    std::optional<std::string> board;
    /// A project file that becomes the focused project.
    std::optional<std::string> project;
    bool selectAll = false;
    std::vector<Setting> settings;
    std::deque<std::string> files;
    /// From the board's origin.
    std::deque<TCoordPoint> points;
    bool yes = false;
    std::optional<std::string> save;
    std::optional<std::string> view;
    std::optional<std::string> home;
    bool desktop = false;
};

/// Nothing when the usage was asked for, and printed. Throws UsageError.
std::optional<HostOptions> ParseOptions(int argc, const char* const* argv, const Console& console);

/// "X,Y" in mils. Throws UsageError.
TCoordPoint ParsePoint(std::string_view text);

}  // namespace quorvel::standin
