// The layout of a stack-up planner's table, and what can be told of one without importing it.
//
// A header; a row for each solder mask, conductor and dielectric from the top; the units line, "mil" or "um";
// differential-pair rows; via rows; and the end line, "*". Numbers have "." as their separator.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "layerstack/model/stack.h"
#include "layerstack/table/data_holder.h"

namespace quorvel {

namespace planner {

/// The cells of a stack row. Each title of the header stands one column to the left of what it names.
enum Column : int {
    kNumber,
    kKind,
    kName,
    kMaterial,
    kDielectricConstant,
    kDielectricThickness,
    kCopperThickness,
    kClearance,
    kTraceWidth,
    kCurrent,
    kImpedance,
    kEdgeCoupled,
    kBroadsideCoupled,
    kNote,
    kColumnCount
};

inline constexpr char kSolderMask[] = "SolderMask";
inline constexpr char kEndMark[] = "*";

/// Empty where the table has no such row or cell.
std::string_view CellOrEmpty(const TDataHolderList& table, int row, int column);

}  // namespace planner

/// The kind of a stack row. No row is a packing core: that is a core which the import has merged into a prepreg.
enum class TSpElement : std::uint8_t { seNone, seSolderMask, sePrepreg, seSignal, sePlane, seCore, sePackingCore };
using enum TSpElement;

/// Ignores case. Throws for a row without the kind column.
TSpElement GetLayerType(const TDataHolderLine& row, int kindColumn);
/// The same for a row that need not exist or be a stack row.
TSpElement LayerTypeOfRow(const TDataHolderList& table, int row, int kindColumn);

/// Some planners put the kind under the title "Description"; kNotFound without that title.
int GetDescriptionColumnIndex(const TDataHolderList& table);

struct UnitsLine {
    int row;
    TSpUnits units;
};

std::optional<UnitsLine> GetSupStackDataCountAndUnits(const TDataHolderList& table);

// These guess from row 4, by the kind column and by the "Description" column.
TMlStackUp GetStackupTypeFromSupRawData(const TDataHolderList& table);
TMlStackUp GetStackupTypeFromSpCsv(const TDataHolderList& table);

/// One less than the number of cores in the "Description" column: the last one's place among them, counted from 0.
int CountCoresFromCsvData(const TDataHolderList& table);

/// Accepts every table.
inline bool StackupPlannerRawDataCheck(const TDataHolderList& /*table*/) {
    return true;
}
/// True when the "Description" column starts with a kind other than a core, and the last row is the end line.
bool StackupPlannerCsvDataCheck(const TDataHolderList& table);

}  // namespace quorvel
