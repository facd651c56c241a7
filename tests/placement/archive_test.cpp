/*
 * Checks that the STEP models of a placement list reach a zip archive, a folder or single files
 * byte for byte, and that the index of offsets and rotations reads back. Modelled derives a
 * record's model from its package and its offsets from a seed, so a test can compute again what it
 * expects to find. StepArchiveTest shares one temporary folder, board context, placement list and
 * set of reports among its steps; a test that compares the messages of a second write clears the
 * reports first. Archives are also read by unzip and Python, and the failure tests check that
 * older files survive.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <random>

#include "base/files.h"
#include "base/scope_exit.h"
#include "base/text/fields.h"
#include "base/text/text.h"
#include "placement/archive/step_data.h"
#include "placement/archive/step_export.h"
#include "placement/archive/zip_routines.h"
#include "placement/file/placement_file.h"
#include "placement/record/step_pose.h"
#include "platform/archive/zip_archive.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"
#include "tests/support/files.h"
#include "tests/support/host_run.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAreArray;
using Record = TIdfPartPlacementObject;

/// A model's bytes that name its package: lines that end in LF and in CR LF, and a last one without an end, so that
/// any conversion of line ends shows.
std::string ModelBytes(const std::string& package) {
    return "ISO-10303-21;\n/* " + package + " */\r\nEND-ISO-10303-21;";
}

/// A record of this package with the model of ModelBytes, and offsets and rotations from `seed`.
TPartPlacementObject Modelled(std::string des, std::string package, double seed, bool top = true) {
    // The package is copied here, not moved, because the next line still needs it for the model's
    // bytes.
    TPartPlacementObject record(std::move(des), package, "", {}, 0.0, top);
    record.StepModel = SharedBytes(ModelBytes(package));
    record.HasStepModel = true;
    // Offsets come first, then rotations: seed 5 gives 5, -5 and 0.000005, and 90, 5 and 370
    // degrees. The very small offset tests the digits written, and the last angle is past a full
    // turn.
    AddOffsetData(record, {seed, -seed, 1E-6 * seed}, {90, seed, 370});
    record.HasRotationsOrOffsets = true;
    return record;
}

/// The text before or after the first "=".
std::string KeyOf(const std::string& line) {
    return line.substr(0, line.find('='));
}
// Only the first "=" divides a line. Without one, find gives npos, which wraps to 0 when 1 is
// added, so the whole line comes back, as it does from KeyOf.
std::string ValueOf(const std::string& line) {
    return line.substr(line.find('=') + 1);
}

// The argument reaches the script as sys.argv[1] and is not pasted into its text, so a path needs
// no quoting.
ProgramRun Python(const std::string& script, const std::string& argument) {
    return RunProgram({"python3", "-c", script, argument});
}

/// testzip's verdict, then for each entry its name and its content in hex.
TStringList PythonZipEntries(const std::string& archive) {
    // testzip reads each entry against its checksum and gives None when all agree, so the first
    // line is "None" for a sound archive. Contents are printed in hex because their own line ends
    // would otherwise split the output into more lines.
    const ProgramRun run = Python(
        "import sys, zipfile\n"
        "with zipfile.ZipFile(sys.argv[1]) as z:\n"
        "    print(z.testzip())\n"
        "    for i in z.infolist():\n"
        "        print(i.filename, z.read(i).hex())\n",
        archive);
    // An ASSERT cannot be used in a function that returns a value, so a failed run is noted and
    // the lines are still returned.
    EXPECT_EQ(run.status, 0) << run;
    return TextToLines(run.out);
}

std::string Hex(std::string_view bytes) {
    std::string hex;
    // Taken as unsigned, a byte such as 0xff comes out as "ff", in the same form as Python's
    // hex().
    for (const unsigned char c : bytes) {
        hex += fmt::format("{:02x}", c);
    }
    return hex;
}

class StepArchiveTest : public EditorTest {
protected:
    std::string Archive() const { return out / "Test.EMZ"; }

    const TempFolder out;
    // The board belongs to the base class, which is built before the members here, so it can
    // already be handed to the context.
    BoardContext context{.FBoard = board};
    PlacementState placement;
    Board3DReports reports;
};

