// quorvel-host: runs the plug-in's commands in the stand-in editor.
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "standin/host/host.h"

int main(int argc, char** argv) {
    using namespace quorvel::standin;
    constexpr int kExitUsage = 2;

    const Console console{std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) != 0};
    try {
        const std::optional<HostOptions> options = ParseOptions(argc, argv, console);
        const bool succeeded = !options || RunHost(*options, console, isatty(STDERR_FILENO) != 0);
        if (!std::cout) {
            throw std::runtime_error("Cannot write to the standard output");
        }
        return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        console.PrintError(std::string("quorvel-host: ") + error.what());
        return dynamic_cast<const UsageError*>(&error) ? kExitUsage : EXIT_FAILURE;
    }
}
