#include "placement/file/placement_file.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "base/files.h"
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
    list.Add(Placed({"R1", "0603", "10k 1%", "C:\\Parts\\r.prt", "r", "Default"}, 1000, 2000.5, 90, 100000, true));
    list.Add(Placed({"C,2", "say \"hi\"", "", "", "", ""}, -1500.25, 1E-6, -90, 1E20, false));
    list.Add(
        Placed({"#U3", "two\nlines", "crlf\r\ninside", "\xC2\xB5\xCE\xA9 Mikro", "\"", ","}, 0, -0.0, 370, 0, true));
    list.Add(Placed({"", " lead", "trail ", "\ttab", "a\"\"b", "\"\""}, 1E-300, 123456789012345, 0.1, 7, false));
    return list;
}

/// Each record of the file as Python's csv module reads it: its items in hex, separated by blanks.
TStringList PythonCsvItems(const std::string& path) {
    const ProgramRun run = RunProgram({"python3", "-c",
                                       "import csv, sys\n"
                                       "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                       "    for row in csv.reader(f):\n"
                                       "        print(' '.join('=' + i.encode().hex() for i in row))\n",
                                       path});
    EXPECT_EQ(run.status, 0) << run;
    return TextToLines(run.out);
}

std::string Hexed(const TStringList& items) {
    std::string line;
    for (const std::string& item : items) {
        line += (line.empty() ? "=" : " =");
        for (const unsigned char c : item) {
            line += fmt::format("{:02x}", c);
        }
    }
    return line;
}

TEST(PlacementFile, WritesThePartsOwnLine) {
    const Records list = HardRecords();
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
    EXPECT_TRUE(bytes.ends_with("\"\"\"\"\"\"\r\n"));
    EXPECT_THAT(bytes, HasSubstr("True,r,Default\r\n\"C,2\""));

    TPartPlacementObjectList loaded;
    ASSERT_TRUE(PopulateFromCsvFile(loaded, path));
    ASSERT_EQ(loaded.Count(), list.Count());
    const TStringList python = PythonCsvItems(path);
    ASSERT_EQ(python.Count(), list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        const Record& record = loaded.GetPartRecord(i);
        EXPECT_EQ(ItemsOf(record), ItemsOf(list.GetPartRecord(i))) << i;
        EXPECT_EQ(python[i], Hexed(ItemsOf(list.GetPartRecord(i)))) << i;
        EXPECT_EQ(record.Footprint, "");
        EXPECT_TRUE(record.IsElectrical);
        EXPECT_EQ(loaded.GetPartRecord(i).fComp, nullptr);  // The list's own kind of record.
    }
    EXPECT_EQ(loaded.GetPartRecord(2).Rotation, 370);
    EXPECT_EQ(loaded.GetPartRecord(1).Rotation, -90);
}

TEST(PlacementFile, ByteOrderMarksReadTheSame) {
    const TempFolder folder;
    const std::string plain = "R1,0603,\"a \xC2\xB5\",,1,2,3,4,true\r\n";
    std::u16string wide;
    for (const char32_t c : std::u32string(U"R1,0603,\"a \u00B5\",,1,2,3,4,true\r\n")) {
        wide += static_cast<char16_t>(c);
    }
    std::string littleEndian = "\xFF\xFE";
    std::string bigEndian = "\xFE\xFF";
    for (const char16_t c : wide) {
        littleEndian += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
        bigEndian += {static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)};
    }
    for (const std::string& content : {plain, "\xEF\xBB\xBF" + plain, littleEndian, bigEndian}) {
        WriteFileText(folder / "list.csv", content);
        Records list;
        ASSERT_TRUE(PopulateFromCsvFile(list, folder / "list.csv"));
        ASSERT_EQ(list.Count(), 1);
        EXPECT_THAT(ItemsOf(list.GetPartRecord(0)),
                    ElementsAre("R1", "0603", "a \xC2\xB5", "", "1", "2", "3", "4", "True", "", ""));
    }
}

TEST(PlacementFile, ADecimalCommaIsQuotedAndReadBack) {
    const TempFolder folder;
    const TFormatSettings comma{.DecimalSeparator = ','};
    Records list;
    list.Add(Placed({"R1", "0603", "", "", "", ""}, 1.5, -2.25, 90, 1E-6, true));
    SavePlaceListToCsvFile(list, folder / "list.csv", comma);
    EXPECT_EQ(ReadFileText(folder / "list.csv"), "R1,0603,,,\"1,5\",\"-2,25\",90,1E-6,True,,\r\n");
    Records loaded;
    ASSERT_TRUE(PopulateFromCsvFile(loaded, folder / "list.csv", comma));
    EXPECT_EQ(ItemsOf(loaded.GetPartRecord(0), comma), ItemsOf(list.GetPartRecord(0), comma));
}

TEST(PlacementFile, ShortLinesSidesAsNumbersAndAppending) {
    const TempFolder folder;
    WriteFileText(folder / "list.csv",
                  "A,p,c,,1,2,3,4,1\nB,p,c,,1,2,3,4,0,name\r\nC,p,c,,1,2,3,4,FALSE,n,cfg,extra\r\n");
    Records list;
    list.AddPartbyDes("X1");
    list.AddPartbyDes("X2");
    ASSERT_TRUE(PopulateFromCsvFile(list, folder / "list.csv"));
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
    const std::string badLines[] = {
        "C,p,c,,1,2,3,4\r\n",       // Eight items.
        "\r\n",                     // None.
        "C,p,c,,1,x,3,4,True\r\n",  // No number.
        "C,p,c,,1,2,3,4,Yes\r\n",   // No side.
    };
    for (const std::string& bad : badLines) {
        WriteFileText(folder / "list.csv", good + bad + good);
        Records list;
        list.AddPartbyDes("X1");
        try {
            PopulateFromCsvFile(list, folder / "list.csv");
            ADD_FAILURE() << bad;
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(), HasSubstr("line 4")) << bad;
        }
        EXPECT_EQ(list.Count(), 1) << bad;
    }
    Records list;
    EXPECT_THROW(PopulateFromCsvFile(list, folder / "missing.csv"), FileError);
}

TEST(PlacementFile, ANumberThatIsNotFiniteIsRefusedBeforeTheFileIsTouched) {
    const TempFolder folder;
    WriteFileText(folder / "list.csv", "old");
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        Records list = HardRecords();
        list.GetPartRecord(2).Height = bad;
        try {
            SavePlaceListToCsvFile(list, folder / "list.csv");
            ADD_FAILURE();
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr("#U3"));
        }
        EXPECT_EQ(ReadFileText(folder / "list.csv"), "old");
    }
    SavePlaceListToCsvFile(Records(), folder / "list.csv");
    EXPECT_EQ(ReadFileText(folder / "list.csv"), "");
}

}  // namespace
}  // namespace quorvel::test