TEST(StepIndex, LinesAndTheirReading) {
    TPartPlacementObject record("U1", "SOT-23/5", "", {}, 0.0, true);
    AddOffsetData(record, {0, 0, 5}, {90, 0, 0});
    // A line is the key, the side, three offsets, three rotations and the source's name. The slash
    // of the package becomes an underscore in the key.
    EXPECT_EQ(GetStepData(record, "OPENCASCADE"), "SOT-23_5=TOP,0,0,5,90,0,0,OPENCASCADE");

    Record read;
    EXPECT_TRUE(LoadStepRotationAndOffsetData(read, "BOTTOM,1,2,3,0,0,180,EWDRAW"));
    EXPECT_EQ(std::tie(read.XOffset, read.YOffset, read.ZOffset, read.ZRot), std::make_tuple(1.0, 2.0, 3.0, 180.0));
    EXPECT_EQ(read.StepModelSource, ssEWDRAW);
    EXPECT_TRUE(read.HasRotationsOrOffsets);
    // Reading into the same record again replaces what the line before had set: six zeros turn the
    // flag off. A source name that is not known does not fail the read but gives ssUNKNOWN.
    EXPECT_TRUE(LoadStepRotationAndOffsetData(read, "TOP,0,0,0,0,0,0,vudedo"));
    EXPECT_EQ(read.StepModelSource, ssUNKNOWN);
    EXPECT_FALSE(read.HasRotationsOrOffsets);
    // Case does not matter in a source's name; the index itself writes it in capitals.
    EXPECT_EQ(StepModelSourceFromText("OpenCascade"), ssOPENCASCADE);

    Record kept;
    EXPECT_FALSE(LoadStepRotationAndOffsetData(kept, "TOP,1,2,3,4,5,6"));
    EXPECT_THROW(LoadStepRotationAndOffsetData(kept, "TOP,1,2,3,x,5,6,EWDRAW"), std::invalid_argument);
    EXPECT_EQ(std::tie(kept.XOffset, kept.YOffset, kept.ZOffset), std::make_tuple(0.0, 0.0, 0.0));
}

TEST(StepIndex, AddingModelDataKeepsTheFileAsItIsAndSetsTheFlag) {
    const TempFolder folder;
    const std::string file = "\xEF\xBB\xBFISO\r\nEND\n\x1F\x8B\x00";  // A mark that text reading would drop.
    WriteFileText(folder / "m.step", file);
    Record record;
    EXPECT_TRUE(AddStepData(record, "TOP,1,0,0,0,0,0,EWDRAW", folder / "m.step"));
    EXPECT_EQ(record.StepModel.Content(), file);
    EXPECT_EQ(record.XOffset, 1.0);
    Record none;
    // A file that is missing and a model without data both give false instead of throwing, even
    // though the index line itself is good.
    EXPECT_FALSE(AddStepData(none, "TOP,1,0,0,0,0,0,EWDRAW", folder / "missing.step"));
    EXPECT_FALSE(AddStepDataExt(none, "TOP,1,0,0,0,0,0,EWDRAW", {}));
    EXPECT_TRUE(AddStepDataExt(none, "TOP,1,0,0,0,0,0,EWDRAW", "ISO\n"));
    EXPECT_TRUE(none.HasStepModel);
    EXPECT_EQ(none.StepModel.Content(), "ISO\n");
}

// Records of one package share one model and one index line, and packages are compared without
// regard to case. Characters that could lead out of a folder or break an index line become
// underscores, and a name already taken by another package gets a number.
TEST(StepIndex, EachPackageHasOneKeyThatNamesNoFolderAndOneModel) {
    TPartPlacementObjectList list;
    list.Add(Modelled("R1", "A/B", 1));
    list.Add(Modelled("R2", "A_B", 2));
    list.Add(Modelled("R3", "a/b", 3));  // The package of R1.
    TPartPlacementObject unread = Modelled("R4", "SOIC8", 4);
    unread.StepModel.Clear();  // Flagged, but the model's text was never read.
    list.Add(unread);
    list.Add(Modelled("R5", "soic8", 5));
    list.Add(Modelled("R6", "x=y\nz", 6));
    for (const char* hostile : {"../x", "C:x", "", "..", "\x01\x7f"}) {
        list.Add(Modelled("H", hostile, 7));
    }
    StepModelEntries entries;
    ASSERT_TRUE(PopulateStepData(list, "Main.PcbDoc", "OPENCASCADE", entries));
    TStringList names;
    for (const StepModelEntry& entry : entries) {
        names.Add(entry.name);
    }
    // "A/B" takes A_B, so the separate package "A_B" becomes A_B_2, and "a/b" adds nothing since
    // it is R1's package. R4 has no text, so the name soic8 comes from R5. Of the last two
    // packages both turn into "__", and the second gets "___2". The index comes last and is named
    // after the board file.
    EXPECT_THAT(names, ElementsAre("A_B.step", "A_B_2.step", "soic8.step", "x_y_z.step", ".._x.step", "C_x.step",
                                   "_.step", "__.step", "___2.step", "Main.PCO"));
    const TStringList index = entries.Last().content.Lines();
    EXPECT_EQ(entries.Last().content.Content(), CrLfText(index));
    // One line for each model, the index itself not counted. The test stops here on a mismatch
    // because the lines below are read by position.
    ASSERT_EQ(index.Count(), names.Count() - 1);
    EXPECT_THAT(index[2], testing::StartsWith("soic8=TOP,5,-5,"));  // From R5, the first with lines.
    EXPECT_EQ(entries[2].content.Content(), ModelBytes("soic8"));
    // The key and the entry's name must agree after all renaming, since the key is what ties an
    // index line to its model.
    for (int i = 0; i < index.Count(); ++i) {
        EXPECT_EQ(KeyOf(index[i]) + ".step", names[i]);
    }
}

