// The files that one run of a stand-in program reads and writes, so that no output is written over an input.
#pragma once

#include <string>
#include <vector>

#include "base/run_inputs.h"
#include "standin/host/options.h"

namespace quorvel::standin {

/// A file that the run writes, with what names it: "--view", "SavePlaceListToCsvFile's aFilename".
struct RunFile {
    std::string path;
    std::string namedBy;
};

/// Whether `save` is the normal save over the opened `board`: the same file, by a path that is replaced rather than
/// written in place. Such a save writes the board's own path.
bool SavesOverBoard(const std::string& save, const std::string& board);

/// The outputs that the command line and the operations' arguments name, checked before anything runs. An output is
/// checked against the inputs added before it, so that a file which one step writes and a later step reads is no
/// conflict. The outputs of the options, written at the end, are also checked against every other output, so that none
/// is lost under another; a step may write again what an earlier step wrote.
class RunFiles {
public:
    /// From the inputs that the run reads from its start: the board, the project, its settings and its clipboard.
    explicit RunFiles(RunInputs atStart) : inputs_(std::move(atStart)) {}

    void AddInput(RunInput input) { inputs_.Add(std::move(input)); }
    /// A file that a step writes. Throws UsageError, naming both, when it is the same file as an input so far.
    void CheckOutput(const RunFile& output);
    /// Throws UsageError when a folder into which a step writes is an input so far. Several outputs may share one.
    void CheckFolder(const RunFile& folder) const;
    /// The outputs of the options that are written at the end: --save, --view, --lists and --lists-view. Each is
    /// refused as CheckOutput refuses, and also where it is the same file as another output, unless both are written
    /// in place (a device, a pipe, a stream of the process), which loses neither. --save over the opened board is the
    /// normal save, but one that a stream or a device leads to is refused.
    void CheckFinalOutputs(const HostOptions& options);

private:
    void CheckOverInputs(const RunFile& output) const;
    void CheckOverOutputs(const RunFile& output) const;

    RunInputs inputs_;
    std::vector<RunFile> outputs_;
};

}  // namespace quorvel::standin
