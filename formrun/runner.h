// One run of quorvel-form.
#pragma once

#include "standin/desktop/console.h"
#include "standin/host/options.h"

namespace quorvel::formrun {

inline constexpr standin::Program kFormProgram = {
    "quorvel-form",
    "Runs the published operations of Quorvel's 3-D board data form, in order, on a board in a stand-in editor.",
    "OPERATION", "NAME or NAME:ARG,ARG,... as --list prints them", true};

/// Opens the board, makes the form on it, reads the settings and runs the operations, printing each result and the
/// Messages panel, up to the first that fails; then releases the form, writes the lists and the board. False when an
/// operation failed: gave a False that is no answer, threw, or added an error line or panel error. Throws
/// standin::UsageError before anything is changed for an unknown operation or a bad argument, and FileError for a file
/// that cannot be read or written.
bool RunForm(const standin::HostOptions& options, const standin::Console& console, bool showProgress);

}  // namespace quorvel::formrun