TEST_F(StepArchiveTest, TheArchiveHoldsEachModelAndAnIndexThatReadsBack) {
    placement.FPartPlacementList.Add(Modelled("R1", "0603", 1000));
    // A second record of package 0603 with other offsets: the archive must take the model and the
    // index line from R1, the first.
    placement.FPartPlacementList.Add(Modelled("R2", "0603", 2000));
    placement.FPartPlacementList.Add(Modelled("C1", "0805 big", -1500.25, false));
    placement.FPartPlacementList.Add(Modelled("U1", "QFN,32", 7));
    TPartPlacementObject plain("R9", "0402", "", {}, 0.0, true);
    placement.FPartPlacementList.Add(plain);
    ASSERT_TRUE(CreateStepModelZipFile(context, placement, reports, out.Path()));
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
    // Five records give three models: R2 shares its package with R1, and R9 has no model.
    EXPECT_THAT(reports.FStatusReportList, ElementsAre("Step Data Validated", "Step Models added to Step Data : 3"));

    const ProgramRun unzip = RunProgram({"unzip", "-t", Archive()});
    EXPECT_EQ(unzip.status, 0) << unzip;
    // Five lines are expected: the verdict of testzip, three models and the index.
    const TStringList python = PythonZipEntries(Archive());
    ASSERT_EQ(python.Count(), 5);
    EXPECT_EQ(python[0], "None");
    EXPECT_EQ(python[1], "0603.step " + Hex(ModelBytes("0603")));
    EXPECT_EQ(python[2], "0805 big.step " + Hex(ModelBytes("0805 big")));
    EXPECT_EQ(python[3], "QFN,32.step " + Hex(ModelBytes("QFN,32")));
    EXPECT_THAT(python[4], testing::StartsWith("Test.PCO "));
    EXPECT_THAT(python[4], testing::EndsWith(Hex(",OPENCASCADE\r\n")));  // The index keeps its CR LF lines.

    TStringList index;
    ASSERT_TRUE(ExtractZipEntryToStrings(Archive(), "Test.PCO", index));
    ASSERT_EQ(index.Count(), 3);
    // Places in the list of the first record of each package: R1 at 0, C1 at 2 and U1 at 3. R2 at
    // 1 repeats R1's package.
    const int firstOfEach[] = {0, 2, 3};
    for (int i = 0; i < 3; ++i) {
        // The expected values are made afresh from the seed, because the export scales the records
        // in the list and they no longer hold the numbers that were written.
        const Record made = Modelled("", "", std::array{1000.0, -1500.25, 7.0}[i]);
        Record read;
        ASSERT_TRUE(LoadStepRotationAndOffsetData(read, ValueOf(index[i])));
        const double numbers[][2] = {{read.XOffset, made.XOffset}, {read.YOffset, made.YOffset},
                                     {read.ZOffset, made.ZOffset}, {read.XRot, made.XRot},
                                     {read.YRot, made.YRot},       {read.ZRot, made.ZRot}};
        for (const auto& [got, wanted] : numbers) {
            EXPECT_NEAR(got, wanted, std::abs(wanted) * 1E-14) << i;  // Fifteen digits.
        }
        EXPECT_EQ(read.StepModelSource, ssOPENCASCADE);
        // Proves that the index was written with the offsets from before the scaling.
        EXPECT_NE(placement.FPartPlacementList.GetPartRecord(firstOfEach[i]).XOffset, made.XOffset);
    }
    EXPECT_THAT(index[1], testing::StartsWith("0805 big=BOTTOM,"));
    // Scaled to the imperial display unit afterwards.
    EXPECT_DOUBLE_EQ(placement.FPartPlacementList.GetPartRecord(0).XOffset, 1000 * 0.0001);
    // Scaling works on the values as they stand and does not start again from the first ones: 1000
    // became 0.1 in the export, and this call makes 0.000000254 of it. A further call would scale
    // once more.
    board->Edit().displayUnit = TUnit::eMetric;
    ScaleStepModelOffsetDataToCurrentUnits(context, placement);
    EXPECT_DOUBLE_EQ(placement.FPartPlacementList.GetPartRecord(0).XOffset, 1000 * 0.0001 * 2.54e-6);
}

