/*
 * Fills the four part fields of a placement record (folder, name, extension, configuration) from a
 * text that the naming rule selects: the footprint, the comment, the library reference or the
 * model field. The cross-reference rules look that text up as a key in an XrefTable, while the
 * reference and model rules split it at the first "|". A text that yields no name falls back to a
 * default name. GetFpXrefList loads the lines for the two cross-reference rules. An XrefTable
 * keeps a reference to the lines it was made from, so those must outlive it.
 */
#include "placement/build/naming/naming.h"
#include "host/pcb/pcb.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/text/fields.h"
#include "board/access/names.h"
#include "shell/file_names.h"

namespace quorvel {
namespace {

/// The text before the first "|" and the text after it.
std::pair<std::string, std::string> SplitConfig(std::string_view text) {
    return {GetDataFromNameValueDelimitedString(text, "|", true),
            GetDataFromNameValueDelimitedString(text, "|", false)};
}

PartFileName PartFileOfPath(std::string_view path, std::string config) {
    // "C:\lib\R1.abc" gives the folder "C:\lib\", the name "R1" and the extension ".abc".
    return {ExtractFilePath(path), ExtractFileName(ChangeFileExt(path, "")), ExtractFileExt(path), std::move(config)};
}

void AssignPartFile(TIdfPartPlacementObject& record, PartFileName part) {
    record.PartFolder = std::move(part.folder);
    record.PartName = std::move(part.name);
    record.PartExt = std::move(part.ext);
    record.PartConfig = std::move(part.config);
}

void AssignFromXref(const XrefTable& xref, bool usePartConfigs, const std::string& key,
                    TIdfPartPlacementObject& record) {
    if (auto part = GetPartNameFromXrefFile(xref, usePartConfigs, key)) {
        AssignPartFile(record, std::move(*part));
    } else {
        // The default is built from the key that was looked up, so under rule 4 it comes from the
        // comment and not from the footprint.
        AssignDefaultPartName(record, key);
    }
}

/// A name and an optional configuration after "|".
void AssignFromLibReference(const std::string& reference, TIdfPartPlacementObject& record) {
    // "RES|10K" becomes the name "RES" with the configuration "10K".
    auto [name, config] = SplitConfig(reference);
    AssignPartFile(record, {{}, std::move(name), {}, std::move(config)});
}

/// A path and an optional configuration after "|"; the path's extension is not kept.
void AssignFromModelField(const std::string& field, TIdfPartPlacementObject& record) {
    auto [path, config] = SplitConfig(field);
    PartFileName part = PartFileOfPath(path, std::move(config));
    // PartSearch::Find appends the extensions of the settings itself, so the one in the field is
    // not needed to locate the file.
    part.ext.clear();
    AssignPartFile(record, std::move(part));
}

std::string CommentOf(const TPartPlacementObject& record) {
    // The component's comment object has priority; the record's own text serves when the component
    // or its comment is null.
    const TextPtr comment = record.fComp ? record.fComp->Comment() : nullptr;
    return comment ? comment->GetState_Text() : record.Comment;
}

}  // namespace

std::optional<PartFileName> GetPartNameFromXrefFile(const XrefTable& xref, bool usePartConfigs, std::string_view key) {
    const std::string value = xref.ValueFor(key);
    if (value.empty() || (usePartConfigs && value.starts_with('|'))) {
        return std::nullopt;
    }
    auto [path, config] = SplitConfig(value);
    // Without usePartConfigs, a value such as "|Alt" gets past the first test and ends here,
    // because nothing stands before its "|".
    if (path.empty()) {
        return std::nullopt;
    }
    return PartFileOfPath(path, std::move(config));
}

void GetFpXrefList(Board3DSettings& settings, PlacementState& placement) {
    if (settings.FPartSelectionIndex != kNameFromXrefByFootprint &&
        settings.FPartSelectionIndex != kNameFromXrefByComment) {
        return;
    }
    if (!settings.FPartXrefFilename.empty() && FileExists(settings.FPartXrefFilename)) {
        placement.FPartXrefList = TextToLines(ReadFileText(settings.FPartXrefFilename));
    } else {
        // This changes the caller's settings: GetPartNameForFootprint then passes false for the
        // cross-reference.
        settings.FUseFootprintXref = false;
    }
}

void AssignDefaultPartName(TIdfPartPlacementObject& record, std::string_view text) {
    AssignPartFile(record, {{}, MakeLegalName(text), {}, "Default"});
}

void AssignPartInformationInPartObject(const Board3DSettings& settings, const XrefTable& xref,
                                       TPartPlacementObject& record) {
    const auto withDefault = [&](std::string_view text) {
        // Runs after the assignment and replaces all four fields, not just the name. A reference
        // "|10K" has no name, so its "10K" is lost and the configuration becomes "Default".
        if (record.PartName.empty()) {
            AssignDefaultPartName(record, text);
        }
    };
    switch (settings.FPartSelectionIndex) {
    case kNameFromFootprint:
    case kNameFromSchParameters: AssignDefaultPartName(record, record.Footprint); break;
    case kNameFromXrefByFootprint: AssignFromXref(xref, settings.FUsePartConfigs, record.Footprint, record); break;
    case kNameFromLibReference:
        AssignFromLibReference(record.fComp ? record.fComp->GetState_SourceLibReference() : "", record);
        withDefault(record.Footprint);
        break;
    case kNameFromModelField:
        AssignFromModelField(record.fComp ? record.fComp->GetState_DefaultPCB3DModel() : "", record);
        withDefault(record.Footprint);
        break;
    case kNameFromXrefByComment: AssignFromXref(xref, settings.FUsePartConfigs, CommentOf(record), record); break;
    default: break;
    }
}

}  // namespace quorvel
