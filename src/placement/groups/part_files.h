// The mechanical part files that the records of a placement list name: duplicates, missing files, searches, and
// copies under the designators' names.
#pragma once

#include <optional>
#include <string>

#include "base/text/string_list.h"
#include "placement/list/placement_list.h"
#include "shell/file_search.h"

namespace quorvel {

/// For each file name, without its folder and in capitals, of the records' actual parts, in sorted order: when
/// `allPartNames` (name=value entries) has later entries of that name, ignoring case, after its first, appends a
/// record for each of those and then one for the first, named by PackageName and with the entry's value as
/// ActualPart. True when it appended any.
bool CheckForMultiplePartNames(const TIdfPartPlacementObjectList& list, const TStringList& allPartNames,
                               TIdfPartPlacementObjectList& multipleParts);

/// Removes the records whose actual part is no file, logging those parts from the last record up. True when no such
/// record remains.
bool RemoveObjectsWithNoActualPart(TIdfPartPlacementObjectList& list, TStringList& removedLog);

/// Searches the part of the record at `index` in `folders`, not below them: PartName with `partExt`, then with
/// `assyExt`. With `useXref` as PartExistsCheckAlt. `searchSubFolders` has no effect.
std::optional<FoundFile> PartExistsCheck(const TIdfPartPlacementObjectList& list, int index, const TStringList& folders,
                                         const std::string& partExt, const std::string& assyExt, bool useXref,
                                         bool searchSubFolders);

/// With `useXref` the record's own extension, in its own folder when it names one, else in `folders`; without it as
/// PartExistsCheck. Never in the root folder.
std::optional<FoundFile> PartExistsCheckAlt(const TIdfPartPlacementObjectList& list, int index,
                                            const TStringList& folders, const std::string& partExt,
                                            const std::string& assyExt, bool useXref);

/// Copies each record's actual part that exists into `folder` as its designator, through SafeFileName, with the part's
/// extension, and points the record at the copy. A file already there is used as it is. True when every copy is
/// there; a record whose copy failed keeps its part. `logStr` is never written.
bool CopyPartsAndReNameWithDes(TIdfPartPlacementObjectList& list, const std::string& folder, std::string& logStr);

}  // namespace quorvel
