#include "placement/list/lookups.h"

#include "base/text/text.h"
#include "placement/record/record_comparison.h"
#include "shell/file_names.h"

namespace quorvel {
namespace {

using Record = TIdfPartPlacementObject;
using TextField = std::string Record::*;

int FirstIgnoringCase(const TIdfPartPlacementObjectList& list, TextField field, std::string_view text) {
    return list.IndexWhere([&](const Record& record) { return SameText(record.*field, text); });
}

std::string ValueForDes(const TIdfPartPlacementObjectList& list, TextField field, std::string_view des) {
    const int index = GetIndexOfDes(list, des);
    return index == kNotFound ? std::string() : list.GetPartRecord(index).*field;
}

std::string DesOfLast(const TIdfPartPlacementObjectList& list, TextField field, std::string_view text) {
    for (int i = list.Count() - 1; i >= 0; --i) {
        if (const Record& record = list.GetPartRecord(i); SameText(record.*field, text)) {
            return record.Des;
        }
    }
    return {};
}

}  // namespace

int GetIndexOfDes(const TIdfPartPlacementObjectList& list, std::string_view des) {
    return list.IndexWhere([&](const Record& record) { return record.Des == des; });
}

int GetIndexOfSchUniqueId(const TIdfPartPlacementObjectList& list, std::string_view sourceUniqueId) {
    const std::string_view id = LastIdOf(sourceUniqueId);
    return list.IndexWhere([&](const Record& record) { return LastIdOf(record.SourceUniqueId) == id; });
}

bool AttributeNameExists(const TIdfPartPlacementObjectList& list, std::string_view attributeName) {
    return list.IndexWhere([&](const Record& record) { return record.AttributeName == attributeName; }) != kNotFound;
}

bool DesPrefixInUse(const TIdfPartPlacementObjectList& list, char prefix) {
    return list.IndexWhere([&](const Record& record) { return record.Des.starts_with(prefix); }) != kNotFound;
}

int GetIndexOfPackageName(const TIdfPartPlacementObjectList& list, std::string_view packageName) {
    return FirstIgnoringCase(list, &Record::PackageName, packageName);
}

int GetIndexOfDisplayName(const TIdfPartPlacementObjectList& list, std::string_view displayName) {
    return FirstIgnoringCase(list, &Record::DisplayName, displayName);
}

int GetIndexOfFootprint(const TIdfPartPlacementObjectList& list, std::string_view footprint) {
    return FirstIgnoringCase(list, &Record::Footprint, footprint);
}

int GetIndexOfPartName(const TIdfPartPlacementObjectList& list, std::string_view partName) {
    return FirstIgnoringCase(list, &Record::PartName, partName);
}

int GetIndexOfUniqueId(const TIdfPartPlacementObjectList& list, std::string_view uniqueId) {
    return FirstIgnoringCase(list, &Record::UniqueId, uniqueId);
}

int GetIndexOfComment(const TIdfPartPlacementObjectList& list, std::string_view comment) {
    return FirstIgnoringCase(list, &Record::Comment, comment);
}

int GetIndexOfActualPart(const TIdfPartPlacementObjectList& list, std::string_view actualPart) {
    return FirstIgnoringCase(list, &Record::ActualPart, actualPart);
}

int GetIndexOfActualPartNoExt(const TIdfPartPlacementObjectList& list, std::string_view pathWithoutExt) {
    return list.IndexWhere(
        [&](const Record& record) { return SameText(RemoveFileExt(record.ActualPart), pathWithoutExt); });
}

int GetIndexOfPackageNameAndPartNumber(const TIdfPartPlacementObjectList& list, std::string_view packageName,
                                       std::string_view partNumber) {
    return list.IndexWhere(
        [&](const Record& record) { return MatchByPackageNameAndPartNumber(record, packageName, partNumber); });
}

int GetIndexOfPartBySchParameterNameAndValue(const TIdfPartPlacementObjectList& list, std::string_view name,
                                             std::string_view value) {
    return list.IndexWhere([&](const Record& record) { return CheckForParameter(record, name, value); });
}

std::string GetConfigForDes(const TIdfPartPlacementObjectList& list, std::string_view des) {
    return ValueForDes(list, &Record::PartConfig, des);
}

std::string GetCommentForDes(const TIdfPartPlacementObjectList& list, std::string_view des) {
    return ValueForDes(list, &Record::Comment, des);
}

std::string GetPackageNameForDes(const TIdfPartPlacementObjectList& list, std::string_view des) {
    return ValueForDes(list, &Record::PackageName, des);
}

std::string GetFootprintForDes(const TIdfPartPlacementObjectList& list, std::string_view des) {
    return ValueForDes(list, &Record::Footprint, des);
}

std::string GetDesForPartName(const TIdfPartPlacementObjectList& list, std::string_view partName) {
    return DesOfLast(list, &Record::PartName, partName);
}

std::string GetDesForFootprint(const TIdfPartPlacementObjectList& list, std::string_view footprint) {
    return DesOfLast(list, &Record::Footprint, footprint);
}

}  // namespace quorvel
