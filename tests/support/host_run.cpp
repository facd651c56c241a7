/*
 * Runs a program as a child process and returns its status with all that it wrote. The three
 * standard streams are files in a scratch folder, so a child can write any amount without waiting
 * for a reader. After a run with status 0, the boards named by its save options are loaded again
 * as a check. HostRunner puts the host's path and its own home folder before the arguments and
 * takes the same way.
 */
#include "tests/support/host_run.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "base/files.h"
#include "base/paths.h"
#include "base/scope_exit.h"
#include "platform/module/module_file.h"
#include "standin/file/board_file.h"

namespace quorvel::test {

std::ostream& operator<<(std::ostream& stream, const ProgramRun& run) {
    return stream << "status " << run.status << ", errors: " << run.err;
}

namespace {

/// The writer never writes what its reader refuses, so each board that a run saved must open again.
void ExpectSavedBoardsOpen(const TStringList& command) {
    // Stops one short of the end, as the word after "--save" is read too; a "--save" that comes
    // last names no file.
    for (int i = 0; i + 1 < command.Count(); ++i) {
        // A target that does not exist or is no regular file, such as a device, is passed over.
        if (command[i] != "--save" || !std::filesystem::is_regular_file(command[i + 1].c_str())) {
            continue;
        }
        standin::PcbServer server;
        try {
            standin::LoadBoard(server, command[i + 1]);
        } catch (const FileError& error) {
            // Marks the test as failed but lets the loop go on, so every unreadable board is
            // reported.
            ADD_FAILURE() << "The saved board does not open again: " << error.what();
        }
    }
}

}  // namespace

ProgramRun RunProgram(const TStringList& command, const std::string& input) {
    const TempFolder streams;
    const std::string in = streams / "in";
    const std::string out = streams / "out";
    const std::string err = streams / "err";
    WriteFileText(in, input);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const ScopeExit release([&] { posix_spawn_file_actions_destroy(&actions); });
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);

    // The argument array points into these strings, so they must stay alive and unchanged until
    // the spawn has returned.
    TStringList words = command;
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    // The spawn call finds the end of the arguments by this null pointer.
    arguments.push_back(nullptr);

    pid_t child = 0;
    // The call returns its error number and does not set errno.
    if (const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ)) {
        throw std::system_error(error, std::generic_category(), command[0]);
    }
    int status = 0;
    waitpid(child, &status, 0);
    constexpr int kSignalled = 128;
    // An exit code is passed on as it is, while a child ended by signal 11 gives 128 + 11 = 139.
    ProgramRun run{WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status), ReadFileText(out),
                   ReadFileText(err)};
    if (run.status == 0) {
        ExpectSavedBoardsOpen(command);
    }
    return run;
}

std::string BinaryPath(std::string_view name) {
    return ExtractFilePath(ThisModulePath()) + std::string(name);
}

ProgramRun HostRunner::RunHost(const TStringList& arguments, const std::string& input) const {
    TStringList command = {BinaryPath("quorvel-host"), "--home", home.Path()};
    command.Append(arguments);
    return RunProgram(command, input);
}

}  // namespace quorvel::test
