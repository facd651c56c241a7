/*
 * Checks that a run cannot write over the files it reads. RunInputs lists those files, each with
 * the words that name it in a message, and a WatchedInputs puts the list into force for as long as
 * it lives and collects the refused paths. WriteFileText then throws OutputOverInput, while
 * WriteRefusal returns the message without writing. The last test covers WrittenInPlace, which
 * tells the streams and devices that are written directly from the files that are replaced.
 */
#include "base/run_inputs.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "base/scope_exit.h"
#include "tests/support/files.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class RunInputsTest : public testing::Test {
protected:
    RunInputsTest() {
        // Written before a test sets up its watch, which would refuse it.
        WriteFileText(board, kBoard);
        inputs.Add({board, "--board"});
    }

    static constexpr char kBoard[] = "{\"board\": 1}";
    test::TempFolder folder;
    const std::string board = folder / "board.json";
    RunInputs inputs;
};

TEST_F(RunInputsTest, AWriteOverAnInputIsRefusedByEveryPathThatLeadsToItAndLeavesItAsItWas) {
    fs::create_symlink("board.json", folder / "link.json");
    // A hard link has a path of its own that resolves to no other, so comparing resolved paths
    // would miss it; the files themselves have to be compared.
    fs::create_hard_link(board, folder / "hard.json");
    ForceDirectories(folder / "models");
    // The link leads back to the folder itself, which makes models/up/board.json the board again.
    fs::create_directory_symlink(folder.Path(), folder / "models/up");
    const int descriptor = ::open(board.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    const ScopeExit close([&] { ::close(descriptor); });
    const std::string stream = "/proc/self/fd/" + std::to_string(descriptor);

    const WatchedInputs watch(inputs);
    for (const std::string& path : {board, folder / "link.json", folder / "hard.json", folder / "models/../board.json",
                                    folder / "models/up/board.json", stream}) {
        SCOPED_TRACE(path);
        EXPECT_THAT([&] { WriteFileText(path, "a model"); },
                    ThrowsMessage<OutputOverInput>(AllOf(HasSubstr("Cannot write file \"" + path + "\""),
                                                         HasSubstr("same file as --board \"" + board + "\""))));
        // Looked at after each attempt, so a write that emptied the file before refusing would be
        // caught.
        EXPECT_EQ(ReadFileText(board), kBoard);
    }
    EXPECT_TRUE(fs::is_symlink(folder / "link.json"));
    // Six spellings of one file count as six refusals, because the paths are kept as they were
    // given.
    EXPECT_EQ(watch.Refused().Count(), 6);
    // The file beside it, and one with the same bytes, are no input.
    WriteFileText(folder / "board.step", kBoard);
    WriteFileText(folder / "board.step", "a model");
    EXPECT_EQ(ReadFileText(folder / "board.step"), "a model");
    EXPECT_EQ(watch.Refused().Count(), 6);
}

TEST_F(RunInputsTest, AFileOfNoneIsComparedByItsPathAndARefusedOneIsKeptOnce) {
    inputs.Add({folder / "home/settings.conf", "the settings file"});
    const WatchedInputs watch(inputs);
    const std::string settings = folder / "home/settings.conf";
    // The folder appears only after the watch has begun, and the settings file not at all. There
    // is no file to compare, so the dot-dot in the path has to be resolved to find the match.
    ForceDirectories(folder / "home");
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(WriteRefusal(folder / "home/../home/settings.conf").value_or(""),
                  "Cannot write file \"" + folder / "home/../home/settings.conf" +
                      "\": it is the same file as the settings file \"" + settings +
                      "\", which the run reads; write it elsewhere");
    }
    EXPECT_FALSE(fs::exists(settings));
    // A longer name that begins with the input's path is a different file.
    EXPECT_EQ(WriteRefusal(folder / "home/settings.conf.part"), std::nullopt);
    EXPECT_EQ(watch.Refused(), TStringList{folder / "home/../home/settings.conf"});
}

TEST_F(RunInputsTest, AKeeperReplacesItsOwnInputAtItsOwnPathOnly) {
    const std::string settings = folder / "settings.conf";
    WriteFileText(settings, "[old]");
    // The third argument marks an input that the run may replace itself, provided that the write
    // is made as kKeeper.
    inputs.Add({settings, "the settings file", true});
    fs::create_symlink("settings.conf", folder / "settings-link.conf");
    const WatchedInputs watch(inputs);

    WriteFileText(settings, "[new]", WriteAs::kKeeper);
    EXPECT_EQ(ReadFileText(settings), "[new]");
    // The same path without kKeeper is an ordinary output and is refused.
    EXPECT_THROW(WriteFileText(settings, "a view"), OutputOverInput);
    // Being the keeper does not help through a link: the path must be the one that was listed.
    EXPECT_THROW(WriteFileText(folder / "settings-link.conf", "[kept?]", WriteAs::kKeeper), OutputOverInput);
    // An input that the run only reads has no keeper.
    EXPECT_THROW(WriteFileText(board, "[settings]", WriteAs::kKeeper), OutputOverInput);
    EXPECT_EQ(ReadFileText(settings), "[new]");
    EXPECT_EQ(ReadFileText(board), kBoard);
}

TEST_F(RunInputsTest, OnlyTheLastWatchIsConsultedAndNoneOnceItIsGone) {
    {
        const WatchedInputs outer(inputs);
        {
            const RunInputs none;
            const WatchedInputs inner(none);
            WriteFileText(folder / "elsewhere.json", "inner");
        }
        // With the inner watch gone, the outer one is in force again and still refuses its input.
        EXPECT_THROW(WriteFileText(board, "outer"), OutputOverInput);
        EXPECT_EQ(outer.Refused().Count(), 1);
    }
    // No watch is left, so the same write now succeeds.
    WriteFileText(board, "unwatched");
    EXPECT_EQ(ReadFileText(board), "unwatched");
}

TEST(WrittenInPlace, DevicesAndStreamsOfTheProcessAreWrittenInPlaceFilesAndLinksToThemReplaced) {
    const test::TempFolder folder;
    WriteFileText(folder / "file", "x");
    fs::create_symlink("file", folder / "link");
    for (const char* path : {"/dev/null", "/dev/stdout", "/dev/fd/2", "/proc/self/fd/2"}) {
        EXPECT_TRUE(WrittenInPlace(path)) << path;
    }
    // "new" does not exist yet and still counts as a file to be replaced.
    for (const std::string& path : {folder / "file", folder / "link", folder / "new"}) {
        EXPECT_FALSE(WrittenInPlace(path)) << path;
    }
}

}  // namespace
}  // namespace quorvel
