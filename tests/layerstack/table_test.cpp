#include "base/files.h"
#include "tests/layerstack/stack_support.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;

using DataTable = EditorTest;

TEST_F(DataTable, SplitsLinesWithoutQuotingAndNamesCellsUnlessAtCommas) {
    const struct {
        char separator;
        const char* text;
        const char* cells;
    } cases[] = {
        {',', "a,,b", "=a | = | =b"},    {',', "a,b,", "=a | =b"},     {',', "", ""},
        {',', "\"a,b\"", "=\"a | =b\""}, {',', "x=1;y=2", "=x=1;y=2"}, {';', "x=1;y=2=3;z", "x=1 | y=2=3 | =z"},
    };
    for (const auto& [separator, text, cells] : cases) {
        TDataHolderLine line;
        EXPECT_EQ(LoadFromFormatedLine(line, separator, text), *text != '\0') << text;
        EXPECT_EQ(ShowCells(line, true), cells);
    }
}

TEST_F(DataTable, QuotesGroupOnlyInSeparatedLines) {
    TDataHolderLine grouped;
    AddSeparatedLine(grouped, "a=1 2; b;\"c=3;4\";", ';');
    EXPECT_EQ(ShowCells(grouped, true), "a=1 2 | = b | c=3;4 | =");

    TDataHolderLine kept;
    LoadFromFormatedStringList(kept, ';', {"a b", "c,d"});
    EXPECT_EQ(CellsToSeparatedFormat(kept, '^'), "\"a b\"^c,d");
}

TEST_F(DataTable, FindsKeyedRowsByValueAndNamedCellsByName) {
    TDataHolderList table;
    LoadFromNameEqualsValueList(table, {"Arial=1,2", "=3", "Courier New=Wide=Yes 4", "Bare"}, '=', ',');
    TStringList lines;
    DataToList(table, lines);
    EXPECT_THAT(lines, ElementsAre("Arial | 1 | 2", "Courier New | Yes | 4", "Bare"));

    EXPECT_EQ(GetIndexOfLineByCellIndexAndValue(table, 0, "COURIER NEW"), 1);
    EXPECT_EQ(GetIndexOfLineByCellIndexAndName(table, 0, "Arial"), kNotFound);
    EXPECT_EQ(GetIndexOfLineByCellDataNameAndValue(table, "WIDE", "yes"), 1);
    EXPECT_EQ(GetCellValueByNameContaining(table[1], "ID"), "Yes");
    EXPECT_EQ(GetCellValueByName(table[1], "ID"), "");
    EXPECT_THROW(GetIndexOfLineByCellIndexAndValue(table, 2, "5"), std::out_of_range);
}

TEST_F(DataTable, CopiesOfARowTakeOnlyItsCells) {
    TDataHolderList table = TableOf({"a,,b", "c"});
    table[0].fIsFolder = true;
    table.InsertLineFromDataHolderLine(table[0], 1, false);
    table.InsertLineFromDataHolderLine(table[1], 0, true);
    LoadFromDataHolderLine(table[3], table[3]);
    table[0].DeleteCell(1);
    TStringList lines;
    DataToList(table, lines);
    EXPECT_THAT(lines, ElementsAre("c", "a |  | b [Folder>-1]", "c", "a |  | b | a | b"));
}

TEST_F(DataTable, ChecksAndComparesValues) {
    TDataHolderList table = TableOf({" a ,b?", "A,b?", "c"});
    RemoveLeadingAndTrainingSpacesFromList(table);
    EXPECT_FALSE(CheckListForIllegalCharacters(table, " *"));
    EXPECT_TRUE(CheckListForIllegalCharacters(table, "*?"));
    EXPECT_THAT(table.fErrorList, ElementsAre("b?", "b?"));

    EXPECT_FALSE(CompareLines(table[0], table[1]));
    EXPECT_THAT(desktop.BoxTexts(), ElementsAre("a | A"));
}

TEST_F(DataTable, SavesAndLoadsFilesAndAsksBeforeReplacingOnlyWhenToldTo) {
    const std::string file = home / "table.csv";
    TDataHolderList loaded;
    EXPECT_FALSE(LoadFromCsvFile(loaded, file));

    const TDataHolderList table = TableOf({"h,i", "", "1,2"});
    EXPECT_TRUE(SaveToFile(table, {}, true, file));
    EXPECT_TRUE(LoadFromCsvFile(loaded, file));
    EXPECT_EQ(loaded, table);
    EXPECT_EQ(loaded.fSourceFilename, file);
    EXPECT_THAT(desktop.cursorChanges, ElementsAre(true, false, true, false));
    EXPECT_FALSE(LoadFromStringList(loaded, ',', {"more"}));
    EXPECT_EQ(loaded.Count(), 4);

    const TableFormat bare{.separator = ';', .includeHeaderLine = false};
    EXPECT_FALSE(SaveToFile(table, bare, true, file));
    EXPECT_EQ(ReadFileText(file), "h,i\n\n1,2\n");
    EXPECT_TRUE(SaveToFile(table, bare, false, file));
    EXPECT_EQ(ReadFileText(file), "\n1;2\n");
    EXPECT_THAT(desktop.BoxTexts(), ElementsAre("table.csv exists, do you want to replace it"));

    TStringList lines = {"earlier"};
    DataToFormat(TableOf({"h"}), bare, StackHeading::kSubStack, lines);
    EXPECT_THAT(lines, ElementsAre("SUBSTACK Direct load from Stackup Planner", "earlier"));
}

}  // namespace
}  // namespace quorvel::test
