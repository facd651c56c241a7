// One run of quorvel-host.
#pragma once

#include "standin/desktop/console.h"
#include "standin/host/options.h"

namespace quorvel::standin {

/// Loads the plug-in from beside the program and does what the options ask. The exit status: kExitFailed when a command
/// showed an error, and then the commands after it are not run and the board is not saved; kExitUsage when a file was
/// refused at the moment it was to be written over an input of the run. Throws FileError; before anything is changed,
/// also UsageError, and FileError for an output that cannot be written.
int RunHost(const HostOptions& options, const Console& console, bool showProgress);

}  // namespace quorvel::standin
