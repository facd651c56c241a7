// Folders as the user's settings give them. An empty one means "none" and never becomes the root.
#pragma once

#include <string>
#include <string_view>

#include "base/paths.h"
#include "base/text/string_list.h"

namespace quorvel {

// The settings that keep the two STEP folders once they have been derived.
inline constexpr char kStepPartFolderSetting[] = "ConvertedStepPartFolder";
inline constexpr char kStepModelFolderSetting[] = "StepModelFolder";

inline std::string PutBackslashOnDirectoryName(std::string_view folder) {
    return IncludeTrailingPathDelimiter(folder);
}

/// Joins a folder that begins with "." to the folder of the editor's current board; it may be written with
/// backslashes. Any other folder comes back as it is, and so does this one when no saved board is current.
std::string CheckIfFolderRelative(std::string_view folder);

/// Drops the empty entries and ends the others in a delimiter.
void CheckFolderSearchList(TStringList& folders);

/// Creates the last level of `folder`, unless CheckIfFolderRelative left it unresolved. A failure is left for whoever
/// writes there to report.
void CreateOutputFolder(const std::string& folder);

}  // namespace quorvel
