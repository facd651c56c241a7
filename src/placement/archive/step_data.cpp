/*
 * Turns the models of placement records into archive entries, index lines and files, and reads
 * index lines back into records. Where one item is made for each package, ForFirstOfEachPackage
 * picks the record that stands for it. IndexLine and LoadStepRotationAndOffsetData share one order
 * of items and must change together. For models that need transforming,
 * GetObjectsWithStepModelsToTransform copies the records out and UpdateStepModelsInPlaceList
 * brings the models back, matched by package name.
 */
#include "placement/archive/step_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "base/files.h"
#include "base/paths.h"
#include "base/text/fields.h"
#include "base/text/number_text.h"
#include "base/text/text.h"
#include "placement/list/placement_index.h"
#include "placement/record/step_pose.h"

namespace quorvel {
namespace {

using Record = TIdfPartPlacementObject;

// The side, three offsets, three rotations and the source: 1 + 3 + 3 + 1.
constexpr int kIndexItems = 8;
constexpr char kIndexExtension[] = ".PCO";
constexpr char kModelExtension[] = ".step";

// The flag alone is not enough: a record marked as having a model but without bytes would give an
// empty file.
bool HasModel(const Record& record) {
    return record.HasStepModel && !record.StepModel.empty();
}

// For the key SOIC8 on the top side, with a Z offset of 0.5 and an X rotation of 90, the line is
// SOIC8=TOP,0,0,0.5,90,0,0,OPENCASCADE. The key stands outside the comma text and is not quoted.
std::string IndexLine(std::string_view key, const Record& record, std::string_view source) {
    const TStringList items = {UpperCase(record.TopAsString()), FloatToStr(record.XOffset), FloatToStr(record.YOffset),
                               FloatToStr(record.ZOffset),      FloatToStr(record.XRot),    FloatToStr(record.YRot),
                               FloatToStr(record.ZRot),         std::string(source)};
    return std::string(key) + "=" + ToCommaText(items);
}

/// Calls `visit` with the index of the first record of each package, ignoring case, that satisfies `wanted`.
template <typename Wanted, typename Visit>
void ForFirstOfEachPackage(const TIdfPartPlacementObjectList& list, Wanted wanted, Visit visit) {
    std::set<std::string, TextLess> seen;
    for (int i = 0; i < list.Count(); ++i) {
        const Record& record = list.GetPartRecord(i);
        // `wanted` is tested first, so a rejected record does not use up its package: if the first
        // SOIC8 has no model and the second has one, the second is visited.
        if (wanted(record) && seen.insert(record.PackageName).second) {
            visit(i);
        }
    }
}

/// The key, made unique among `used` by "_2", "_3" and so on.
std::string UniqueKey(std::string key, std::set<std::string, TextLess>& used) {
    // Different packages can share a key: "A=B" and "A_B" both become A_B, and the second gets
    // A_B_2. The suffix is put on the original key each time, so a third gets A_B_3 and not
    // A_B_2_3.
    std::string unique = key;
    for (int suffix = 2; used.contains(unique); ++suffix) {
        unique = key + "_" + std::to_string(suffix);
    }
    used.insert(unique);
    return unique;
}

}  // namespace

TStepModelSource StepModelSourceFromText(std::string_view text) {
    if (SameText(text, "OPENCASCADE")) {
        return ssOPENCASCADE;
    }
    return SameText(text, "EWDRAW") ? ssEWDRAW : ssUNKNOWN;
}

// An "=" within the key would end it too early when the index line is split into key and value.
std::string StepPackageKey(std::string_view packageName) {
    return ReplaceCharacters(SafeFileName(packageName), "=", '_');
}

std::string GetStepData(const TIdfPartPlacementObject& record, std::string_view source) {
    return IndexLine(StepPackageKey(record.PackageName), record, source);
}

bool LoadStepRotationAndOffsetData(TIdfPartPlacementObject& record, std::string_view data) {
    const TStringList items = FromCommaText(data);
    // Items beyond the eighth are ignored.
    if (items.Count() < kIndexItems) {
        return false;
    }
    Xyz offsets{StrToFloat(items[1]), StrToFloat(items[2]), StrToFloat(items[3])};
    Xyz rotations{StrToFloat(items[4]), StrToFloat(items[5]), StrToFloat(items[6])};
    std::tie(record.XOffset, record.YOffset, record.ZOffset) = std::tie(offsets.x, offsets.y, offsets.z);
    std::tie(record.XRot, record.YRot, record.ZRot) = std::tie(rotations.x, rotations.y, rotations.z);
    record.StepModelSource = StepModelSourceFromText(items[7]);
    // Worked out from the values just stored, so it must follow them;
    // GetObjectsWithStepModelsToTransform selects by this flag.
    record.HasRotationsOrOffsets = CheckStepModelForOffsetsAndRotations(record);
    return true;
}

void RequireStepModelFile(const std::string& path) {
    RequireRegularFile(path, kStepModelFileLimit);
}

bool AddStepData(TIdfPartPlacementObject& record, std::string_view data, const std::string& stepFileName) {
    // The result is not used: data with too few items leaves the offsets and rotations as they
    // were, and the model is still attached.
    LoadStepRotationAndOffsetData(record, data);
    if (FileExists(stepFileName)) {
        record.StepModel = SharedBytes(ReadFileText(stepFileName, kStepModelFileLimit));
    }
    // Taken from the bytes and not from the file, so a record that already had a model keeps it,
    // and the flag, when the file is missing.
    record.HasStepModel = !record.StepModel.empty();
    return record.HasStepModel;
}

bool AddStepDataExt(TIdfPartPlacementObject& record, std::string_view data, std::string_view stepFile) {
    LoadStepRotationAndOffsetData(record, data);
    if (!stepFile.empty()) {
        record.StepModel = SharedBytes(std::string(stepFile));
    }
    record.HasStepModel = !record.StepModel.empty();
    return record.HasStepModel;
}

bool PopulateStepData(const TIdfPartPlacementObjectList& list, std::string_view boardFileName,
                      std::string_view stepModelSource, StepModelEntries& stepModels) {
    TStringList index;
    std::set<std::string, TextLess> usedKeys;
    ForFirstOfEachPackage(list, HasModel, [&](int i) {
        const Record& record = list.GetPartRecord(i);
        const std::string key = UniqueKey(StepPackageKey(record.PackageName), usedKeys);
        // The index has the bare key and the entry the key with ".step", so the line SOIC8=...
        // belongs to the entry SOIC8.step.
        index.Add(IndexLine(key, record, stepModelSource));
        stepModels.Add({key + kModelExtension, record.StepModel});
    });
    // With no model nothing is appended, not even an index; CreateStepModelZipFile recognises a
    // list without models by its empty entries.
    if (!index.empty()) {
        stepModels.Add({ChangeFileExt(boardFileName, kIndexExtension), SharedBytes(CrLfText(index))});
    }
    return true;
}

void ReportStepRotationsAndOffsets(const TIdfPartPlacementObjectList& list, TStringList& lines) {
    if (!list.fContainsStepModels) {
        return;
    }
    // Goes through the records and not the packages, so a package placed five times with a model
    // gives five lines.
    for (const Record& record : list) {
        if (record.HasStepModel) {
            lines.Add(GetStepData(record, "Unknown"));
        }
    }
}

bool GetObjectsWithStepModelsToTransform(const TIdfPartPlacementObjectList& list, TIdfPartPlacementObjectList& models) {
    // `models` may already hold records, so the result comes from the growth and not from the list
    // being filled.
    const int countBefore = models.Count();
    const auto needsTransform = [](const Record& record) { return HasModel(record) && record.HasRotationsOrOffsets; };
    ForFirstOfEachPackage(list, needsTransform, [&](int i) { models.AddFromRecord(list.GetPartRecord(i)); });
    return models.Count() > countBefore;
}

bool UpdateStepModelsInPlaceList(TIdfPartPlacementObjectList& list, const TIdfPartPlacementObjectList& models) {
    const PlacementIndex byPackage = PlacementIndex::ByPackageName(list);
    for (const Record& model : models) {
        // A model whose package is not in the list is passed over, and the result does not show
        // it. Further records of the same package keep the model they have.
        if (const int first = byPackage.Find(model.PackageName); first != kNotFound) {
            list.GetPartRecord(first).StepModel = model.StepModel;
        }
    }
    return !models.empty();
}

int SaveStepModelsToFiles(const TIdfPartPlacementObjectList& list, const std::string& folder,
                          std::string_view extension) {
    // The extension is the one part of the file name that does not pass through StepPackageKey, so
    // it is checked by itself.
    if (!StaysInFolder(extension)) {
        throw std::invalid_argument(fmt::format(
            "the extension \"{}\" holds a path delimiter or \"..\", so the files would leave the folder", extension));
    }
    int written = 0;
    ForFirstOfEachPackage(list, HasModel, [&](int i) {
        const Record& record = list.GetPartRecord(i);
        WriteFileText(
            IncludeTrailingPathDelimiter(folder) + StepPackageKey(record.PackageName) + std::string(extension),
            record.StepModel.Content());
        // Counted after the write. When a write throws, the files written before it stay in the
        // folder and no count is returned.
        ++written;
    });
    return written;
}

std::string CrLfText(const TStringList& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text.append(line).append("\r\n");
    }
    return text;
}

}  // namespace quorvel
