// Opening the help file.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

/// The full path of a file given relative to the folder of the editor's program, such as `Help\Quorvel.chm`.
std::string PathBesideHost(std::string_view relativePath);

/// A missing file is reported in a box.
void ShowHelpTopic(const std::string& helpFile, const std::string& topic);

void ShowHelpIntroduction(std::string_view relativeHelpFile);

}  // namespace quorvel
