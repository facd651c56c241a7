// One run of quorvel-form.
#pragma once

#include <cstdint>

#include "standin/desktop/console.h"
#include "standin/host/options.h"

namespace quorvel::formrun {

inline constexpr standin::Program kFormProgram = {
    "quorvel-form",
    "Runs the published operations of Quorvel's 3-D board data form, in order, on a board in a stand-in editor.",
    "OPERATION", "NAME or NAME:ARG,ARG,... as --list prints them", true};

enum class RunOutcome : std::uint8_t {
    kDone,
    /// Every operation did its work but for records that one which goes on past them, having done others, left as
    /// faults in its reports' tally; the board is saved, and the last line gives their number.
    kPartlyDone,
    /// An operation gave a False that is no answer, threw, added an Error entry that is no record fault of its own
    /// (whenever the entry is shown), or left record faults without having done any record; the operations after it
    /// did not run, the board is not saved, and the last line names the operation and why.
    kFailed,
    /// A file that an operation wrote inside a folder was the same file as an input of the run, and was refused when it
    /// was to be written; the last line names it. The run went on as after a record fault where the operation goes on
    /// past its records (its board is then saved), and stopped there where it does not.
    kRefused,
};

/// Opens the board, makes the form on it, reads the settings and runs the operations, printing each result and the
/// Messages panel, up to the first that fails; then releases the form, writes the lists and the board. Throws
/// standin::UsageError before anything is changed for an unknown operation, a bad argument, an output that is the
/// same file as an input of the run or as another output, and FileError for a file that cannot be read or written
/// (OutputOverInput for an output of the options refused when it was to be written).
RunOutcome RunForm(const standin::HostOptions& options, const standin::Console& console, bool showProgress);

}  // namespace quorvel::formrun
