/*
 * Checks the code that groups placement records: shared designator lists, sub-assemblies, part
 * files, and the text and tree displays. Each test builds a small record list, runs the grouping
 * functions on it and reads the results back from the records or from the list's own fields.
 * Several functions change the list they are given, so later steps in a test rely on the state
 * left by earlier ones. Some are run twice to show that a repeat gives the same result.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <random>

#include "base/files.h"
#include "base/text/text.h"
#include "placement/board_placement.h"
#include "placement/groups/designator_lists.h"
#include "placement/groups/list_displays.h"
#include "placement/groups/part_files.h"
#include "placement/groups/sub_assemblies.h"
#include "tests/support/files.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Record = TIdfPartPlacementObject;
using Records = TIdfPartPlacementObjectList;

// Only the designator is set, and a record's index is its place in the argument, which the tests
// rely on when they fill in further fields.
Records WithDesignators(std::initializer_list<const char*> designators) {
    Records list;
    for (const char* des : designators) {
        list.AddPartbyDes(des);
    }
    return list;
}

TEST(DesignatorLists, EachKeyIgnoringCaseSharesOneListOfAllItsDesignators) {
    // A fixed seed gives the same records on every run. With 300 records and six texts, each text
    // turns up about 50 times.
    std::mt19937 random(108);
    const char* comments[] = {"10k", "10K", "1k", "", "1K", "100n"};
    Records list;
    for (int i = 0; i < 300; ++i) {
        Record& record = list.GetPartRecord(list.AddPartbyDes(fmt::format("R{}", i)));
        record.Comment = comments[random() % 6];
        record.Footprint = comments[random() % 6];
    }
    // The second round would show each designator twice if the lists were added to instead of
    // being rebuilt.
    for (int run = 0; run < 2; ++run) {
        PopulateDesListsByComment(list);
        PopulateDesListsByFootprint(list);
        for (const auto field : {&Record::Comment, &Record::Footprint}) {
            std::map<std::string, TStringList> expected;
            for (const Record& record : list) {
                // Filled in record order, so the comparison below also checks the order of the
                // designators within a list.
                expected[UpperCase(record.*field)].Add(record.Des);
            }
            for (const Record& record : list) {
                const SharedLines& lines =
                    field == &Record::Comment ? record.DesListByComment : record.DesListByFootprint;
                // A record with an empty key must have an empty list, although the map has
                // gathered designators under the empty key too.
                EXPECT_EQ(lines.Lines(), (record.*field).empty() ? TStringList() : expected[UpperCase(record.*field)])
                    << record.Des;
            }
        }
    }
    // One list, not a copy for each record.
    std::vector<const TStringList*> lists10k;
    for (const Record& record : list) {
        if (SameText(record.Comment, "10k")) {
            lists10k.push_back(&record.DesListByComment.Lines());
        }
    }
    // An assertion, since front() below needs an element. About a third of the records are
    // expected here, as "10k" and "10K" are two of the six texts.
    ASSERT_GT(lists10k.size(), 20u);
    // These are addresses, so the count matches only if each of these records refers to the same
    // list object.
    EXPECT_EQ(std::ranges::count(lists10k, lists10k.front()), std::ssize(lists10k));
}

TEST(SubAssemblies, RunsOfALetterUpToTheLimit) {
    // R1 and r2 form one run because case is ignored. C3 does not join C1 and C2, since only
    // neighbours are grouped, and the empty designator gets a group with no letter.
    Records list = WithDesignators({"C1", "C2", "R1", "r2", "C3", ""});
    AssignObjectsToSubAssemblies(list);
    AssignObjectsToSubAssemblies(list);  // A second run gives the same names.
    EXPECT_THAT(list.fSubAssemblyNameList, ElementsAre("C_SubAssy_1", "R_SubAssy_2", "C_SubAssy_3", "_SubAssy_4"));
    list.GetPartRecord(0).ActualPart = "c.prt";
    list.GetPartRecord(4).ActualPart = "c3.prt";
    // Each name is followed by one line for each of its records, blank where the record has no
    // part: R_SubAssy_2 has two blanks, for R1 and r2.
    EXPECT_THAT(SubAssemblyPartLines(list), ElementsAre("C_SubAssy_1", "c.prt", "", "R_SubAssy_2", "", "",
                                                        "C_SubAssy_3", "c3.prt", "_SubAssy_4", ""));
    // Sub-assemblies are numbered from 1 but records from 0, so number 2 holds records 2 and 3.
    GetPartsForSubAssy(list, 2);
    EXPECT_THAT(list.fSubAssemblyPartIndexList, ElementsAre(2, 3));

    Records limited = WithDesignators({"C1", "C2", "C3"});
    // C1 and C2 fill the first sub-assembly, so C3 opens a second one although its letter is the
    // same.
    limited.fPartsPerSubAssembly = 2;
    AssignObjectsToSubAssemblies(limited);
    EXPECT_THAT(limited.fSubAssemblyNameList, ElementsAre("C_SubAssy_1", "C_SubAssy_2"));
    EXPECT_EQ(limited.GetPartRecord(2).SubAssyIndex, 2);
}

TEST(PartFiles, DuplicateNamesAreFoundInAnyCase) {
    Records list = WithDesignators({"R1", "R2", "R3"});
    list.GetPartRecord(0).ActualPart = "/p/a.prt";
    list.GetPartRecord(1).ActualPart = "/q/B.prt";
    list.GetPartRecord(2).ActualPart = "/q/c.prt";
    // b's only entry is not the last one, and A's later entries differ in case; c has one entry, the last.
    const TStringList all = {"b.prt=/1/b.prt", "A.PRT=/1/a.prt", "a.prt=/2/a.prt",
                             "x=/x",           "a.Prt=/3/a.prt", "c.prt=/1/c.prt"};
    Records multiple;
    EXPECT_TRUE(CheckForMultiplePartNames(list, all, multiple));
    std::vector<std::string> found;
    for (const Record& record : multiple) {
        found.push_back(record.PackageName + " " + record.ActualPart);
    }
    // The later entries come first, in their own order, and the first entry's path comes last. The
    // package name takes the spelling of the first matching entry, A.PRT, not that of the record's
    // own file.
    EXPECT_THAT(found, ElementsAre("A.PRT /2/a.prt", "A.PRT /3/a.prt", "A.PRT /1/a.prt"));
    Records none;
    EXPECT_FALSE(CheckForMultiplePartNames(list, {"c.prt=/1", "b.prt=/2"}, none));
}

TEST(PartFiles, MissingPartsSearchesAndCopies) {
    const TempFolder folder;
    ForceDirectories(folder / "lib");
    ForceDirectories(folder / "out");
    WriteFileText(folder / "lib/r.prt", "r");
    WriteFileText(folder / "lib/u.asm", "u");
    // Its text differs from that of lib/r.prt, so reading it after the copy tells whether it was
    // overwritten.
    WriteFileText(folder / "out/R1.prt", "kept");
    Records list = WithDesignators({"R1", "U1", "X1", "../evil"});
    list.GetPartRecord(0).ActualPart = folder / "lib/r.prt";
    list.GetPartRecord(1).ActualPart = folder / "lib/u.asm";
    list.GetPartRecord(3).ActualPart = folder / "lib/r.prt";
    TStringList removed;
    EXPECT_TRUE(RemoveObjectsWithNoActualPart(list, removed));
    EXPECT_THAT(removed, ElementsAre(""));  // X1's empty part.
    // X1 is gone, so the last record has moved from index 3 to index 2, and the steps below use
    // the new indexes.
    ASSERT_EQ(list.Count(), 3);

    list.GetPartRecord(0).PartName = "r";
    list.GetPartRecord(1).PartName = "u";
    list.GetPartRecord(1).PartExt = ".asm";
    list.GetPartRecord(1).PartFolder = folder / "lib";
    const TStringList folders = {folder / "lib"};
    // Record 0 has no folder or extension of its own, so both must come from the arguments. The
    // folder is returned with a closing separator that the argument lacks.
    const auto found = PartExistsCheck(list, 0, folders, ".prt", ".asm", false, true);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->folder, folder / "lib/");
    EXPECT_EQ(found->extension, ".prt");
    // The folder holds u.asm but no u.prt, so .prt cannot be the answer.
    EXPECT_EQ(PartExistsCheckAlt(list, 1, folders, ".prt", ".asm", false)->extension, ".asm");
    // With no folders to search, the record's own PartFolder is the only source of the answer.
    EXPECT_EQ(PartExistsCheck(list, 1, {}, ".prt", ".asm", true, false)->folder, folder / "lib/");
    EXPECT_FALSE(PartExistsCheck(list, 0, {}, ".prt", ".asm", true, false));  // No extension of its own.

    std::string log;
    // Each file is named after its designator and keeps the extension of its source, so u.asm
    // becomes U1.asm. A separator in a designator becomes an underscore, which keeps the result a
    // plain file name in the target folder.
    EXPECT_TRUE(CopyPartsAndReNameWithDes(list, folder / "out", log));
    EXPECT_EQ(ReadFileText(folder / "out/R1.prt"), "kept");  // A file already there is used.
    EXPECT_EQ(list.GetPartRecord(0).ActualPart, folder / "out/R1.prt");
    EXPECT_EQ(list.GetPartRecord(1).ActualPart, folder / "out/U1.asm");
    EXPECT_EQ(list.GetPartRecord(2).ActualPart, folder / "out/.._evil.prt");  // Never beside the folder.
    // A target folder that does not exist makes the call return false, and even then nothing is
    // logged.
    EXPECT_FALSE(CopyPartsAndReNameWithDes(list, folder / "missing", log));
    EXPECT_TRUE(log.empty());
}

TEST(ListDisplays, TextAndTree) {
    Records list;
    list.Add(Record("R2", "0603", "", {}, 0, true));
    list.Add(Record("C1", "0805", "", {}, 0, true));
    list.Add(Record("R1", "0603", "", {}, 0, true));
    list.GetPartRecord(1).OutlineList = RectangleOf({0, 0, 1, 1});
    list.GetPartRecord(1).Bodies.Add(RectangleOf({0, 0, 1, 1}));
    list.GetPartRecord(1).Bodies.First().fListName = "Body1";
    list.GetPartRecord(0).Footprint = "0603";
    list.GetPartRecord(2).Footprint = "0603";
    TStringList lines;
    // An empty list adds no line at all, not even a heading.
    ShowList(Records(), true, lines);
    EXPECT_THAT(lines, IsEmpty());
    list.fSubAssemblyNameList = {"R_SubAssy_1"};
    ShowList(list, false, lines);
    EXPECT_EQ(lines.Count(), 5);
    EXPECT_EQ(lines.Last(), "R_SubAssy_1");

    TreeNode first{"root", {}};
    PopulateTreeView(list, first);
    // Parts are grouped by footprint. Within 0603, R2 stays ahead of R1 as in the list, so the
    // designators are not sorted.
    const TreeNode expectedParts{"Parts", {{"0603", {{"R2", {}}, {"R1", {}}}}, {"0805", {{"C1", {}}}}}};
    ASSERT_EQ(first.children.size(), 2u);
    EXPECT_EQ(first.children[1], expectedParts);
    // In the first tree the components still follow the original order R2, C1, R1, which puts C1
    // at index 1.
    const TreeNode& c1 = first.children[0].children[1];
    EXPECT_EQ(c1, (TreeNode{"C1", {{"Part Outline", {}}, {"Bodies", {{"Body1", {}}}}}}));
    TreeNode second{"root", {}};
    PopulateTreeView(list, second);
    EXPECT_EQ(second.children[1], expectedParts);  // No designator twice.
    TreeNode third{"root", {}};
    PopulateTreeView(list, third);
    // Compared with the second tree, not the first: the first call regroups the list by footprint,
    // so its component nodes were made in another order.
    EXPECT_EQ(third, second);  // Once sorted, the list stays as it is.
}

}  // namespace
}  // namespace quorvel::test
