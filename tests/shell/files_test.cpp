/*
 * Checks the helpers for file names, report times, library versions, copying and file searches, on
 * real files in temporary folders. The search functions return the folder in which a file was
 * found, with a closing slash, or nothing, and some append each step to a log. The tests compare
 * that log line by line because it shows the order in which folders were visited.
 */
#include <filesystem>

#include "base/files.h"
#include "base/paths.h"
#include "shell/file_names.h"
#include "shell/file_search.h"
#include "shell/messages/report_text.h"
#include "shell/module_info.h"
#include "tests/support/editor.h"
#include "tests/support/host_run.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

TEST(FileNamesTest, OnlyTheFinalExtensionIsCut) {
    EXPECT_EQ(RemoveFileExt("/jobs/a.STEP_MODELS/a.step.step"), "/jobs/a.STEP_MODELS/a.step");
    // The cut is a single step, so a.step.step keeps its first .step. A dot in a folder's name, as
    // in v1.2, does not count as an extension.
    EXPECT_EQ(RemoveFileExt("/jobs/v1.2/readme"), "/jobs/v1.2/readme");
    EXPECT_EQ(ExtractFileNameNoExt("/jobs/a.steps.step"), "a.steps");
}

TEST(FileNamesTest, CharactersAreReplaced) {
    // With true the space is kept and the six characters from the quote to the colon each become
    // an underscore; the question mark stays. With false the space is replaced too.
    EXPECT_EQ(ReplaceFileNameChars(R"(a b"*/@\:?)", true), "a b______?");
    EXPECT_EQ(ReplaceFileNameChars("a b@", false), "a_b_");
}

TEST(ReportTextTest, StampsAndElapsedTime) {
    // Times are counted in days, so a second is 1/86400. The span below is one day plus 3723.004
    // seconds, that is 1 hour, 2 minutes, 3 seconds and 4 milliseconds; the whole day does not
    // appear in the text.
    constexpr double kSecond = 1.0 / 86400;
    EXPECT_EQ(FormatElapsedTime("Took", 46000.25, 46001.25 + 3723.004 * kSecond), "Took 1:2:3:4");
    EXPECT_THAT(GetDateTimeStampText(false), MatchesRegex("[0-9]{4}(-[0-9]{2}){5}"));
    EXPECT_THAT(GetDateTimeStampText(true), MatchesRegex("[0-9]{4}(-[0-9]{2}){2}"));
}

TEST(ModuleInfoTest, TheVersionIsReadFromTheLibrarysFile) {
    const std::string version = GetFileVersionText(BinaryPath("libquorvel.so"));
    EXPECT_THAT(version, MatchesRegex(R"([0-9]+\.[0-9]+\.[0-9]+ \(Build: [0-9]+\))"));
    // The suffix is recognised in any letter case, here with a small b, and the space before it is
    // kept.
    EXPECT_EQ(CutBuildSuffix("1.2.3 (build: 4)"), "1.2.3 ");

    const TempFolder folder;
    // The first 1000 bytes make a library file that breaks off early. Like a missing file it must
    // give empty text rather than an error.
    WriteFileText(folder / "cut.so", ReadFileText(BinaryPath("libquorvel.so")).substr(0, 1000));
    for (const std::string& path : {folder / "cut.so", folder / "missing", GetModuleDllPath()}) {
        EXPECT_EQ(GetFileVersionText(path), "") << path;
    }
}

class FileSearchTest : public testing::Test {
protected:
    std::string Make(const std::string& name) const {
        ForceDirectories(ExtractFilePath(root / name));
        // The content is the file's own name, so a test can tell which file it reads after a copy.
        WriteFileText(root / name, name);
        return root / name;
    }

    TempFolder root;
    TStringList log;
};

TEST_F(FileSearchTest, ACopyNeverReplacesAFileOrMakesAFolder) {
    const std::string source = Make("a");
    EXPECT_TRUE(CopyFileToPath(source, root / "new"));
    EXPECT_EQ(ReadFileText(root / "new"), "a");
    // An existing target counts as success but keeps its content, so b still reads "b" afterwards.
    EXPECT_TRUE(CopyFileToPath(source, Make("b")));
    EXPECT_EQ(ReadFileText(root / "b"), "b");
    EXPECT_FALSE(CopyFileToPath(source, root / "no/a"));
    EXPECT_FALSE(CopyFileToPath(root / "missing", root / "c"));
}

TEST_F(FileSearchTest, ATreeIsSearchedDepthFirstWithALog) {
    Make("a.txt");
    Make("sub/part.step");
    EXPECT_EQ(SearchFileInFolders("part.step", {root.Path()}, false, log), std::nullopt);
    EXPECT_THAT(log, ElementsAre("Checking for : " + root / "part.step", "Failed to find : part.step"));

    // The log is appended to, so the first search's lines have to go.
    log.Clear();
    EXPECT_EQ(SearchFileInFolderTree("part.step", root.Path(), true, log), root / "sub/");
    // A folder's own file is checked before its entries, and a subfolder is searched as soon as it
    // is met.
    EXPECT_THAT(log, ElementsAre("Checking for : " + root / "part.step", "Testing : a.txt", "Folder Test : 32 | 32",
                                 "Testing : sub", "Folder Test : 16 | 16", "Found folder : " + root / "sub",
                                 "Checking for : " + root / "sub/part.step", "Found File: " + root / "sub/part.step"));
}

TEST_F(FileSearchTest, ACycleOfLinksIsVisitedOnce) {
    Make("sub/file");
    // The link leads from sub back to the root, so following it blindly would never end. The root
    // and sub are each checked once, which makes two log lines.
    std::filesystem::create_directory_symlink(root.Path(), root / "sub/up");
    EXPECT_EQ(SearchFileInFolderTree("part.step", root.Path(), true, log), std::nullopt);
    EXPECT_THAT(log, testing::Contains(testing::StartsWith("Checking for")).Times(2));
}

TEST_F(FileSearchTest, AFoldersNameMayHoldASemicolon) {
    Make("a;b/part.step");
    // The folders arrive as a list and are taken whole; split at the semicolon, the second would
    // become two folders that do not exist.
    EXPECT_EQ(FindFileInFolderList("part", ".step", {root / "other", root / "a;b"}), root / "a;b/");
    EXPECT_EQ(FindFileInFolderList("part", ".stp", {root / "a;b"}), std::nullopt);
}

TEST_F(FileSearchTest, ANameWithAFolderIsTestedOnlyWithTheCrossReference) {
    Make("lib/part.asm");
    const std::string part = root / "lib/part";
    const FileSearchOptions crossReference = {.useCrossReference = true};
    const FoundFile assembly = {root / "lib/", ".asm"};

    EXPECT_EQ(FindFileWithLog(part, ".asm", {}, crossReference, log), root / "lib/");
    EXPECT_THAT(log, ElementsAre("Using PartXref"));
    EXPECT_EQ(FindFileWithLog(part, ".asm", {}, {}, log), std::nullopt);

    EXPECT_EQ(FindFileWithTwoExtensions(part, ".prt", ".asm", {}, crossReference), assembly);
    EXPECT_EQ(FindFileWithTwoExtensions(part, ".prt", "", {}, crossReference), std::nullopt);
    // Without the cross-reference the name's own folder and the first extension come back
    // untested, although only part.asm exists. With it, .prt is tried first and .asm second.
    EXPECT_EQ(FindFileWithTwoExtensions(part, ".prt", ".asm", {}, {}), (FoundFile{root / "lib/", ".prt"}));
    EXPECT_EQ(FindFileWithTwoExtensions("part", ".prt", ".asm", {root.Path()}, {.recursive = true}), assembly);
}

}  // namespace
}  // namespace quorvel::test
