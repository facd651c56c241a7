// Runs the real quorvel-host, with the real plug-in library, as a process of its own.
#pragma once

#include <ostream>
#include <string>

#include "base/text/string_list.h"
#include "tests/support/files.h"

namespace quorvel::test {

struct ProgramRun {
    /// 128 and the signal's number when one ended it.
    int status = 0;
    std::string out;
    std::string err;
};

/// Its status and its error stream, to explain a failed expectation.
std::ostream& operator<<(std::ostream& stream, const ProgramRun& run);

/// Runs a program, found along the PATH, to its end. `input` is its standard input, which is no terminal. A board that
/// a successful run saved with --save must open again, or the test fails.
ProgramRun RunProgram(const TStringList& command, const std::string& input = {});

/// The full path of a file in the build's bin folder.
std::string BinaryPath(std::string_view name);

/// Runs of the host that share one temporary home, and so their settings and clipboard.
struct HostRunner {
    ProgramRun RunHost(const TStringList& arguments, const std::string& input = {}) const;

    TempFolder home;
};

}  // namespace quorvel::test