TEST_F(StepArchiveTest, AFailedWriteKeepsTheOlderArchive) {
    placement.FPartPlacementList.Add(Modelled("R1", "0603", 1));
    ASSERT_TRUE(CreateStepModelZipFile(context, placement, reports, out.Path()));
    const Bytes older = ReadFileBytes(Archive());
    placement.FPartPlacementList.Add(Modelled("R2", "0805", 2));

    // An extra entry whose content cannot be produced makes the write fail although the models
    // themselves are good.
    const auto failing = [](ZipWriter& kit) {
        kit.AddProduced("late.step", []() -> std::string { throw std::runtime_error("the disk is full"); });
    };
    reports = {};
    EXPECT_FALSE(CreateStepModelZipFile(context, placement, reports, out.Path(), failing));
    EXPECT_THAT(reports.FErrorReportList,
                ElementsAre(AllOf(StartsWith("Error zipping step models : "), HasSubstr(Archive()))));
    // A status line that reports success must not appear for an archive that was not written.
    EXPECT_THAT(reports.FStatusReportList, Not(testing::Contains("Step Data Validated")));
    EXPECT_EQ(ReadFileBytes(Archive()), older);
    EXPECT_EQ(fs::directory_iterator(out.Path())->path().filename(), "Test.EMZ");  // No temporary file is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(out.Path()), fs::directory_iterator()), 1);

    // A folder in the archive's place cannot be replaced, and stays.
    fs::remove(Archive());
    // The inner folder keeps the outer one from being empty, as an empty folder could simply be
    // removed and the archive written in its place.
    fs::create_directories(Archive() + "/inside");
    reports = {};
    EXPECT_FALSE(CreateStepModelZipFile(context, placement, reports, out.Path()));
    // Two messages are expected in this order: first the delete that failed, then the write that
    // failed because of it.
    EXPECT_THAT(reports.FErrorReportList,
                ElementsAre(AllOf(StartsWith("Failed to delete existing Step Data : " + Archive() + " | "),
                                  HasSubstr("Is a directory")),
                            StartsWith("Error zipping step models : ")));
    EXPECT_TRUE(DirectoryExists(Archive() + "/inside"));
}

// The message depends on what is already there: without an archive it says that none was written,
// and with one it says that the older was left as it was. Both cases return false.
TEST_F(StepArchiveTest, AListWithoutModelsSaysSoAndLeavesTheOlderArchive) {
    placement.FPartPlacementList.Add(TPartPlacementObject("R9", "0402", "", {}, 0.0, true));
    EXPECT_FALSE(CreateStepModelZipFile(context, placement, reports, out.Path()));
    EXPECT_THAT(reports.FErrorReportList,
                ElementsAre("No STEP model was found in the placement list: no archive was written to " + Archive()));
    EXPECT_FALSE(fs::exists(Archive()));

    WriteFileText(Archive(), "an older archive");
    reports = {};
    EXPECT_FALSE(CreateStepModelZipFile(context, placement, reports, out.Path()));
    EXPECT_THAT(reports.FErrorReportList, ElementsAre("No STEP model was found in the placement list: the older "
                                                      "archive " +
                                                      Archive() + " was left as it was"));
    EXPECT_EQ(ReadFileText(Archive()), "an older archive");
}

