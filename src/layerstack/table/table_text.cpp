#include "layerstack/table/table_text.h"

#include <fmt/format.h>

#include "base/files.h"
#include "base/paths.h"
#include "base/text/fields.h"
#include "shell/messages/boxes.h"

namespace quorvel {
namespace {

TStringList TextsOf(const TDataHolderLine& line, bool includeName) {
    TStringList texts;
    for (const TDataHolderCell& cell : line) {
        texts.Add(includeName ? ShowNameAndValue(cell) : cell.fVal);
    }
    return texts;
}

}  // namespace

bool LoadCsvLineFromStringList(TDataHolderLine& line, const TStringList& texts) {
    for (const std::string& text : texts) {
        line.Add({"", text});
    }
    return !line.empty();
}

bool LoadLineFromStringList(TDataHolderLine& line, const TStringList& texts) {
    for (const std::string& text : texts) {
        line.Add(TDataHolderCell(text));
    }
    return !line.empty();
}

bool LoadFromFormatedLine(TDataHolderLine& line, char separator, std::string_view text) {
    TStringList fields;
    SplitToStrings(text, separator, fields);
    return separator == ',' ? LoadCsvLineFromStringList(line, fields) : LoadLineFromStringList(line, fields);
}

bool LoadFromCsvLine(TDataHolderLine& line, std::string_view text) {
    return LoadFromFormatedLine(line, ',', text);
}

bool LoadFromFormatedStringList(TDataHolderLine& line, char separator, const TStringList& texts) {
    return LoadFromFormatedLine(line, separator, ToDelimitedText(texts, separator));
}

bool LoadFromStringList(TDataHolderLine& line, const TStringList& texts) {
    return LoadFromFormatedStringList(line, ',', texts);
}

void AddSeparatedLine(TDataHolderLine& line, std::string_view text, char separator) {
    LoadLineFromStringList(line, FromDelimitedText(text, separator, Blanks::kStay));
}

bool LoadFromStringList(TDataHolderList& table, char separator, const TStringList& lines) {
    const bool wasEmpty = table.empty();
    table.fSeparatorChar = separator;
    for (const std::string& text : lines) {
        LoadFromFormatedLine(table[table.Add({})], separator, text);
    }
    if (wasEmpty) {
        table.fSourceFilename = "Direct load from Stackup Planner";
    }
    return wasEmpty;
}

bool LoadFromFormatedFile(TDataHolderList& table, char separator, const std::string& fileName) {
    const BusyCursorScope busy;
    if (!FileExists(fileName)) {
        return false;
    }
    LoadFromStringList(table, separator, LoadLines(fileName));
    if (table.empty()) {
        return false;
    }
    table.fSourceFilename = fileName;
    return true;
}

bool LoadFromCsvFile(TDataHolderList& table, const std::string& fileName) {
    return LoadFromFormatedFile(table, ',', fileName);
}

void LoadFromNameEqualsValueList(TDataHolderList& table, const TStringList& lines, char majorDelimiter,
                                 char minorDelimiter) {
    const std::string_view major(&majorDelimiter, 1);
    for (const std::string& text : lines) {
        if (const std::string key = GetDataFromNameValueDelimitedString(text, major, true); !key.empty()) {
            LoadLineFromStringList(
                table[table.AddSingleCell(key)],
                FromDelimitedText(GetDataFromNameValueDelimitedString(text, major, false), minorDelimiter));
        }
    }
}

std::string CellsToSeparatedFormat(const TDataHolderLine& line, char separator) {
    return Join(TextsOf(line, false), {&separator, 1});
}

std::string CellsToCsv(const TDataHolderLine& line) {
    return CellsToSeparatedFormat(line, ',');
}

void DataToFormat(const TDataHolderList& table, TableFormat format, StackHeading heading, TStringList& lines) {
    if (heading != StackHeading::kNone) {
        lines.Insert(0, (heading == StackHeading::kMasterStack ? "MASTERSTACK " : "SUBSTACK ") + table.fSourceFilename);
    }
    for (int row = format.includeHeaderLine ? 0 : 1; row < table.Count(); ++row) {
        lines.Add(CellsToSeparatedFormat(table[row], format.separator));
    }
}

void DataToCsv(const TDataHolderList& table, TStringList& lines) {
    DataToFormat(table, {}, StackHeading::kNone, lines);
}

bool SaveToFile(const TDataHolderList& table, TableFormat format, bool promptToReplace, const std::string& fileName) {
    if (promptToReplace && FileExists(fileName) &&
        !AskOkCancel(ExtractFileName(fileName) + " exists, do you want to replace it", BoxKind::kInformation)) {
        return false;
    }
    TStringList lines;
    DataToFormat(table, format, StackHeading::kNone, lines);
    SaveLines(fileName, lines);
    return true;
}

bool SaveToCsvFile(const TDataHolderList& table, const std::string& fileName) {
    return SaveToFile(table, {}, false, fileName);
}

std::string ShowNameAndValue(const TDataHolderCell& cell) {
    return cell.fName + '=' + cell.fVal;
}

std::string ShowCells(const TDataHolderLine& line, bool includeName) {
    const std::string cells = Join(TextsOf(line, includeName), " | ");
    return line.fIsFolder ? fmt::format("{} [Folder>{}]", cells, line.fParentIndex) : cells;
}

void DataToList(const TDataHolderList& table, TStringList& lines) {
    for (const TDataHolderLine& line : table) {
        lines.Add(ShowCells(line, false));
    }
}

void ShowAllDataLines(const TDataHolderList& table) {
    TStringList lines;
    DataToList(table, lines);
    ShowDataAndOfferClipboard("DataHolder", lines);
}

bool CompareLines(const TDataHolderLine& first, const TDataHolderLine& second) {
    bool same = true;
    for (int i = 0; i < first.Count(); ++i) {
        if (first[i].fVal != second[i].fVal) {
            ShowMessage(first[i].fVal + " | " + second[i].fVal);
            same = false;
        }
    }
    return same;
}

}  // namespace quorvel
