#include "base/run_inputs.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

namespace quorvel {
namespace {

namespace fs = std::filesystem;

WatchedInputs* watched = nullptr;

std::optional<struct stat> StatusOf(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

/// The path as a keeper names the file it keeps: absolute, without "." and "..", links left as they are.
fs::path KeptName(const std::string& path) {
    return fs::absolute(path).lexically_normal();
}

/// A name that is the last one of the file that its path leads to: not empty, "." or "..".
bool IsPlainName(const fs::path& name) {
    return !name.empty() && name != "." && name != "..";
}

/// SameFile, with the status of the first already known.
bool SameFileAs(const std::optional<struct stat>& one, const std::string& first, const std::string& second) {
    const auto other = StatusOf(second);
    if (one && other) {
        return one->st_dev == other->st_dev && one->st_ino == other->st_ino;
    }
    if (one || other) {
        return false;
    }
    // Resolving the folders is costly, and files of two names differ wherever their folders lead.
    const fs::path name = fs::path(first).filename();
    const fs::path otherName = fs::path(second).filename();
    if (name != otherName && IsPlainName(name) && IsPlainName(otherName)) {
        return false;
    }
    std::error_code ignored;
    return fs::weakly_canonical(fs::absolute(first), ignored) == fs::weakly_canonical(fs::absolute(second), ignored);
}

}  // namespace

bool SameFile(const std::string& first, const std::string& second) {
    return SameFileAs(StatusOf(first), first, second);
}

const RunInput* RunInputs::Replaced(const std::string& path, WriteAs writer) const {
    const auto status = StatusOf(path);
    for (const RunInput& input : inputs_) {
        const bool keeping = writer == WriteAs::kKeeper && input.kept && KeptName(path) == KeptName(input.path);
        if (!keeping && SameFileAs(status, path, input.path)) {
            return &input;
        }
    }
    return nullptr;
}

std::string SameFileAsInputText(const RunInput& input) {
    return fmt::format("it is the same file as {} \"{}\", which the run reads; write it elsewhere", input.namedBy,
                       input.path);
}

WatchedInputs::WatchedInputs(const RunInputs& inputs) : inputs_(inputs), outer_(watched) {
    watched = this;
}

WatchedInputs::~WatchedInputs() {
    watched = outer_;
}

std::optional<std::string> WriteRefusal(const std::string& path, WriteAs writer) {
    if (!watched) {
        return std::nullopt;
    }
    const RunInput* const input = watched->inputs_.Replaced(path, writer);
    if (!input) {
        return std::nullopt;
    }
    if (std::ranges::find(watched->refused_, path) == watched->refused_.end()) {
        watched->refused_.Add(path);
    }
    return fmt::format("Cannot write file \"{}\": {}", path, SameFileAsInputText(*input));
}

}  // namespace quorvel
