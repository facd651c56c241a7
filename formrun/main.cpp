// quorvel-form: runs the 3-D board data form's published operations on a board in the stand-in editor.
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "formrun/runner.h"

int main(int argc, char** argv) {
    using namespace quorvel;
    constexpr int kExitUsage = 2;

    const standin::Console console{std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) != 0};
    try {
        const auto options = standin::ParseOptions(argc, argv, console, formrun::kFormProgram);
        const bool succeeded = !options || formrun::RunForm(*options, console, isatty(STDERR_FILENO) != 0);
        if (!std::cout) {
            throw std::runtime_error("Cannot write to the standard output");
        }
        return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        console.PrintError(std::string("quorvel-form: ") + error.what());
        return dynamic_cast<const standin::UsageError*>(&error) ? kExitUsage : EXIT_FAILURE;
    }
}
