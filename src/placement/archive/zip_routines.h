// The STEP archive's zip layer: writing a set of entries, listing and reading them, and checking the archive against
// its index. Names are matched whole.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/text/string_list.h"
#include "placement/archive/step_data.h"
#include "platform/archive/zip_archive.h"

namespace quorvel {

/// Runs on the writer before its archive is written; tests make it fail there.
using ZipWriterHook = std::function<void(ZipWriter&)>;

/// What ZipStringLists did.
enum class ZipOutcome {
    kWritten,        ///< Written, and every name is in it.
    kNoFolder,       ///< The archive's folder could not be made.
    kWriteFailed,    ///< Nothing was written; the file that was there stays.
    kReplaceFailed,  ///< The file that was there refused to be replaced, and stays.
    kNamesMissing,   ///< Written, but without some of the names.
};

struct ZipResult {
    ZipOutcome outcome = ZipOutcome::kWritten;
    /// Why the archive was not written: the file and the system's or the zip layer's reason. Empty when it was.
    std::string reason;

    friend bool operator==(const ZipResult&, const ZipResult&) = default;
};

/// Makes the archive's folder when it is missing, or shows "Failed to create " and the folder in an error box. Then
/// `kit` is ready to write `zipFile`, replacing it when it is complete.
bool PrepareZipFile(ZipWriter& kit, const std::string& zipFile);

/// The lines as one entry, CR LF after each.
void AddStringsToZip(ZipWriter& kit, const std::string& entryName, const TStringList& lines);

/// Writes an archive of the entries, each with its bytes as they are, then reads its names back.
ZipResult ZipStringLists(const std::string& zipFile, const StepModelEntries& entries, const ZipWriterHook& hook = {});

/// Appends the names of the entries; an archive that cannot be read throws ZipError.
void ZipEntryNamesToList(const std::string& zipFile, TStringList& names);

/// True when the list holds exactly this name.
bool NameIsInList(std::string_view name, const TStringList& names);
/// True when the file-name part of every name is one of the entry names.
bool AllNamesInList(const TStringList& names, const TStringList& entryNames);

/// Appends the lines of the entry with exactly this name. True when it was read, whole and with the right CRC, and
/// has a line.
bool ExtractZipEntryToStrings(const std::string& zipFile, std::string_view entryName, TStringList& lines);

/// The entries whose extension is `extension`, ignoring case; -1 when the archive does not exist or cannot be read.
int CountZipEntriesWithExt(const std::string& zipFile, std::string_view extension);

/// True when the archive holds as many entries with `extension` as its index has lines, and at least one. The index is
/// the entry named as the archive's file, without its folder, with `indexExtension`.
bool ValidateZipFile(const std::string& zipFile, std::string_view extension, std::string_view indexExtension);

}  // namespace quorvel