TEST_F(StepArchiveTest, AnArchiveInThePlaceOfALinkReplacesTheLinkAndOnlyRegularFilesAreRead) {
    placement.FPartPlacementList.Add(Modelled("R1", "0603", 1));
    const std::string elsewhere = out / "elsewhere.txt";
    WriteFileText(elsewhere, "not an archive");
    fs::create_symlink(elsewhere, Archive());
    ASSERT_TRUE(CreateStepModelZipFile(context, placement, reports, out.Path()));
    // Writing through the link would have changed this file; the link itself has to give way.
    EXPECT_EQ(ReadFileText(elsewhere), "not an archive");
    EXPECT_FALSE(fs::is_symlink(Archive()));
    EXPECT_EQ(PythonZipEntries(Archive()).Count(), 3);  // The check, the model and the index.

    // Opening a pipe to read waits until someone writes to it, and /dev/zero never comes to an
    // end, so a reader that did not look at the kind of file first would hang.
    const std::string pipe = out / "pipe.EMZ";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {pipe, std::string("/dev/zero")}) {
        EXPECT_EQ(CountZipEntriesWithExt(path, ".step"), -1) << path;  // Refused at once, not waited on or read.
        // A plain try is used so that the message can be checked too; ADD_FAILURE catches the case
        // where nothing is thrown.
        try {
            ZipEntryNames(path);
            ADD_FAILURE() << path << " was read";
        } catch (const ZipError& error) {
            EXPECT_THAT(error.what(), HasSubstr("it is not a regular file")) << path;
        }
    }
}

TEST_F(StepArchiveTest, AFolderThatCannotBeMadeIsShownAndNothingIsWritten) {
    placement.FPartPlacementList.Add(Modelled("R1", "0603", 1));
    // A regular file where a parent folder is needed makes creating "sub" fail for any user.
    WriteFileText(out / "blocker", "a file");
    EXPECT_FALSE(CreateStepModelZipFile(context, placement, reports, out / "blocker/sub"));
    // The failure is shown twice, as an error on the desktop and as a line in the reports, and no
    // status line may follow.
    EXPECT_THAT(desktop.Errors(), ElementsAre("Failed to create " + out / "blocker/sub/"));
    EXPECT_THAT(reports.FErrorReportList,
                ElementsAre("Error zipping step models : Failed to create " + out / "blocker/sub/"));
    EXPECT_THAT(reports.FStatusReportList, IsEmpty());
}

