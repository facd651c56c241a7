// Tables from and to separated text, files and boxes. Separated text has no quoting, and loading appends.
#pragma once

#include <string>
#include <string_view>

#include "layerstack/table/data_holder.h"

namespace quorvel {

// Loading a row. True when it has a cell afterwards.

/// One cell for each text, without a name.
bool LoadCsvLineFromStringList(TDataHolderLine& line, const TStringList& texts);
/// One cell for each text, which may be "name=value".
bool LoadLineFromStringList(TDataHolderLine& line, const TStringList& texts);
/// A final separator starts no cell. Cells have names only when the separator is not a comma.
bool LoadFromFormatedLine(TDataHolderLine& line, char separator, std::string_view text);
bool LoadFromCsvLine(TDataHolderLine& line, std::string_view text);
// These go by way of the texts' delimited form, so a text that needs quotes there keeps them.
bool LoadFromFormatedStringList(TDataHolderLine& line, char separator, const TStringList& texts);
bool LoadFromStringList(TDataHolderLine& line, const TStringList& texts);

/// Here double quotes do group, and are removed. Items may be "name=value".
void AddSeparatedLine(TDataHolderLine& line, std::string_view text, char separator);

// Loading a table.

/// One row for each line, empty ones too. True when the table was empty before.
bool LoadFromStringList(TDataHolderList& table, char separator, const TStringList& lines);
/// True when the table has a row afterwards. A missing file gives false and changes nothing; a read error throws.
bool LoadFromFormatedFile(TDataHolderList& table, char separator, const std::string& fileName);
bool LoadFromCsvFile(TDataHolderList& table, const std::string& fileName);
/// With "=" and ",", "Arial=1,2" becomes a row of the values "Arial", "1" and "2". A line without a key adds nothing.
void LoadFromNameEqualsValueList(TDataHolderList& table, const TStringList& lines, char majorDelimiter,
                                 char minorDelimiter);

// Writing. Names are left out, and a value that holds the separator reads back as several.

std::string CellsToSeparatedFormat(const TDataHolderLine& line, char separator);
std::string CellsToCsv(const TDataHolderLine& line);

/// What a table of a rigid-flex board says of itself in a line before all others.
enum class StackHeading { kNone, kMasterStack, kSubStack };

struct TableFormat {
    char separator = ',';
    bool includeHeaderLine = true;
};

/// Appends the rows to `lines`; a heading goes to the front.
void DataToFormat(const TDataHolderList& table, TableFormat format, StackHeading heading, TStringList& lines);
void DataToCsv(const TDataHolderList& table, TStringList& lines);

/// False when the user declines to replace the file; a write error throws.
bool SaveToFile(const TDataHolderList& table, TableFormat format, bool promptToReplace, const std::string& fileName);
bool SaveToCsvFile(const TDataHolderList& table, const std::string& fileName);

// Showing.

std::string ShowNameAndValue(const TDataHolderCell& cell);
std::string ShowCells(const TDataHolderLine& line, bool includeName);
/// Appends ShowCells of each row.
void DataToList(const TDataHolderList& table, TStringList& lines);
inline void DataToMemo(const TDataHolderList& table, TStringList& memoLines) {
    DataToList(table, memoLines);
}
void ShowAllDataLines(const TDataHolderList& table);

/// Compares the values exactly and shows a box for each pair that differs. Throws when `second` has fewer cells.
bool CompareLines(const TDataHolderLine& first, const TDataHolderLine& second);

}  // namespace quorvel
