// The STEP models of a placement list and the index line that goes with each package's model: its side, the model's
// three offsets and three rotations, and the program that made it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/text/string_list.h"
#include "placement/list/placement_list.h"

namespace quorvel {

/// The largest STEP model file that is read or attached, in bytes. A component's model is rarely over 100 MB, and the
/// editor keeps every model inside the board file, so a larger one would make the board too large to open again.
inline constexpr std::uint64_t kStepModelFileLimit = 200'000'000;

/// Throws FileError, naming the file and the reason, unless `path` is a regular file of at most kStepModelFileLimit
/// bytes: it is missing, a folder, a pipe or a device, or too large (with its size).
void RequireStepModelFile(const std::string& path);

/// "OPENCASCADE" and "EWDRAW", in any case; ssUNKNOWN for anything else.
TStepModelSource StepModelSourceFromText(std::string_view text);

/// The package's name as the name of a file and as the key of an index line: SafeFileName, with "=" replaced too.
std::string StepPackageKey(std::string_view packageName);

/// key=TOP,x,y,z offsets,x,y,z rotations,source: the key is StepPackageKey of the package, the rest comma text.
std::string GetStepData(const TIdfPartPlacementObject& record, std::string_view source);

/// Reads the value of an index line. With fewer than eight items it changes nothing and gives false. The side is
/// not read. All numbers are converted before any is stored: one that does not convert throws
/// std::invalid_argument.
bool LoadStepRotationAndOffsetData(TIdfPartPlacementObject& record, std::string_view data);

/// LoadStepRotationAndOffsetData, then the bytes of the file when it exists; one that RequireStepModelFile refuses
/// throws FileError. HasStepModel follows the model, and is the result.
bool AddStepData(TIdfPartPlacementObject& record, std::string_view data, const std::string& stepFileName);
/// The same with the file's bytes in memory; no bytes keep the model that the record has.
bool AddStepDataExt(TIdfPartPlacementObject& record, std::string_view data, std::string_view stepFile);

/// An entry of a STEP archive: its name, and its bytes, which a model shares with the records.
struct StepModelEntry {
    std::string name;
    SharedBytes content;
};
using StepModelEntries = List<StepModelEntry>;

/// Appends one entry key + ".step" for each package, ignoring case, whose records have a model, from the first such
/// record; then, when there was one, the index entry: `boardFileName` with the extension ".PCO" and one line for each
/// package in the same order, each line followed by CR LF. Keys that would repeat, ignoring case, get "_2", "_3" and so
/// on. Always true.
bool PopulateStepData(const TIdfPartPlacementObjectList& list, std::string_view boardFileName,
                      std::string_view stepModelSource, StepModelEntries& stepModels);

/// The index line, with the source "Unknown", of every record that has a model, when the list contains models.
void ReportStepRotationsAndOffsets(const TIdfPartPlacementObjectList& list, TStringList& lines);

/// Appends copies of the first record of each package, ignoring case, whose model has bytes and must be turned or
/// moved. True when it appended any.
bool GetObjectsWithStepModelsToTransform(const TIdfPartPlacementObjectList& list, TIdfPartPlacementObjectList& models);

/// Gives the first record of each of their packages, ignoring case, their model. True when `models` had
/// records.
bool UpdateStepModelsInPlaceList(TIdfPartPlacementObjectList& list, const TIdfPartPlacementObjectList& models);

/// Writes one file for each package with a model into `folder`: StepPackageKey's name with `extension`, the bytes of
/// the package's first record with a model as they are. A failure throws FileError, and an extension that would lead
/// out of the folder (StaysInFolder) std::invalid_argument before anything is written. The number of files written.
int SaveStepModelsToFiles(const TIdfPartPlacementObjectList& list, const std::string& folder,
                          std::string_view extension = ".stp");

/// The lines of an archive's index as its entry holds them: CR LF after each.
std::string CrLfText(const TStringList& lines);

}  // namespace quorvel