TEST_F(StepArchiveTest, AFolderWithoutWritePermissionKeepsTheOlderArchive) {
    placement.FPartPlacementList.Add(Modelled("R1", "0603", 1));
    ASSERT_TRUE(CreateStepModelZipFile(context, placement, reports, out.Path()));
    const Bytes older = ReadFileBytes(Archive());
    // Others keep the right to read and enter, so the ordinary user can reach the folder and is
    // stopped only at writing.
    fs::permissions(out.Path(),
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    // Runs however the test ends, also after a failed ASSERT, so that the folder can be written to
    // and cleared again. The inner block has ended by then, and with it the change of user.
    const ScopeExit restore([&] { fs::permissions(out.Path(), fs::perms::owner_all); });
    reports = {};
    // Starts as true so that the check below fails unless the export really returned false.
    bool written = true;
    {
        const ActingAsOrdinaryUser ordinary;
        // Makes sure that the folder does refuse this user, since root may write whatever the
        // permission bits say. AT_EACCESS asks for the effective user, not the real one.
        ASSERT_NE(::faccessat(AT_FDCWD, out.Path().c_str(), W_OK, AT_EACCESS), 0);
        written = CreateStepModelZipFile(context, placement, reports, out.Path());
    }
    EXPECT_FALSE(written);
    // The older archive is the test's, which the ordinary user may not write: it refuses to be replaced, too.
    EXPECT_THAT(reports.FErrorReportList,
                testing::Contains(AllOf(StartsWith("Error zipping step models : "), HasSubstr(Archive()),
                                        HasSubstr("Permission denied"))));
    EXPECT_THAT(reports.FStatusReportList, IsEmpty());
    EXPECT_EQ(ReadFileBytes(Archive()), older);
}

TEST_F(StepArchiveTest, NamesAreMatchedWholeAndEntriesAreChecked) {
    StepModelEntries entries{{"R0603.step", SharedBytes("a")}, {"Test.PCO", SharedBytes("R0603=...\r\n")}};
    ASSERT_EQ(ZipStringLists(Archive(), entries), ZipResult{});
    TStringList lines;
    // "0603.step" is the end of "R0603.step", so a search for part of a name would wrongly find
    // it.
    EXPECT_FALSE(ExtractZipEntryToStrings(Archive(), "0603.step", lines));
    EXPECT_TRUE(ExtractZipEntryToStrings(Archive(), "R0603.step", lines));
    EXPECT_FALSE(NameIsInList("0603.step", {"R0603.step"}));
    // Folders in the first list are ignored and only the file's own name counts, but that name
    // must match in full.
    EXPECT_TRUE(AllNamesInList({"/some/where/R0603.step"}, {"x", "R0603.step"}));
    EXPECT_FALSE(AllNamesInList({"0603.step"}, {"R0603.step"}));
    // The ending is compared without regard to case.
    EXPECT_EQ(CountZipEntriesWithExt(Archive(), ".STEP"), 1);
    EXPECT_TRUE(ValidateZipFile(Archive(), ".step", ".PCO"));
    // A file that cannot be read gives -1, which keeps it apart from an archive with no matching
    // entry.
    EXPECT_EQ(CountZipEntriesWithExt(out / "missing.EMZ", ".step"), -1);
    EXPECT_FALSE(ValidateZipFile(out / "missing.EMZ", ".step", ".PCO"));

    // An index of two lines for one model does not validate.
    entries.Last().content = SharedBytes("R0603=...\r\nmore\r\n");
    ASSERT_EQ(ZipStringLists(Archive(), entries), ZipResult{});
    EXPECT_FALSE(ValidateZipFile(Archive(), ".step", ".PCO"));

    // A changed byte in the first entry's data fails its check.
    Bytes bytes = ReadFileBytes(Archive());
    // A zip entry starts with a fixed header of 30 bytes that holds the length of the name at 26
    // and of the extra field at 28, low byte first; the data follows both. For "R0603.step", 10
    // characters, and no extra field that is 30 + 10 = 40.
    const std::size_t data = 30 + (bytes[26] | bytes[27] << 8) + (bytes[28] | bytes[29] << 8);
    // Exclusive or with a value other than zero changes the byte whatever it was.
    bytes[data] ^= 0x55;
    WriteFileBytes(Archive(), bytes);
    TStringList damaged;
    EXPECT_FALSE(ExtractZipEntryToStrings(Archive(), "R0603.step", damaged));
    EXPECT_THAT(damaged, IsEmpty());
}

TEST_F(StepArchiveTest, TheFolderExportWritesTheSelectedModelsIntoTheFolderOnly) {
    OutputNames names{.fStepModelFolder = out / "Test.STEP_MODELS/"};
    TPartPlacementObjectList& list = placement.FPartPlacementList;
    // Gives the record a component on the board, since the folder export decides by the
    // component's selection.
    const auto withComponent = [&](TPartPlacementObject record, bool selected) {
        auto component = AddComponent(board, record.Des);
        component->SetState_Selected(selected);
        record.fComp = component;
        list.Add(std::move(record));
    };
    withComponent(Modelled("R1", "0603", 1), true);
    withComponent(Modelled("R2", "0805", 2), false);
    list.Add(Modelled("R3", "0402", 3));  // No component: not selected.
    TPartPlacementObject unread = Modelled("R4", "0603", 4);
    unread.StepModel.Clear();
    withComponent(unread, true);  // Would have emptied R1's file.
    for (const char* hostile : {"../x", "a/b", "C:x", "", "\x01"}) {
        withComponent(Modelled("H", hostile, 5), true);
    }
    withComponent(Modelled("D", "blocked", 6), true);  // "" and "\x01" share "_.step".
    fs::create_directories(names.fStepModelFolder + "blocked.step/inside");

    // Six are written: R1 and the five odd names. R2 is not selected, R3 has no component, R4 has
    // no text, and D meets a folder in its place. As two of the names share a file, there are five
    // files, and the blocked folder makes six entries.
    EXPECT_EQ(SaveStepModelFiles(context, placement, names, reports), 6);
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(names.fStepModelFolder)) {
        files.push_back(entry.path().filename());
    }
    EXPECT_THAT(
        files, UnorderedElementsAreArray({"0603.step", ".._x.step", "a_b.step", "C_x.step", "_.step", "blocked.step"}));
    // Only the model folder itself lies in the parent, so no name such as "../x" has led out of
    // it.
    EXPECT_EQ(std::distance(fs::directory_iterator(out.Path()), fs::directory_iterator()), 1);
    EXPECT_EQ(ReadFileText(names.fStepModelFolder + "0603.step"), ModelBytes("0603"));
    const TStringList messages = workspace.Panel().Texts();
    EXPECT_THAT(messages, testing::Contains(HasSubstr("Double click to open the Step Model folder")));
    EXPECT_THAT(messages, testing::Contains(AllOf(
                              HasSubstr("Failed to save Step Model : " + names.fStepModelFolder + "blocked.step | "),
                              HasSubstr("Is a directory"))));
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());  // Flushed into the panel.
}

