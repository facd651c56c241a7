// --lists: the kept lists as a JSON file.
#pragma once

#include <string>

#include "formrun/kept_lists.h"

namespace quorvel::formrun {

/// {"lists": [{"name", "kind", ...}]}. A kind is "list" (with "properties" and "elements"), "shapes" (a list of such
/// lists), "groups" (a list of lists of lists), "lines" (texts) or "records" (placement records). Properties and
/// element members go by their names in the code, in the list's own unit; a number that is not finite is null, and
/// an empty text is left out. Written to a temporary name and renamed. Throws FileError.
void WriteKeptLists(const KeptLists& kept, const std::string& path);

}  // namespace quorvel::formrun
