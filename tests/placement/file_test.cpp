/*
 * Tests writing placement lists to CSV files and reading them back. Records with awkward texts and
 * numbers are saved, loaded and compared item by item, with Python's csv module as an independent
 * reader of the same files, so python3 must be installed. Other tests write raw bytes to a
 * temporary file to check encodings, short lines, blanks and repeated designators. Input that
 * cannot be read must raise FileError and add no record, and a list that could not be read back
 * must be refused before the old file changes.
 */
#include "placement/file/placement_file.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>

#include "base/files.h"
#include "base/text/text.h"
#include "placement/board_placement.h"
#include "tests/support/files.h"
#include "tests/support/host_run.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Record = TIdfPartPlacementObject;
using Records = TIdfPartPlacementObjectList;

/// The eleven items, as the file holds them.
TStringList ItemsOf(const Record& record, TFormatSettings format = {}) {
    // The order is that of the columns, so the result can be held against a line of the file
    // directly. Numbers are compared in their text form, and the format must be the one used for
    // the file, or a decimal comma would show up as a difference.
    return {record.Des,
            record.PackageName,
            record.Comment,
            record.ActualPart,
            FloatToStr(record.X, format),
            FloatToStr(record.Y, format),
            FloatToStr(record.Rotation, format),
            FloatToStr(record.Height, format),
            record.Top ? "True" : "False",
            record.PartName,
            record.PartConfig};
}

// `texts` needs six entries: designator, package name, comment, actual part, part name and part
// configuration. That is the file's order with the numbers and the side, which stand before the
// last two, left out.
Record Placed(TStringList texts, double x, double y, double rotation, double height, bool top) {
    Record record;
    record.Des = texts[0];
    record.PackageName = texts[1];
    record.Comment = texts[2];
    record.ActualPart = texts[3];
    record.PartName = texts[4];
    record.PartConfig = texts[5];
    record.X = x;
    record.Y = y;
    record.Rotation = rotation;  // As stored: the constructor would normalise it.
    record.Height = height;
    record.Top = top;
    return record;
}

/// Texts that a naive writer or reader gets wrong, and numbers at the edges of their text form.
Records HardRecords() {
    Records list;
    // Other tests pick these records by index, so new ones belong at the end; index 2, the record
    // #U3, is the one whose faults are looked for by name.
    list.Add(Placed({"R1", "0603", "10k 1%", "C:\\Parts\\r.prt", "r", "Default"}, 1000, 2000.5, 90, 100000, true));
    // A comma and double quotes inside items, numbers that are written with an exponent, and 1E20,
    // the largest size a number may have.
    list.Add(Placed({"C,2", "say \"hi\"", "", "", "", ""}, -1500.25, 1E-6, -90, 1E20, false));
    list.Add(
        Placed({"#U3", "two\nlines", "crlf\r\ninside", "\xC2\xB5\xCE\xA9 Mikro", "\"", ","}, 0, -0.0, 370, 0, true));
    // Blanks and a tab at the edges of items are part of the text here and have to survive, as do
    // items made of nothing but quotes. The designator is empty.
    list.Add(Placed({"", " lead", "trail ", "\ttab", "a\"\"b", "\"\""}, 1E-300, 123456789012345, 0.1, 7, false));
    return list;
}

/// Each record of the file as Python's csv module reads it: its items in hex, separated by blanks. `typed` reads a list
/// as people type it: the blanks after a comma skipped, blanks and tabs around each item stripped, and rows without
/// text left out.
TStringList PythonCsvItems(const std::string& path, bool typed = false) {
    // any(row) is false when every item is an empty string, which is how a line of blanks looks
    // after stripping.
    const std::string reading = typed ? "    for row in csv.reader(f, skipinitialspace=True):\n"
                                        "        row = [i.strip(' \\t') for i in row]\n"
                                        "        if not any(row):\n"
                                        "            continue\n"
                                      : "    for row in csv.reader(f):\n";
    // newline='' hands line breaks to the csv module unchanged, so "\r\n" inside a quoted item
    // stays as it is. Hex keeps an item with blanks or line breaks in one piece on one output
    // line, and the leading = keeps an empty item visible.
    const ProgramRun run = RunProgram({"python3", "-c",
                                       "import csv, sys\n"
                                       "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n" +
                                           reading + "        print(' '.join('=' + i.encode().hex() for i in row))\n",
                                       path});
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that has to return one.
    EXPECT_EQ(run.status, 0) << run;
    return TextToLines(run.out);
}