TEST_F(StepArchiveTest, EveryWriterKeepsAModelsBytesAndTheyReadBackAlike) {
    // Compressed bytes, a lone CR, LF and CR LF line ends, a NUL and no line end at the close.
    const std::string model = std::string("\x1f\x8b\x08\x00\r\x00\xff", 7) + "ISO-10303-21;\nA;\r\nB;\rEND";
    const std::string folder = out / "models/";
    TPartPlacementObject record = Modelled("R1", "0603", 1);
    record.StepModel = SharedBytes(model);
    record.fComp = AddComponent(board, "R1");
    placement.FPartPlacementList.Add(record);
    // With this set, the component does not need to be selected.
    context.FExportAllComponents = true;

    ASSERT_EQ(SaveStepModelFiles(context, placement, {.fStepModelFolder = folder}, reports), 1);
    // Another ending puts this writer's file beside the one of SaveStepModelFiles, so both can be
    // compared.
    ASSERT_EQ(SaveStepModelsToFiles(placement.FPartPlacementList, folder, ".stp"), 1);
    ASSERT_TRUE(CreateStepModelZipFile(context, placement, reports, out.Path()));
    EXPECT_EQ(ReadFileText(folder + "0603.step"), model);
    EXPECT_EQ(ReadFileText(folder + "0603.stp"), model);
    EXPECT_EQ(ReadZipEntry(Archive(), "0603.step"), model);
    EXPECT_EQ(PythonZipEntries(Archive())[1], "0603.step " + Hex(model));

    Record read;
    // Closes the circle: the exported file, read in as a model again, must give the bytes it began
    // with.
    ASSERT_TRUE(AddStepData(read, "TOP,0,0,0,0,0,0,EWDRAW", folder + "0603.step"));
    EXPECT_EQ(read.StepModel.Content(), model);
    TStringList index;
    ASSERT_TRUE(ExtractZipEntryToStrings(Archive(), "Test.PCO", index));
    EXPECT_THAT(index, ElementsAre(StartsWith("0603=TOP,")));
}

