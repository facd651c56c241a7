/*
 * Recognises rows by their text and answers questions about a whole table. LayerTypeOfRow goes
 * through CellOrEmpty, so a missing row or cell has the kind seNone, while GetLayerType needs the
 * cell to exist.
 */
#include "layerstack/planner/planner_table.h"

#include <array>
#include <utility>

#include "base/text/text.h"

namespace quorvel {
namespace {

using planner::CellOrEmpty;

constexpr int kTellingRow = 4;

// The whole cell must match a word, apart from case; blanks and longer texts give seNone.
TSpElement KindOfText(std::string_view text) {
    constexpr std::array<std::pair<std::string_view, TSpElement>, 5> kKinds = {{
        {"Core", seCore},
        {"Prepreg", sePrepreg},
        {planner::kSolderMask, seSolderMask},
        {kSignalDescription, seSignal},
        {kPlaneDescription, sePlane},
    }};
    for (const auto& [word, kind] : kKinds) {
        if (SameText(text, word)) {
            return kind;
        }
    }
    return seNone;
}

}  // namespace

std::string_view planner::CellOrEmpty(const TDataHolderList& table, int row, int column) {
    // The row is tested before its cells are counted. The result views the cell's own text and
    // must not outlive the table.
    const bool exists = row >= 0 && row < table.Count() && column >= 0 && column < table[row].Count();
    return exists ? std::string_view(table[row][column].fVal) : std::string_view();
}

TSpElement GetLayerType(const TDataHolderLine& row, int kindColumn) {
    return KindOfText(row[kindColumn].fVal);
}

TSpElement LayerTypeOfRow(const TDataHolderList& table, int row, int kindColumn) {
    return KindOfText(CellOrEmpty(table, row, kindColumn));
}

int GetDescriptionColumnIndex(const TDataHolderList& table) {
    return table.empty() ? kNotFound : GetIndexOfValue(table.First(), "Description");
}

std::optional<UnitsLine> GetSupStackDataCountAndUnits(const TDataHolderList& table) {
    for (int row = 0; row < table.Count(); ++row) {
        // The first match wins, and its row also bounds the stack rows: a units line in row 10
        // leaves rows 1 to 9 for the import.
        if (SameText(CellOrEmpty(table, row, 0), "mil")) {
            return UnitsLine{row, suMil};
        }
        if (SameText(CellOrEmpty(table, row, 0), "um")) {
            return UnitsLine{row, suUM};
        }
    }
    return std::nullopt;
}

TMlStackUp GetStackupTypeFromSupRawData(const TDataHolderList& table) {
    // Without a mask, signal, prepreg, plane and core fill rows 1 to 4 below the header, so a core
    // there means that the stack starts with a prepreg.
    return CellOrEmpty(table, kTellingRow, planner::kKind) == "Core" ? suInternalLayerPairs : suLayerPairs;
}

TMlStackUp GetStackupTypeFromSpCsv(const TDataHolderList& table) {
    return CellOrEmpty(table, kTellingRow, GetDescriptionColumnIndex(table)) == "Core" ? suLayerPairs
                                                                                       : suInternalLayerPairs;
}

int CountCoresFromCsvData(const TDataHolderList& table) {
    const int kindColumn = GetDescriptionColumnIndex(table);
    int cores = 0;
    for (int row = 1; row < table.Count(); ++row) {
        cores += LayerTypeOfRow(table, row, kindColumn) == seCore ? 1 : 0;
    }
    // Three cores give 2, and a table without cores gives -1.
    return cores - 1;
}

bool StackupPlannerCsvDataCheck(const TDataHolderList& table) {
    // An empty table fails, as its row 1 has no kind. A row after the end line, even a blank one,
    // fails too.
    const TSpElement first = LayerTypeOfRow(table, 1, GetDescriptionColumnIndex(table));
    return first != seNone && first != seCore && CellOrEmpty(table, table.Count() - 1, 0) == planner::kEndMark;
}

}  // namespace quorvel
