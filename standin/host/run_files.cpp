/*
 * Refuses with a UsageError the outputs of a run that would land on its inputs or on each other.
 * The files of the steps are checked against the inputs alone and recorded; the outputs of the
 * options are checked against those records too. CheckFinalOutputs therefore belongs after the
 * CheckOutput calls of the steps, or a clash with a file of theirs goes unseen.
 */
#include "standin/host/run_files.h"

#include <fmt/core.h>

namespace quorvel::standin {

bool SavesOverBoard(const std::string& save, const std::string& board) {
    return SameFile(save, board) && !WrittenInPlace(save);
}

void RunFiles::CheckOverInputs(const RunFile& output) const {
    if (const RunInput* input = inputs_.Replaced(output.path)) {
        throw UsageError(fmt::format("{} \"{}\" is the same file as {} \"{}\", which the run reads; write it elsewhere",
                                     output.namedBy, output.path, input->namedBy, input->path));
    }
}

void RunFiles::CheckOverOutputs(const RunFile& output) const {
    for (const RunFile& earlier : outputs_) {
        // Two paths written in place may coincide, such as --view and --lists naming one pipe.
        // Where just one of the two is written in place, the clash still counts.
        if (SameFile(output.path, earlier.path) && !(WrittenInPlace(output.path) && WrittenInPlace(earlier.path))) {
            throw UsageError(
                fmt::format("{} \"{}\" is the same file as {} \"{}\", which the run also writes; give each "
                            "output a file of its own",
                            output.namedBy, output.path, earlier.namedBy, earlier.path));
        }
    }
}

void RunFiles::CheckOutput(const RunFile& output) {
    CheckOverInputs(output);
    outputs_.push_back(output);
}

void RunFiles::CheckFolder(const RunFile& folder) const {
    CheckOverInputs(folder);
}

void RunFiles::CheckFinalOutputs(const HostOptions& options) {
    const std::pair<const std::optional<std::string>&, const char*> outputs[] = {{options.save, "--save"},
                                                                                 {options.view, "--view"},
                                                                                 {options.lists, "--lists"},
                                                                                 {options.listsView, "--lists-view"}};
    for (const auto& [path, option] : outputs) {
        if (!path) {
            continue;
        }
        const RunFile output{*path, option};
        // Comes before the output joins the list, where it would clash with itself.
        CheckOverOutputs(output);
        // The address tells --save from the others: the pair holds a reference to the option
        // itself, and with a copy the test would never match.
        if (&path != &options.save || !options.board || !SameFile(*path, *options.board)) {
            CheckOutput(output);
        } else if (WrittenInPlace(*path)) {
            throw UsageError(
                fmt::format("--save \"{}\" leads to the opened board of --board \"{}\" by a stream or a "
                            "device, which would be written into in place; give the board's own path to "
                            "save over it",
                            *path, *options.board));
        } else {
            outputs_.push_back(output);  // The normal save over the opened board.
        }
    }
}

}  // namespace quorvel::standin