TEST_F(StepArchiveTest, UnderAFileSizeLimitEachWriterNamesTheFileAndTheReasonAndKeepsTheOlderFile) {
    TPartPlacementObject record = Modelled("R1", "0603", 1);
    std::string noise(4096, 0);  // Deflating cannot make it smaller than the limit.
    std::ranges::generate(noise, std::mt19937(7));
    record.StepModel = SharedBytes(noise);
    record.fComp = AddComponent(board, "R1");
    placement.FPartPlacementList.Add(record);
    context.FExportAllComponents = true;
    const std::string folder = out / "models/";
    fs::create_directories(folder);
    for (const std::string& older : {Archive(), folder + "0603.step", folder + "0603.stp"}) {
        WriteFileText(older, "older");
    }
    std::string thrown;
    TStringList archiveErrors;
    {
        // The limit holds for this block only, so the checks below run without it. The noise of
        // 4096 bytes passes 1024 whether it is deflated or not.
        const FileSizeLimit limit(1024);
        EXPECT_FALSE(CreateStepModelZipFile(context, placement, reports, out.Path()));
        archiveErrors = reports.FErrorReportList;  // SaveStepModelFiles flushes the reports into the panel.
        EXPECT_EQ(SaveStepModelFiles(context, placement, {.fStepModelFolder = folder}, reports), 0);
        // Unlike the other two writers, which report the failure and return, this one throws, and
        // the message is kept to be checked after the block.
        try {
            SaveStepModelsToFiles(placement.FPartPlacementList, folder, ".stp");
        } catch (const FileError& error) {
            thrown = error.what();
        }
    }
    const auto tooLarge = [](const std::string& start, const std::string& file) {
        return AllOf(StartsWith(start), HasSubstr(file), HasSubstr("File too large"));
    };
    EXPECT_THAT(archiveErrors, ElementsAre(tooLarge("Error zipping step models : ", Archive())));
    EXPECT_THAT(workspace.Panel().Texts(),
                testing::Contains(tooLarge("Failed to save Step Model : " + folder + "0603.step | ", "0603.step")));
    EXPECT_THAT(thrown, tooLarge("Cannot write file", folder + "0603.stp"));
    for (const std::string& older : {Archive(), folder + "0603.step", folder + "0603.stp"}) {
        EXPECT_EQ(ReadFileText(older), "older") << older;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << "no temporary file";
}

TEST_F(StepArchiveTest, AModelOrListFileThatIsALinkIsReplacedAndWhatItLedToStaysAsItWas) {
    const std::string folder = out / "Test.STEP_MODELS/";
    fs::create_directories(folder);
    auto component = AddComponent(board, "R1");
    TPartPlacementObject record = Modelled("R1", "0603", 1);
    record.fComp = component;
    placement.FPartPlacementList.Add(record);
    context.FExportAllComponents = true;
    // Each row holds a writer, the path it will write to, where a link is put first, and the call
    // itself.
    const struct {
        const char* writer;
        std::string target;
        std::function<void()> write;
    } cases[] = {
        {"SaveStepModelFiles", folder + "0603.step",
         [&] { SaveStepModelFiles(context, placement, {.fStepModelFolder = folder}, reports); }},
        {"SaveStepModelsToFiles", folder + "0603.stp",
         [&] { SaveStepModelsToFiles(placement.FPartPlacementList, folder, ".stp"); }},
        {"SavePlaceListToCsvFile", out / "Test.csv",
         [&] { SavePlaceListToCsvFile(placement.FPartPlacementList, out / "Test.csv"); }},
    };
    for (const auto& row : cases) {
        const std::string elsewhere = out / (std::string(row.writer) + ".elsewhere");
        WriteFileText(elsewhere, "someone else's file");
        fs::create_symlink(elsewhere, row.target);
        row.write();
        EXPECT_EQ(ReadFileText(elsewhere), "someone else's file") << row.writer;
        EXPECT_FALSE(fs::is_symlink(row.target)) << row.writer;
        // One check serves all three writers: a model's bytes name its package, and the list file
        // contains it as well.
        EXPECT_THAT(ReadFileText(row.target), HasSubstr("0603")) << row.writer;
    }
}

TEST(StepModels, TransformsUpdatesAndFiles) {
    TPartPlacementObjectList list;
    list.Add(Modelled("R1", "0603", 1));
    list.Add(Modelled("R2", "0603", 2));
    TPartPlacementObject straight = Modelled("C1", "0805", 0);
    straight.HasRotationsOrOffsets = false;
    list.Add(straight);
    TIdfPartPlacementObjectList models;
    // Only R1 is taken: R2 has the same package, and C1 is marked as having no rotations or
    // offsets.
    EXPECT_TRUE(GetObjectsWithStepModelsToTransform(list, models));
    ASSERT_EQ(models.Count(), 1);
    EXPECT_EQ(models.GetPartRecord(0).Des, "R1");
    TIdfPartPlacementObjectList none;
    EXPECT_FALSE(GetObjectsWithStepModelsToTransform(TPartPlacementObjectList(), none));

    models.GetPartRecord(0).PackageName = "0603";
    models.GetPartRecord(0).StepModel = SharedBytes("turned");
    // Only R1 receives the turned model; R2 keeps its own although the package is the same.
    EXPECT_TRUE(UpdateStepModelsInPlaceList(list, models));
    EXPECT_EQ(list.GetPartRecord(0).StepModel.Content(), "turned");
    EXPECT_NE(list.GetPartRecord(1).StepModel.Content(), "turned");
    EXPECT_FALSE(UpdateStepModelsInPlaceList(list, TIdfPartPlacementObjectList()));

    const TempFolder folder;
    // Three records give two files, one for each package. The first record of 0603 decides the
    // content, so the file holds R1's turned model and not R2's.
    EXPECT_EQ(SaveStepModelsToFiles(list, folder.Path()), 2);
    EXPECT_EQ(ReadFileText(folder / "0603.stp"), "turned");
    EXPECT_TRUE(FileExists(folder / "0805.stp"));
    // With a folder of the first package's name inside, this ending would lead beside the folder.
    ForceDirectories(folder / "in/0603");
    EXPECT_THROW(SaveStepModelsToFiles(list, folder / "in", "/../../0603.escaped"), std::invalid_argument);
    EXPECT_FALSE(FileExists(folder / "0603.escaped"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "in/0603"));

    TStringList lines;
    // Nothing is reported until the list itself is marked as containing models, even if its
    // records have them. Once marked, it gives one line for each of the three records, R2
    // included.
    ReportStepRotationsAndOffsets(list, lines);
    EXPECT_THAT(lines, IsEmpty());
    list.fContainsStepModels = true;
    ReportStepRotationsAndOffsets(list, lines);
    EXPECT_THAT(lines, ElementsAre(HasSubstr(",Unknown"), HasSubstr(",Unknown"), HasSubstr(",Unknown")));
}

}  // namespace
}  // namespace quorvel::test
