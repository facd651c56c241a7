// quorvel-host: runs the plug-in's commands in the stand-in editor.
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <stdexcept>

#include "standin/host/host.h"

int main(int argc, char** argv) {
    using namespace quorvel::standin;
    // A write past the file-size limit then fails with EFBIG, which the writers report by file, instead of ending the
    // process without a word.
    std::signal(SIGXFSZ, SIG_IGN);

    const Console console{std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) != 0};
    try {
        const std::optional<HostOptions> options = ParseOptions(argc, argv, console);
        const int status = options ? RunHost(*options, console, isatty(STDERR_FILENO) != 0) : kExitDone;
        if (!std::cout) {
            throw std::runtime_error("Cannot write to the standard output");
        }
        return status;
    } catch (const std::exception& error) {
        console.PrintError(std::string("quorvel-host: ") + error.what());
        return RefusedAsGiven(error) ? kExitUsage : kExitFailed;
    }
}
