// quorvel-form: runs the 3-D board data form's published operations on a board in the stand-in editor.
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <stdexcept>

#include "formrun/runner.h"

namespace {

int ExitStatus(quorvel::formrun::RunOutcome outcome) {
    using quorvel::formrun::RunOutcome;
    switch (outcome) {
    case RunOutcome::kDone: return quorvel::standin::kExitDone;
    case RunOutcome::kPartlyDone: return quorvel::standin::kExitPartlyDone;
    case RunOutcome::kFailed: return quorvel::standin::kExitFailed;
    case RunOutcome::kRefused: return quorvel::standin::kExitUsage;
    }
    return quorvel::standin::kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace quorvel;
    // A write past the file-size limit then fails with EFBIG, which the writers report by file, instead of ending the
    // process without a word.
    std::signal(SIGXFSZ, SIG_IGN);

    const standin::Console console{std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) != 0};
    try {
        const auto options = standin::ParseOptions(argc, argv, console, formrun::kFormProgram);
        const formrun::RunOutcome outcome =
            options ? formrun::RunForm(*options, console, isatty(STDERR_FILENO) != 0) : formrun::RunOutcome::kDone;
        if (!std::cout) {
            throw std::runtime_error("Cannot write to the standard output");
        }
        return ExitStatus(outcome);
    } catch (const std::exception& error) {
        console.PrintError(std::string("quorvel-form: ") + error.what());
        return standin::RefusedAsGiven(error) ? standin::kExitUsage : standin::kExitFailed;
    }
}