/// Reads the file into the list, where no line is expected to repeat another's designator.
bool Populate(TIdfPartPlacementObjectList& list, const std::string& path, TFormatSettings format = {}) {
    // A repeated designator is reported through `status` and not by the return value, so the test
    // about repeats calls PopulateFromCsvFile itself. A FileError passes through to the caller.
    TStringList status;
    const bool read = PopulateFromCsvFile(list, path, status, format);
    EXPECT_THAT(status, testing::IsEmpty());
    return read;
}

// Builds the same form as the Python script prints, so the two can be compared as text: the items
// "R1" and "" give "=5231 =".
std::string Hexed(const TStringList& items) {
    std::string line;
    for (const std::string& item : items) {
        line += (line.empty() ? "=" : " =");
        // Unsigned, because bytes from 0x80 up, as in UTF-8 text, would be negative where char is
        // signed and would not give two hex digits.
        for (const unsigned char c : item) {
            line += fmt::format("{:02x}", c);
        }
    }
    return line;
}

TEST(PlacementFile, WritesThePartsOwnLine) {
    const Records list = HardRecords();
    // A blank is enough for the writer to quote an item, though CSV does not require it;
    // backslashes stand as they are, and empty items are written as nothing between the commas.
    EXPECT_EQ(ObjectToCsvLine(list.GetPartRecord(0)),
              R"(R1,0603,"10k 1%",C:\Parts\r.prt,1000,2000.5,90,100000,True,r,Default)");
    EXPECT_EQ(ObjectToCsvLine(list.GetPartRecord(1)), R"("C,2","say ""hi""",,,-1500.25,1E-6,-90,1E20,False,,)");
}

TEST(PlacementFile, HardRecordsComeBackAndPythonReadsTheSameItems) {
    const TempFolder folder;
    const std::string path = folder / "list.csv";
    const Records list = HardRecords();
    SavePlaceListToCsvFile(list, path);

    const std::string bytes = ReadFileText(path);
    EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBF"));
    // The last item is two double quotes. Each is doubled and the item is enclosed in a further
    // pair, which makes six.
    EXPECT_TRUE(bytes.ends_with("\"\"\"\"\"\"\r\n"));
    EXPECT_THAT(bytes, HasSubstr("True,r,Default\r\n\"C,2\""));

    // A different list type from the one that was saved, to show that the reader fills the list
    // with records of that list's kind.
    TPartPlacementObjectList loaded;
    ASSERT_TRUE(Populate(loaded, path));
    ASSERT_EQ(loaded.Count(), list.Count());
    const TStringList python = PythonCsvItems(path);
    ASSERT_EQ(python.Count(), list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        const Record& record = loaded.GetPartRecord(i);
        // Checked twice: our reader must give back the items that were saved, and Python must find
        // the same bytes in the file.
        EXPECT_EQ(ItemsOf(record), ItemsOf(list.GetPartRecord(i))) << i;
        EXPECT_EQ(python[i], Hexed(ItemsOf(list.GetPartRecord(i)))) << i;
        EXPECT_EQ(record.Footprint, "");
        EXPECT_TRUE(record.IsElectrical);
        EXPECT_EQ(loaded.GetPartRecord(i).fComp, nullptr);  // The list's own kind of record.
    }
    // Both angles lie outside 0 to 360 and must arrive as written, so the reader may not normalise
    // them.
    EXPECT_EQ(loaded.GetPartRecord(2).Rotation, 370);
    EXPECT_EQ(loaded.GetPartRecord(1).Rotation, -90);
}

TEST(PlacementFile, ByteOrderMarksReadTheSame) {
    const TempFolder folder;
    const std::string plain = "R1,0603,\"a \xC2\xB5\",,1,2,3,4,true\r\n";
    std::u16string wide;
    for (const char32_t c : std::u32string(U"R1,0603,\"a \u00B5\",,1,2,3,4,true\r\n")) {
        // One 16-bit unit per character is enough for this text; a character above U+FFFF would
        // need two.
        wide += static_cast<char16_t>(c);
    }
    std::string littleEndian = "\xFF\xFE";
    std::string bigEndian = "\xFE\xFF";
    for (const char16_t c : wide) {
        // Appends exactly two bytes, the zero ones included; appending through a C string would
        // stop at them. The micro sign U+00B5 becomes B5 00 here and 00 B5 in the other order.
        littleEndian += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
        bigEndian += {static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)};
    }
    for (const std::string& content : {plain, "\xEF\xBB\xBF" + plain, littleEndian, bigEndian}) {
        WriteFileText(folder / "list.csv", content);
        Records list;
        ASSERT_TRUE(Populate(list, folder / "list.csv"));
        ASSERT_EQ(list.Count(), 1);
        // The line ends after the ninth item, so part name and configuration come back empty, and
        // "true" in lower case is accepted as the side.
        EXPECT_THAT(ItemsOf(list.GetPartRecord(0)),
                    ElementsAre("R1", "0603", "a \xC2\xB5", "", "1", "2", "3", "4", "True", "", ""));
    }
}

/// `cat a.csv b.csv` leaves b's byte order mark at the start of a line inside the file.
TEST(PlacementFile, ListsJoinedEndToEndReadAsOne) {
    const TempFolder folder;
    // Puts a byte order mark in front of the text, so that joining two results leaves the second
    // mark in the middle of the file.
    const auto wide = [](std::string_view text, bool bigEndian) {
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char c : text) {  // ASCII only.
            // Widens each character with a zero byte, before it in big-endian order and after it
            // in little-endian order, which is valid only for ASCII.
            bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
        }
        return bytes;
    };
    const std::string first = "R1,0603,,,1,2,3,4,true\r\n";
    const std::string second = "R2,0805,,,5,6,7,8,false\r\n";
    const std::string utf8Mark = "\xEF\xBB\xBF";
    // The second case has a mark only inside the file, so the reader cannot rely on having seen
    // one at the start.
    for (const std::string& content :
         {utf8Mark + first + utf8Mark + second, first + utf8Mark + second, wide(first, false) + wide(second, false),
          wide(first, true) + wide(second, true)}) {
        WriteFileText(folder / "list.csv", content);
        Records list;
        ASSERT_TRUE(Populate(list, folder / "list.csv"));
        ASSERT_EQ(list.Count(), 2);
        EXPECT_EQ(list.GetPartRecord(0).Des, "R1");
        // A mark left in the text would become part of the second designator, and it would no
        // longer equal "R2".
        EXPECT_THAT(ItemsOf(list.GetPartRecord(1)),
                    ElementsAre("R2", "0805", "", "", "5", "6", "7", "8", "False", "", ""));
    }
}

TEST(PlacementFile, ADecimalCommaIsQuotedAndReadBack) {
    const TempFolder folder;
    const TFormatSettings comma{.DecimalSeparator = ','};
    Records list;
    list.Add(Placed({"R1", "0603", "", "", "", ""}, 1.5, -2.25, 90, 1E-6, true));
    SavePlaceListToCsvFile(list, folder / "list.csv", comma);
    // The decimal comma is also the item separator, so 1,5 without quotes would read as two items.
    // 90 and 1E-6 contain no comma and stay unquoted.
    EXPECT_EQ(ReadFileText(folder / "list.csv"), "R1,0603,,,\"1,5\",\"-2,25\",90,1E-6,True,,\r\n");
    Records loaded;
    // The reader needs the same settings as the writer; the file itself does not say which decimal
    // separator it uses.
    ASSERT_TRUE(Populate(loaded, folder / "list.csv", comma));
    EXPECT_EQ(ItemsOf(loaded.GetPartRecord(0), comma), ItemsOf(list.GetPartRecord(0), comma));
}

TEST(PlacementFile, ShortLinesSidesAsNumbersAndAppending) {
    const TempFolder folder;
    // The lines hold 9, 10 and 12 items: the last two of the eleven may be missing, and a twelfth
    // is ignored. The line endings are mixed on purpose, and the side is given as 1, 0 and FALSE.
    WriteFileText(folder / "list.csv",
                  "A,p,c,,1,2,3,4,1\nB,p,c,,1,2,3,4,0,name\r\nC,p,c,,1,2,3,4,FALSE,n,cfg,extra\r\n");
    Records list;
    // Reading appends, so these two stay at indexes 0 and 1 and the file's records start at 2.
    list.AddPartbyDes("X1");
    list.AddPartbyDes("X2");
    ASSERT_TRUE(Populate(list, folder / "list.csv"));
    ASSERT_EQ(list.Count(), 5);
    EXPECT_TRUE(list.GetPartRecord(2).Top);
    EXPECT_FALSE(list.GetPartRecord(3).Top);
    EXPECT_EQ(list.GetPartRecord(2).PartName, "");
    EXPECT_EQ(list.GetPartRecord(3).PartName, "name");
    EXPECT_EQ(list.GetPartRecord(3).PartConfig, "");
    EXPECT_EQ(list.GetPartRecord(4).PartConfig, "cfg");
}

TEST(PlacementFile, ABadLineIsNamedAndAddsNothing) {
    const TempFolder folder;
    // The first record spans lines 1 and 2, so the bad one starts on line 4.
    const std::string good = "A,\"two\r\nlines\",c,,1,2,3,4,True\r\nB,p,c,,1,2,3,4,True\r\n";
    // `says` is a part of the expected message. The zero byte is added as a std::string because a
    // literal would end at it, and one literal is split before its "1" because the digit would
    // otherwise be read as part of the hex escape.
    const struct {
        std::string line;
        std::string_view says;
    } badLines[] = {
        {"C,p,c,,1,2,3,4\r\n", "8 items where at least 9"},
        {"C,p,c,,1,x,3,4,True\r\n", "the y \"x\" is not a number"},
        {"C,p,c,,1,2,3,4,Yes\r\n", "\"Yes\" is not a side"},
        {"C,p,c,,1,2,-1e308,4,True\r\n", "the rotation -1E308 is not a number from -1E20 to 1E20"},
        {"C,p,c,,1,2,3,1e21,True\r\n", "the height 1E21"},
        {"\xFF\xFE\xC3,p,c,,1,2,3,4,True\r\n", "the designator \"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\" is not UTF-8"},
        {"R" + std::string(1, '\0') + "1,p,c,,1,2,3,4,True\r\n", "the designator holds the control character 0x00"},
        {"C,p,\"c\x7F\",,1,2,3,4,True\r\n", "the comment holds the control character 0x7F"},
        {"C,\"p\"q,c,,1,2,3,4,True\r\n", "\"q\" follows the closing double quote"},
        {"C,\"p\" \tq,c,,1,2,3,4,True\r\n", "\"q\" follows the closing double quote"},
        {"C;p;c;;1;2;3;4;True\r\n",
         "1 item where at least 9 are needed: items are separated by commas, and this line holds semicolons"},
        {"C\tp\tc\t\t1\t2\t3\t4\tTrue\r\n",
         "1 item where at least 9 are needed: items are separated by commas, and this line holds tabs"},
        // Designators that look like R1 and are not.
        {"R1\xC2\xA0,p,c,,1,2,3,4,True\r\n", "the designator holds U+00A0, a space other than the blank, after \"R1\""},
        {"R\xE2\x80\x8B"
         "1,p,c,,1,2,3,4,True\r\n",
         "the designator holds U+200B, an invisible format character, after \"R\""},
        {" \xEF\xBB\xBFR1,p,c,,1,2,3,4,True\r\n",
         "the designator holds U+FEFF, an invisible format character, at its start"},
        {"\"R1\xE3\x80\x80\",p,c,,1,2,3,4,True\r\n", "the designator holds U+3000, a space other than the blank"},
        {"R1\xF3\xA0\x80\x81,p,c,,1,2,3,4,True\r\n", "the designator holds U+E0001, an invisible format character"},
    };
    for (const auto& [bad, says] : badLines) {
        // Good lines surround the bad one, so the test also shows that records read before the
        // fault are not kept.
        WriteFileText(folder / "list.csv", good + bad + good);
        Records list;
        list.AddPartbyDes("X1");
        TStringList status;
        try {
            PopulateFromCsvFile(list, folder / "list.csv", status);
            // Reached only if the bad line was accepted.
            ADD_FAILURE() << bad;
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(), HasSubstr("line 4: ")) << bad;
            EXPECT_THAT(error.what(), HasSubstr(says)) << bad;
            // The message quotes from the line, so bytes that are not UTF-8 must be replaced
            // first: FF FE C3 appears as three U+FFFD characters.
            EXPECT_TRUE(IsValidUtf8(error.what())) << bad;
        }
        // Only X1, which was there before, may remain.
        EXPECT_EQ(list.Count(), 1) << bad;
        EXPECT_THAT(status, testing::IsEmpty());
    }
    // A quote that never closes takes the rest of the file, so it is the last line here.
    WriteFileText(folder / "list.csv", good + "C,p,\"c,,1,2,3,4,True\r\n");
    Records list;
    EXPECT_THAT(
        [&] { Populate(list, folder / "list.csv"); },
        testing::ThrowsMessage<FileError>(HasSubstr("line 4: a double quote opens an item and is never closed")));
    EXPECT_THROW(Populate(list, folder / "missing.csv"), FileError);
    // Neither the unclosed quote nor the missing file may leave a record behind.
    EXPECT_EQ(list.Count(), 0);
}

TEST(PlacementFile, WhatCouldNotBeReadBackIsRefusedBeforeTheFileIsTouched) {
    const TempFolder folder;
    // Known content that must still be there after each refused save.
    WriteFileText(folder / "list.csv", "old");
    // Each one spoils a single field: a height that is not finite, numbers beyond 1E20 in size, a
    // zero byte, and the first byte of a two-byte UTF-8 character without its second.
    const std::function<void(Record&)> faults[] = {
        [](Record& record) { record.Height = std::numeric_limits<double>::quiet_NaN(); },
        [](Record& record) { record.Height = std::numeric_limits<double>::infinity(); },
        [](Record& record) { record.Rotation = -1e308; },
        [](Record& record) { record.X = 2e20; },
        [](Record& record) { record.Comment = "R" + std::string(1, '\0') + "1"; },
        [](Record& record) { record.PartConfig = "\xC3"; },
    };
    for (const auto& fault : faults) {
        Records list = HardRecords();
        // Two valid records come before the faulty one, so a writer that checked record by record
        // while writing would already have replaced "old".
        fault(list.GetPartRecord(2));
        try {
            SavePlaceListToCsvFile(list, folder / "list.csv");
            ADD_FAILURE();
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr("#U3 cannot be written"));
        }
        EXPECT_EQ(ReadFileText(folder / "list.csv"), "old");
    }
    Records invisible = HardRecords();
    // A no-break space after R1 looks like a plain R1 on the screen. The reader rejects such a
    // designator, so the writer has to refuse it too.
    invisible.GetPartRecord(0).Des = "R1\xC2\xA0";
    EXPECT_THROW(SavePlaceListToCsvFile(invisible, folder / "list.csv"), std::invalid_argument);
    EXPECT_EQ(ReadFileText(folder / "list.csv"), "old");
    // An empty list is not a fault: it is saved, and the file ends up empty.
    SavePlaceListToCsvFile(Records(), folder / "list.csv");
    EXPECT_EQ(ReadFileText(folder / "list.csv"), "");
}

/// Lines as Python's csv.writer and spreadsheets write them: quotes only where needed, so blanks stand unquoted.
TEST(PlacementFile, StandardCsvIsReadAsPythonReadsIt) {
    const TempFolder folder;
    const std::string path = folder / "list.csv";
    // Includes empty lines ended both ways, a line of only nine items, an item that spans two
    // lines, and a double quote inside an unquoted item, where it is an ordinary character.
    WriteFileText(path,
                  "R1,0603,10 k,C:\\Parts\\r.prt,805,1030,90,100000,True,r,Default\r\n"
                  "\r\n"
                  "J1,Header 1x2,a lead,trail b,1600000,6500000,-90,0,False\r\n"
                  "C1,\"0805, \"\"big\"\"\",\"two\nlines\",x\"y,1E-6,-2.5,370,1E20,true,,\n"
                  "\n");
    const TStringList expected[] = {
        {"R1", "0603", "10 k", "C:\\Parts\\r.prt", "805", "1030", "90", "100000", "True", "r", "Default"},
        {"J1", "Header 1x2", "a lead", "trail b", "1600000", "6500000", "-90", "0", "False"},
        {"C1", "0805, \"big\"", "two\nlines", "x\"y", "1E-6", "-2.5", "370", "1E20", "true", "", ""},
    };
    // The script prints an empty row for an empty line, while the reader makes no record of one,
    // so those rows are dropped before the two are matched by index.
    TStringList python;
    for (const std::string& row : PythonCsvItems(path)) {
        if (!row.empty()) {  // Python gives an empty line no items.
            python.Add(row);
        }
    }
    Records list;
    ASSERT_TRUE(Populate(list, path));
    ASSERT_EQ(list.Count(), 3);
    ASSERT_EQ(python.Count(), 3);
    for (int i = 0; i < list.Count(); ++i) {
        EXPECT_EQ(python[i], Hexed(expected[i])) << i;
        const Record& record = list.GetPartRecord(i);
        const TStringList& items = expected[i];
        // ItemsOf would not do here: it gives eleven items and writes the side as "True", while
        // the expected rows hold the items as typed, one with nine items and one with "true".
        EXPECT_THAT((TStringList{record.Des, record.PackageName, record.Comment, record.ActualPart}),
                    ElementsAre(items[0], items[1], items[2], items[3]))
            << i;
        EXPECT_THAT((std::vector{record.X, record.Y, record.Rotation, record.Height}),
                    ElementsAre(StrToFloat(items[4]), StrToFloat(items[5]), StrToFloat(items[6]), StrToFloat(items[7])))
            << i;
        EXPECT_EQ(record.Top, SameText(items[8], "True")) << i;
        // The row for J1 ends with the side at index 8 and so has no item to compare with.
        EXPECT_EQ(record.PartName, items.Count() > 9 ? items[9] : "") << i;
    }
}

/// Lists as people type them: blanks and tabs around items are not part of them, a quoted item may stand between
/// blanks, blanks within an item stay, and a line of blanks is an empty line. Each reads as the same list typed
/// without those blanks, and as Python's csv module reads it with the blanks after a comma skipped and items stripped.
TEST(PlacementFile, BlanksAroundItemsAreNotPartOfThem) {
    // `plain` is the same list without the extra blanks, quoting items only where a blank belongs
    // to them. The last case also ends in a line of blanks without a line break.
    const struct {
        std::string_view name;
        std::string typed;
        std::string plain;
    } cases[] = {
        {"blanks after commas", "R1, 0805, , 0805, 13000000, 8600000, 90, 100000, True, 0805, Default\r\n",
         "R1,0805,,0805,13000000,8600000,90,100000,True,0805,Default\r\n"},
        {"tabs", "\tR1\t,\t0805,\t\t,0805 \t, -13000000\t,8600000,90 ,100000,True\t,0805,Default\t\r\n",
         "R1,0805,,0805,-13000000,8600000,90,100000,True,0805,Default\r\n"},
        {"quoted after a blank",
         "J1,  \"Header 1x2\" , \"a, \"\"b\"\"\",Header_1x2,1600000,6500000,-90,0, False, \"\" ,x\n",
         "J1,\"Header 1x2\",\"a, \"\"b\"\"\",Header_1x2,1600000,6500000,-90,0,False,,x\n"},
        {"blanks inside", "R2 , 10 k , 1 %  2,C:\\Parts\\r 1.prt,0.5,0,0,0,True,r  2 ,Default\r\n",
         "R2,\"10 k\",\"1 %  2\",\"C:\\Parts\\r 1.prt\",0.5,0,0,0,True,\"r  2\",Default\r\n"},
        {"lines of blanks", "   \r\nR3,0603,,,1,2,3,4,False,,\r\n \t \r\n\t\nC1,0603,,,1,2,3,4,True,,\r\n  ",
         "R3,0603,,,1,2,3,4,False,,\r\nC1,0603,,,1,2,3,4,True,,\r\n"},
    };
    const TempFolder folder;
    for (const auto& row : cases) {
        WriteFileText(folder / "typed.csv", row.typed);
        WriteFileText(folder / "plain.csv", row.plain);
        Records typed;
        Records plain;
        ASSERT_TRUE(Populate(typed, folder / "typed.csv")) << row.name;
        ASSERT_TRUE(Populate(plain, folder / "plain.csv")) << row.name;
        // Read in the typed mode, since Python's default reading keeps the blanks around items.
        const TStringList python = PythonCsvItems(folder / "typed.csv", /*typed=*/true);
        ASSERT_EQ(typed.Count(), plain.Count()) << row.name;
        ASSERT_EQ(python.Count(), typed.Count()) << row.name;
        for (int i = 0; i < typed.Count(); ++i) {
            EXPECT_EQ(ItemsOf(typed.GetPartRecord(i)), ItemsOf(plain.GetPartRecord(i))) << row.name << i;
            // Works only while the cases have eleven items per line and write numbers and sides
            // the way ItemsOf does, such as 0.5 and True. A typed 0.50 would fail here although it
            // is read correctly.
            EXPECT_EQ(Hexed(ItemsOf(typed.GetPartRecord(i))), python[i]) << row.name << i;
        }
    }
}

TEST(PlacementFile, ARepeatedDesignatorKeepsTheFirstLineAndSaysSo) {
    const TempFolder folder;
    const std::string path = folder / "list.csv";
    // The two R1 lines differ in every other item, so the checks below show which of them was
    // kept.
    WriteFileText(path, "R1,0603,,,1,2,3,4,True\r\nC1,0805,,,5,6,7,8,True\r\nR1,0805,,,9,9,9,9,False\r\n");
    Records list;
    TStringList status;
    // A repeat is not an error: the call still returns true, and the dropped line is named in
    // `status` together with the line that holds the designator already.
    EXPECT_TRUE(PopulateFromCsvFile(list, path, status));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetPartRecord(0).PackageName, "0603");
    EXPECT_EQ(list.GetPartRecord(0).X, 1);
    EXPECT_THAT(status, ElementsAre(path + ", line 3: the designator \"R1\" is on line 1 already, which is taken"));
}

}  // namespace
}  // namespace quorvel::test
