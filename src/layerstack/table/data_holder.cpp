#include "layerstack/table/data_holder.h"

#include "base/text/text.h"

namespace quorvel {
namespace {

TDataHolderLine CellsOf(const TDataHolderLine& source) {
    TDataHolderLine line;
    line.SetItems(source);
    return line;
}

std::string ValueOrEmpty(const TDataHolderLine& line, int index) {
    return index == kNotFound ? std::string() : line[index].fVal;
}

}  // namespace

TDataHolderCell::TDataHolderCell(std::string_view text) : fVal(text) {
    if (const std::size_t sign = text.find('='); sign != std::string_view::npos) {
        fName = text.substr(0, sign);
        fVal = text.substr(sign + 1);
    }
}

void TDataHolderLine::DeleteCell(int index) {
    if (index < Count()) {
        Delete(index);
    }
}

int TDataHolderList::AddSingleCell(std::string_view text) {
    return Add({TDataHolderCell(text)});
}

int TDataHolderList::AddLineFromDataHolderLine(const TDataHolderLine& line) {
    return Add(CellsOf(line));
}

void TDataHolderList::InsertLineFromDataHolderLine(const TDataHolderLine& line, int index, bool before) {
    Insert(before ? index : index + 1, CellsOf(line));
}

void LoadFromDataHolderLine(TDataHolderLine& line, const TDataHolderLine& source) {
    TDataHolderLine cells = CellsOf(source);
    cells.DeleteIf([](const TDataHolderCell& cell) { return cell.fVal.empty(); });
    line.Append(cells.TakeItems());
}

void LoadFromDataHolderLineExt(TDataHolderLine& line, const TDataHolderLine& source) {
    line.Append(source);
}

int GetIndexOfName(const TDataHolderLine& line, std::string_view name) {
    return line.IndexWhere([&](const TDataHolderCell& cell) { return SameText(cell.fName, name); });
}

int GetIndexOfValue(const TDataHolderLine& line, std::string_view value) {
    return line.IndexWhere([&](const TDataHolderCell& cell) { return SameText(cell.fVal, value); });
}

int GetIndexOfCellNameContaining(const TDataHolderLine& line, std::string_view part) {
    return line.IndexWhere([&](const TDataHolderCell& cell) { return ContainsText(cell.fName, part); });
}

std::string GetCellValueByName(const TDataHolderLine& line, std::string_view name) {
    return ValueOrEmpty(line, GetIndexOfName(line, name));
}

std::string GetCellValueByNameContaining(const TDataHolderLine& line, std::string_view part) {
    return ValueOrEmpty(line, GetIndexOfCellNameContaining(line, part));
}

int GetIndexOfLineByCellIndexAndName(const TDataHolderList& table, int cellIndex, std::string_view name) {
    return table.IndexWhere([&](const TDataHolderLine& line) { return SameText(line[cellIndex].fName, name); });
}

int GetIndexOfLineByCellIndexAndValue(const TDataHolderList& table, int cellIndex, std::string_view value) {
    return table.IndexWhere([&](const TDataHolderLine& line) { return SameText(line[cellIndex].fVal, value); });
}

int GetIndexOfLineByCellDataNameAndValue(const TDataHolderList& table, std::string_view name, std::string_view value) {
    return table.IndexWhere([&](const TDataHolderLine& line) {
        const int cell = GetIndexOfName(line, name);
        return cell != kNotFound && SameText(line[cell].fVal, value);
    });
}

int GetIndexOfLineByTreeNode(const TDataHolderList& table, const void* node) {
    return table.IndexWhere([&](const TDataHolderLine& line) { return line.fTreeNode == node; });
}

bool CheckForIllegalChars(const TDataHolderCell& cell, std::string_view illegal) {
    return cell.fVal.find_first_of(illegal) != std::string::npos;
}

bool CheckLineForIllegalCharacters(TDataHolderLine& line, std::string_view illegal) {
    const int known = line.fErrorList.Count();
    for (const TDataHolderCell& cell : line) {
        if (CheckForIllegalChars(cell, illegal)) {
            line.fErrorList.Add(cell.fVal);
        }
    }
    return line.fErrorList.Count() > known;
}

bool CheckListForIllegalCharacters(TDataHolderList& table, std::string_view illegal) {
    bool found = false;
    for (TDataHolderLine& line : table) {
        if (CheckLineForIllegalCharacters(line, illegal)) {
            table.fErrorList.Append(line.fErrorList);
            found = true;
        }
    }
    return found;
}

void RemoveLeadingAndTrainingSpaces(TDataHolderCell& cell) {
    cell.fVal = Trim(cell.fVal);
}

void RemoveLeadingAndTrainingSpacesFromLine(TDataHolderLine& line) {
    std::ranges::for_each(line, RemoveLeadingAndTrainingSpaces);
}

void RemoveLeadingAndTrainingSpacesFromList(TDataHolderList& table) {
    std::ranges::for_each(table, RemoveLeadingAndTrainingSpacesFromLine);
}

}  // namespace quorvel
