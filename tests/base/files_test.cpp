/*
 * Checks reading and writing against a real file system, with a new temporary folder for each test
 * of the fixture. Together the tests describe a write that replaces a file as a whole: a failure
 * leaves the old contents, a link at the end of the path is replaced and not followed, and
 * permissions carry over. Streams of the process are the exception and are written in place.
 * Reading is held to regular files and, where one is given, to a size limit.
 */
#include "base/files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "tests/support/files.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Files : public testing::Test {
protected:
    // Counts whatever is in the folder, so a temporary file left behind by a write would show.
    auto EntryCount() const { return std::distance(fs::directory_iterator(folder.Path()), {}); }

    test::TempFolder folder;
    // Needs folder, which is therefore declared first.
    const std::string path = folder / "a.txt";
};

TEST_F(Files, BytesReadBack) {
    Bytes bytes(100'001, 0xFF);
    bytes[50'000] = 0;
    ForceDirectories(folder / "b/c/");
    // 255 bytes is the usual limit for a file name on Linux, so a write that made its temporary
    // name by adding to this one would fail.
    const std::string longName = folder / ("b/c/" + std::string(255, 'n'));
    WriteFileBytes(longName, bytes);
    EXPECT_EQ(ReadFileBytes(longName), bytes);
    EXPECT_TRUE(FileExists(longName) && !DirectoryExists(longName));
    EXPECT_TRUE(DirectoryExists(folder / "b") && !FileExists(folder / "b"));
}

TEST_F(Files, LinesHonourAByteOrderMark) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes, at which a plain C string would end. The samples are
    // UTF-8 without and with a mark, then UTF-16 in both byte orders, and a final line break makes
    // no difference to the lines.
    for (const auto content :
         {"é\r\nz"sv, "\xEF\xBB\xBFé\nz\n"sv, "\xFF\xFE\xE9\0\n\0z\0"sv, "\xFE\xFF\0\xE9\0\n\0z"sv}) {
        WriteFileText(path, content);
        EXPECT_EQ(LoadLines(path), (TStringList{"é", "z"}));
    }
}

TEST_F(Files, ErrorsNameTheFileAndTheReason) {
    EXPECT_THAT([&] { ReadFileText(path); }, ThrowsMessage<FileError>(AllOf(HasSubstr(path), HasSubstr("No such"))));
    EXPECT_THROW(ReadFileText(folder.Path()), FileError);
    EXPECT_THROW(WriteFileText(folder.Path(), "x"), FileError);
    EXPECT_THROW(WriteFileText(folder / "missing/a", "x"), FileError);
    // This device opens normally and then fails the write for lack of space.
    EXPECT_THROW(WriteFileText("/dev/full", "x"), FileError);
    // path is itself a.txt in this folder, so the link points to itself.
    fs::create_symlink("a.txt", path);
    EXPECT_THROW(WriteFileText(path, "a loop of links"), FileError);
    EXPECT_THROW(ForceDirectories(path + "/b"), FileError);
}

TEST_F(Files, AFailedWriteLeavesTheOldFileAndNothingElse) {
    WriteFileText(path, "old");
    {
        // The block lifts the limit again before the file is read back. The new text has 14
        // characters, so it cannot fit in 4 bytes.
        const test::FileSizeLimit limit(4);
        EXPECT_THROW(WriteFileText(path, "more than fits"), FileError);
    }
    EXPECT_EQ(ReadFileText(path), "old");
    EXPECT_EQ(EntryCount(), 1);
}

TEST_F(Files, ALinkIsReplacedNeverWrittenThrough) {
    const std::string elsewhere = folder / "elsewhere.txt";
    WriteFileText(elsewhere, "precious");
    const std::string link = folder / "link";
    fs::create_symlink("elsewhere.txt", link);
    const std::string dangling = folder / "dangling";
    fs::create_symlink("nothing-here", dangling);

    // The live link must become a file of its own and leave its target alone; writing to the
    // dangling one must not create the target it names.
    SaveLines(link, {"new"});
    WriteFileText(dangling, "new too");
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(ReadFileText(link), "new\n");
    EXPECT_EQ(ReadFileText(elsewhere), "precious");
    EXPECT_EQ(ReadFileText(dangling), "new too");
    EXPECT_FALSE(FileExists(folder / "nothing-here"));
}

TEST_F(Files, ReplacingKeepsPermissionsAndUsesALinkedFolderWhereItPoints) {
    fs::create_directory(folder / "real");
    fs::create_directory_symlink("real", folder / "linked");
    const std::string inside = folder / "real/a.txt";
    WriteFileText(inside, "old");
    // Mode 0720 has an execute bit, which a newly created file does not normally get, so it can
    // hardly turn up by chance.
    const fs::perms permissions = fs::perms::owner_all | fs::perms::group_write;
    fs::permissions(inside, permissions);

    WriteFileText(folder / "linked/a.txt", "new");
    EXPECT_EQ(ReadFileText(inside), "new");
    EXPECT_EQ(fs::status(inside).permissions(), permissions);
}

TEST_F(Files, OnlyRegularFilesAreReadAndALimitIsKept) {
    const std::string pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    // Each of these would mislead a plain read: the pipe blocks while it has no writer, /dev/zero
    // never ends and /dev/null looks like an empty file.
    for (const std::string& odd : {pipe, std::string("/dev/zero"), std::string("/dev/null")}) {
        SCOPED_TRACE(odd);
        EXPECT_THAT([&] { ReadFileBytes(odd); },
                    ThrowsMessage<FileError>(AllOf(HasSubstr(odd), HasSubstr("not a regular file"))));
        EXPECT_THROW(RequireRegularFile(odd), FileError);
    }
    WriteFileText(path, std::string(2000, 'x'));
    // The limit is inclusive: 2000 bytes pass with a limit of 2000 and fail with 1999.
    EXPECT_EQ(ReadFileText(path, 2000).size(), 2000U);
    EXPECT_THAT([&] { ReadFileText(path, 1999); },
                ThrowsMessage<FileError>(AllOf(HasSubstr(path), HasSubstr("2000 bytes"))));
    EXPECT_NO_THROW(RequireRegularFile(path));
}

TEST_F(Files, ASizeOverTheLimitIsInBytesWhereMegabytesWouldShowItAlike) {
    // Against a limit of 5.0 MB, 5'060'000 rounds to 5.1 and can be shown in megabytes. 5'040'000
    // would also read 5.0, so both numbers are given in bytes. In the last row the limit alone is
    // in bytes, being under a megabyte.
    const struct {
        std::uintmax_t size;
        std::uint64_t limit;
        const char* text;
    } cases[] = {
        {7'500'000, 5'000'000, "it holds 7.5 MB, more than the 5.0 MB that are read"},
        {5'060'000, 5'000'000, "it holds 5.1 MB, more than the 5.0 MB that are read"},
        {5'040'000, 5'000'000, "it holds 5040000 bytes, more than the 5000000 bytes that are read"},
        {5'000'001, 5'000'000, "it holds 5000001 bytes, more than the 5000000 bytes that are read"},
        {1'000'000, 999'999, "it holds 1.0 MB, more than the 999999 bytes that are read"},
    };
    for (const auto& row : cases) {
        WriteFileText(path, {});
        fs::resize_file(path, row.size);  // Sparse: nothing is written.
        EXPECT_THAT([&] { RequireRegularFile(path, row.limit); }, ThrowsMessage<FileError>(testing::EndsWith(row.text)))
            << row.size;
    }
}

TEST_F(Files, AReadOnlyFileIsNotReplaced) {
    // Root is not bound by permission bits, hence the ordinary user, who must be able to write in
    // this folder. The refusal then has to come from the file's own mode, since replacing a file
    // by renaming asks for rights to the folder alone.
    fs::permissions(folder.Path(), fs::perms::all);
    const test::ActingAsOrdinaryUser ordinary;

    WriteFileText(path, "old");
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_THROW(WriteFileText(path, "new"), FileError);
    EXPECT_EQ(ReadFileText(path), "old");
}

TEST_F(Files, ARedirectedStreamIsWrittenInPlace) {
    WriteFileText(path, "earlier, ");
    // Opened without O_APPEND, so its offset is 0. The new text must still land after the old,
    // neither over it nor in an emptied file.
    const int stream = open(path.c_str(), O_WRONLY);
    WriteFileText("/dev/fd/" + std::to_string(stream), "later");
    close(stream);
    EXPECT_EQ(ReadFileText(path), "earlier, later");
}

}  // namespace
}  // namespace quorvel
