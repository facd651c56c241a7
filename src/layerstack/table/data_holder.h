// A small table of text: rows of named cells. It knows nothing of what its rows mean.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/text/string_list.h"

namespace quorvel {

struct TDataHolderCell {
    TDataHolderCell() = default;
    TDataHolderCell(std::string name, std::string value) : fName(std::move(name)), fVal(std::move(value)) {}
    /// "name=value", split at the first "="; without one, all of it is the value.
    explicit TDataHolderCell(std::string_view text);

    bool operator==(const TDataHolderCell&) const = default;

    std::string fName;
    std::string fVal;
};

enum class TNodeType : std::uint8_t { ntPARENT, ntSIBLING, ntCHILD };
using enum TNodeType;

struct TDataHolderLine : List<TDataHolderCell> {
    using List::List;

    TDataHolderCell& GetRecord(int index) { return (*this)[index]; }
    const TDataHolderCell& GetRecord(int index) const { return (*this)[index]; }
    int AddFromCell(const TDataHolderCell& cell) { return Add(cell); }
    /// An index past the last cell is ignored.
    void DeleteCell(int index);

    TStringList fErrorList;  ///< The values in which illegal characters were found.

    // For showing rows as a tree.
    bool fIsFolder = false;
    int fParentIndex = kNotFound;
    int fImageIndex = kNotFound;
    bool fIsVudedoProjectFolder = false;
    TNodeType fNodeType = ntPARENT;
    const void* fTreeNode = nullptr;  ///< Only ever compared.
};

/// Row 0 is the header, where there is one.
struct TDataHolderList : List<TDataHolderLine> {
    using List::List;

    TDataHolderLine& GetRecord(int index) { return (*this)[index]; }
    const TDataHolderLine& GetRecord(int index) const { return (*this)[index]; }

    /// Appends a row of one cell, which may be "name=value", and gives its index.
    int AddSingleCell(std::string_view text);
    // These copy the cells only.
    int AddLineFromDataHolderLine(const TDataHolderLine& line);
    void InsertLineFromDataHolderLine(const TDataHolderLine& line, int index, bool before);

    TStringList fErrorList;  ///< The rows' findings.
    std::string fSourceFilename;
    char fSeparatorChar = '\0';  ///< Of the last text that was loaded.
};

/// Appends the cells of `source` that have a value.
void LoadFromDataHolderLine(TDataHolderLine& line, const TDataHolderLine& source);
/// Appends all its cells.
void LoadFromDataHolderLineExt(TDataHolderLine& line, const TDataHolderLine& source);

// Lookups ignore case and find the first match: kNotFound or an empty text when there is none.

int GetIndexOfName(const TDataHolderLine& line, std::string_view name);
int GetIndexOfValue(const TDataHolderLine& line, std::string_view value);
int GetIndexOfCellNameContaining(const TDataHolderLine& line, std::string_view part);
std::string GetCellValueByName(const TDataHolderLine& line, std::string_view name);
std::string GetCellValueByNameContaining(const TDataHolderLine& line, std::string_view part);

// These two throw when a row before the match lacks the cell.
int GetIndexOfLineByCellIndexAndName(const TDataHolderList& table, int cellIndex, std::string_view name);
int GetIndexOfLineByCellIndexAndValue(const TDataHolderList& table, int cellIndex, std::string_view value);
/// Looks at each row's first cell of this name.
int GetIndexOfLineByCellDataNameAndValue(const TDataHolderList& table, std::string_view name, std::string_view value);
int GetIndexOfLineByTreeNode(const TDataHolderList& table, const void* node);

// True when a value holds one of the characters. Such values are added to the row's and the table's fErrorList.
bool CheckForIllegalChars(const TDataHolderCell& cell, std::string_view illegal);
bool CheckLineForIllegalCharacters(TDataHolderLine& line, std::string_view illegal);
bool CheckListForIllegalCharacters(TDataHolderList& table, std::string_view illegal);

// These trim the values; names stay.
void RemoveLeadingAndTrainingSpaces(TDataHolderCell& cell);
void RemoveLeadingAndTrainingSpacesFromLine(TDataHolderLine& line);
void RemoveLeadingAndTrainingSpacesFromList(TDataHolderList& table);

}  // namespace quorvel
