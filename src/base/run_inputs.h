// The files that one run of a program reads. While a record of them is watched, every file written through
// base/files.h is checked against it at the moment it is written, so that no output replaces an input by whatever path
// it is reached: a link, a hard link, a file that an operation names inside its folder, or a stream of the process that
// is redirected to the input.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/text/string_list.h"

namespace quorvel {

/// True when the two name one file: the same device and inode where both exist, links followed; the same absolute
/// path, with its links resolved as far as they exist, where neither does.
bool SameFile(const std::string& first, const std::string& second);

/// A file that the run reads, with what names it there: "--board", "the settings file".
struct RunInput {
    std::string path;
    std::string namedBy;
    /// Whether the run keeps the file up to date itself, as the settings store keeps its file: a write as
    /// WriteAs::kKeeper of this very path may replace it.
    bool kept = false;
};

/// A write refused because its file is an input of the run. The message names both files.
struct OutputOverInput : FileError {
    using FileError::FileError;
};

/// The inputs of a run, in the order in which it comes to read them.
class RunInputs {
public:
    void Add(RunInput input) { inputs_.push_back(std::move(input)); }
    const std::vector<RunInput>& All() const { return inputs_; }
    /// The input that writing `path` as `writer` would replace, or null. Files are compared when this is asked, since
    /// an input may be replaced meanwhile, as the settings file is.
    const RunInput* Replaced(const std::string& path, WriteAs writer = WriteAs::kOutput) const;

private:
    std::vector<RunInput> inputs_;
};

/// "it is the same file as --board "b.json", which the run reads; write it elsewhere".
std::string SameFileAsInputText(const RunInput& input);

/// Makes `inputs` the record that every write is checked against while the guard lives, and keeps the writes that it
/// refused. Guards nest: the one made last is watched.
class WatchedInputs {
public:
    explicit WatchedInputs(const RunInputs& inputs);
    ~WatchedInputs();
    WatchedInputs(const WatchedInputs&) = delete;
    WatchedInputs& operator=(const WatchedInputs&) = delete;

    /// The paths of the writes refused so far, each once, in order.
    const TStringList& Refused() const { return refused_; }

private:
    friend std::optional<std::string> WriteRefusal(const std::string& path, WriteAs writer);

    const RunInputs& inputs_;
    WatchedInputs* outer_;
    TStringList refused_;
};

/// Why `path` may not be written as `writer`: "Cannot write file "P": it is the same file as ..."; the write is then
/// kept as refused. Nothing when it may be, and always when no record is watched. A writer that replaces its file in
/// its own way, not through base/files.h, asks this before it does.
std::optional<std::string> WriteRefusal(const std::string& path, WriteAs writer = WriteAs::kOutput);

}  // namespace quorvel
