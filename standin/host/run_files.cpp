#include "standin/host/run_files.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

namespace quorvel::standin {
namespace {

namespace fs = std::filesystem;

std::optional<struct stat> StatusOf(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

}  // namespace

bool SameFile(const std::string& first, const std::string& second) {
    const auto one = StatusOf(first);
    const auto other = StatusOf(second);
    if (one && other) {
        return one->st_dev == other->st_dev && one->st_ino == other->st_ino;
    }
    if (one || other) {
        return false;
    }
    std::error_code ignored;
    return fs::weakly_canonical(fs::absolute(first), ignored) == fs::weakly_canonical(fs::absolute(second), ignored);
}

RunFiles::RunFiles(const HostOptions& options) {
    if (options.board) {
        AddInput({*options.board, "--board"});
    }
    if (options.project) {
        AddInput({*options.project, "--project"});
    }
}

void RunFiles::CheckOutput(const RunFile& output) const {
    for (const RunFile& input : inputs_) {
        if (SameFile(output.path, input.path)) {
            throw UsageError(
                fmt::format("{} \"{}\" is the same file as {} \"{}\", which the run reads; write it "
                            "elsewhere",
                            output.namedBy, output.path, input.namedBy, input.path));
        }
    }
}

void RunFiles::CheckFinalOutputs(const HostOptions& options) const {
    if (options.save && !(options.board && SameFile(*options.save, *options.board))) {
        CheckOutput({*options.save, "--save"});
    }
    const std::pair<const std::optional<std::string>&, const char*> outputs[] = {
        {options.view, "--view"}, {options.lists, "--lists"}, {options.listsView, "--lists-view"}};
    for (const auto& [path, option] : outputs) {
        if (path) {
            CheckOutput({*path, option});
        }
    }
}

}  // namespace quorvel::standin
