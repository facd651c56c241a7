/*
 * Checks how paths are split and joined and how text from outside is made fit for a file name; the
 * paths need not exist.
 */
#include "base/paths.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Paths, ADotInAFolderIsNoExtension) {
    EXPECT_EQ(ExtractFilePath("/a.d/b.tar.gz"), "/a.d/");
    EXPECT_EQ(ExtractFileName("/a.d/b.tar.gz"), "b.tar.gz");
    EXPECT_EQ(ExtractFileExt("/a.d/b.tar.gz"), ".gz");
    EXPECT_EQ(ExtractFileExt("/a.d/b"), "");
    EXPECT_EQ(ChangeFileExt("/a.d/b", ".emf"), "/a.d/b.emf");
    EXPECT_EQ(ChangeFileExt("b.tar.gz", ""), "b.tar");
    EXPECT_EQ(ExtractFilePath("b"), "");
}

TEST(Paths, Delimiters) {
    // An empty path stays empty, since adding a delimiter would turn it into the root folder.
    EXPECT_EQ(IncludeTrailingPathDelimiter(""), "");
    EXPECT_EQ(IncludeTrailingPathDelimiter("a"), "a/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("a/"), "a/");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("a/"), "a");
    EXPECT_EQ(ToNativePath("Help\\Quorvel.chm"), "Help/Quorvel.chm");
}

TEST(Paths, OutsideTextCannotNameAnotherFolder) {
    EXPECT_EQ(MakeValidFileName(R"(C:\a/*?"<>| é)"), "C__a_______ é");
    EXPECT_EQ(SafeFileName("../a b"), ".._a b");
    EXPECT_EQ(SafeFileName(".."), "__");
    EXPECT_EQ(SafeFileName(""), "_");
    // The length is given because the text contains a zero byte; é takes two of the six bytes.
    EXPECT_EQ(SafeFileName(std::string_view("..\0\né", 6)), "..__é");
}

TEST(Paths, AnEndingThatCouldLeaveTheFolderIsTold) {
    for (const char* ending : {".stp", "", ".tar.gz", "_model.step", ". x", ".é"}) {
        EXPECT_TRUE(StaysInFolder(ending)) << ending;
    }
    // A slash, a backslash or two dots in a row are refused wherever they stand, even in ".a..b".
    // Single dots pass, as ".tar.gz" shows.
    for (const char* ending : {"/../../escaped.txt", "/x.stp", ".stp/", "\\..\\x", "..", "..stp", ".a..b"}) {
        EXPECT_FALSE(StaysInFolder(ending)) << ending;
    }
}

}  // namespace
}  // namespace quorvel
