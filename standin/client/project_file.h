// Projects as JSON files; docs/board-file.md describes the format.
#pragma once

#include <string>
#include <string_view>

#include "standin/client/projects.h"

namespace quorvel::standin {

/// Adds the file's schematic sheets, with their parts and sheet symbols, and its variants to `project`. Throws
/// FileError with one line that names the file and the place of the mistake; `project` may then hold part of it.
void LoadProject(const std::string& path, Project& project);
void ParseProject(std::string_view text, Project& project, const std::string& path = {});

}  // namespace quorvel::standin
