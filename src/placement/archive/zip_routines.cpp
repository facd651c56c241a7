/*
 * Queues STEP entries on a zip writer, commits them to disk, then reads the finished archive back
 * to confirm what it holds. ZipStringLists runs the writing in a fixed order: folder, entries,
 * hook, commit, names read back. Counting and validating work from the file alone, so they can
 * also check an archive written earlier. ZipEntryNamesToList lets a ZipError through, while
 * ZipStringLists and the other readers turn one into an outcome, false or -1.
 */
#include "placement/archive/zip_routines.h"

#include <algorithm>

#include "base/files.h"
#include "base/paths.h"
#include "base/text/text.h"
#include "shell/messages/boxes.h"

namespace quorvel {

bool PrepareZipFile(ZipWriter& kit, const std::string& zipFile) {
    const std::string folder = IncludeTrailingPathDelimiter(ExtractFilePath(zipFile));
    // With no folder part in the path there is nothing to create.
    if (!folder.empty() && !DirectoryExists(folder)) {
        try {
            ForceDirectories(folder);
        } catch (const FileError&) {
            ShowError("Failed to create " + folder);
            return false;
        }
    }
    kit.Open(zipFile);
    return kit.IsOpen();
}

void AddStringsToZip(ZipWriter& kit, const std::string& entryName, const TStringList& lines) {
    kit.Add(entryName, CrLfText(lines));
}

ZipResult ZipStringLists(const std::string& zipFile, const StepModelEntries& entries, const ZipWriterHook& hook) {
    ZipWriter kit;
    if (!PrepareZipFile(kit, zipFile)) {
        return {ZipOutcome::kNoFolder, "Failed to create " + IncludeTrailingPathDelimiter(ExtractFilePath(zipFile))};
    }
    TStringList names;
    try {
        for (const StepModelEntry& entry : entries) {
            // Copied only while the archive is made, one entry at a time.
            kit.AddProduced(entry.name, [content = entry.content] { return content.Content(); });
            names.Add(entry.name);
        }
        // Runs with the entries queued and nothing committed, inside the try, so a ZipError thrown
        // here is reported like a failed commit.
        if (hook) {
            hook(kit);
        }
        kit.Commit();
    } catch (const ZipError& error) {
        return {error.replacing ? ZipOutcome::kReplaceFailed : ZipOutcome::kWriteFailed, error.what()};
    }
    TStringList entryNames;
    try {
        ZipEntryNamesToList(zipFile, entryNames);
    } catch (const ZipError& error) {
        return {ZipOutcome::kNamesMissing, error.what()};
    }
    if (!AllNamesInList(names, entryNames)) {
        return {ZipOutcome::kNamesMissing, zipFile + ": the archive lacks entries that were written into it"};
    }
    return {};
}

void ZipEntryNamesToList(const std::string& zipFile, TStringList& names) {
    for (std::string& name : ZipEntryNames(zipFile)) {
        names.Add(std::move(name));
    }
}

bool NameIsInList(std::string_view name, const TStringList& names) {
    return std::ranges::find(names, name) != names.end();
}

bool AllNamesInList(const TStringList& names, const TStringList& entryNames) {
    // The wanted name loses its folder, while the entry names are compared as stored.
    return std::ranges::all_of(
        names, [&](const std::string& name) { return NameIsInList(ExtractFileName(name), entryNames); });
}

bool ExtractZipEntryToStrings(const std::string& zipFile, std::string_view entryName, TStringList& lines) {
    try {
        const std::optional<std::string> content = ReadZipEntry(zipFile, entryName);
        if (!content) {
            return false;
        }
        TStringList read = TextToLines(*content);
        // Taken before the move, after which the content of read can't be relied on. An entry
        // without lines gives false, like a missing one.
        const bool any = !read.empty();
        lines.Append(std::move(read));
        return any;
    } catch (const ZipError&) {
        return false;
    }
}

int CountZipEntriesWithExt(const std::string& zipFile, std::string_view extension) {
    if (!FileExists(zipFile)) {
        return -1;
    }
    try {
        const std::vector<std::string> names = ZipEntryNames(zipFile);
        return static_cast<int>(std::ranges::count_if(names, [&](const std::string& name) {
            const std::string own = ExtractFileExt(name);
            // A name without an extension is not counted, even when the extension asked for is
            // empty.
            return !own.empty() && SameText(own, extension);
        }));
    } catch (const ZipError&) {
        return -1;
    }
}

bool ValidateZipFile(const std::string& zipFile, std::string_view extension, std::string_view indexExtension) {
    TStringList index;
    // The result can be ignored: a missing or unreadable index leaves the list empty, and 0 lines
    // never equal a positive count. Three models need three index lines, and -1 for an unreadable
    // archive fails the first test.
    ExtractZipEntryToStrings(zipFile, ChangeFileExt(ExtractFileName(zipFile), indexExtension), index);
    const int models = CountZipEntriesWithExt(zipFile, extension);
    return models > 0 && models == index.Count();
}

}  // namespace quorvel
