// The files that one run of a stand-in program reads and writes, so that no output is written over an input.
#pragma once

#include <string>
#include <vector>

#include "standin/host/options.h"

namespace quorvel::standin {

/// A file named on the command line, with what names it there: "--board", "--view",
/// "SavePlaceListToCsvFile's aFilename".
struct RunFile {
    std::string path;
    std::string namedBy;
};

/// True when the two name one file: the same device and inode where both exist, links followed; the same absolute
/// path, with its links resolved as far as they exist, where neither does.
bool SameFile(const std::string& first, const std::string& second);

/// The inputs that a run has read when it writes an output. An output is checked against the inputs added before it,
/// so that a file which one step writes and a later step reads is no conflict.
class RunFiles {
public:
    /// --board and --project.
    explicit RunFiles(const HostOptions& options);

    void AddInput(RunFile input) { inputs_.push_back(std::move(input)); }
    /// Throws UsageError, naming both, when `output` is the same file as an input so far.
    void CheckOutput(const RunFile& output) const;
    /// The outputs of the options that are written at the end: --save (unless it saves the opened board over
    /// itself), --view, --lists and --lists-view.
    void CheckFinalOutputs(const HostOptions& options) const;

private:
    std::vector<RunFile> inputs_;
};

}  // namespace quorvel::standin
