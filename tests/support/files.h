// Files for tests: a scratch folder, and the data kept in the source tree.
#pragma once

#include <string>
#include <string_view>

namespace quorvel::test {

/// A new, empty folder that is removed with its contents when the test ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// Without a trailing delimiter.
    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + '/' + std::string(name); }

private:
    std::string path_;
};

/// The full path of a file given relative to the project's root.
std::string SourcePath(std::string_view relative);

}  // namespace quorvel::test
