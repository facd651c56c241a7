/*
 * Checks a settings store whose file may be written by several processes at once, damaged, or left
 * by a writer that was killed. The fixture gives each test its own file in a temporary folder and
 * collects the store's warnings, so a test can also demand that there were none. Values go in and
 * come back through the store, some tests look at the text on disk as well, and the last two fork
 * a process that writes to the same path.
 */
#include "platform/settings/settings_file.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <limits>
#include <thread>

#include "base/files.h"
#include "tests/support/files.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kKey[] = R"(Root\Vendor\App)";

class SettingsFileTest : public testing::Test {
protected:
    /// Runs `work` in another process.
    static pid_t Fork(const std::function<void()>& work) {
        const pid_t child = fork();
        if (child == 0) {
            work();
            // Ends the child without destructors or exit handlers, so it does not clean up the
            // folder that the parent still uses.
            _exit(0);
        }
        return child;
    }

    // The order matters: the path is built from the folder, and `file` takes the path and reports
    // into `warnings`.
    TempFolder folder;
    std::string path = folder / "new folder/settings.conf";
    TStringList warnings;
    SettingsFile file{path, [this](const std::string& text) { warnings.Add(text); }};
};

TEST_F(SettingsFileTest, AnyNameAndValueComesBackExactly) {
    // Names and texts that look like the file's own syntax, with brackets, escapes and an `end`
    // line, must not be taken for it. 1.0 / 3 needs up to 17 significant digits to come back
    // equal.
    const std::pair<std::string, SettingValue> values[] = {
        {"Lowest", std::numeric_limits<std::int32_t>::min()},
        {"Third", 1.0 / 3},
        {"Whole real", 2.0},
        {"Infinite", std::numeric_limits<double>::infinity()},
        {"", " the key's own value "},
        {"[a=b]%41\n", "line\r\nend\n[Other]\ninteger X=1 %zz \u00b5m"},
        {"Empty", ""},
    };
    const std::string key = "Root\\Odd]\n[%";
    for (const auto& [name, value] : values) {
        file.Write(key, name, value);
    }
    for (const auto& [name, value] : values) {
        EXPECT_EQ(file.Read(key, name), value) << name;
    }
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(SettingsFileTest, ValuesWrittenTogetherAreAllStoredOrNone) {
    // "Scale" and "scale" are one name, and the later value, 3, wins.
    file.WriteAll(kKey, {{"Scale", 2}, {"Path", "short"}, {"scale", 3}});
    EXPECT_EQ(file.Read(kKey, "Scale"), SettingValue(3));
    EXPECT_EQ(file.Read(kKey, "Path"), SettingValue("short"));
    const std::string before = ReadFileText(path);
    {
        // Leaves 1000 bytes of room for a text of 9000, so the write fails, and the small "Scale"
        // beside it must not be stored either.
        const FileSizeLimit limit(before.size() + 1000);
        EXPECT_THROW(file.WriteAll(kKey, {{"Scale", 7}, {"Path", std::string(9000, 'p')}}), FileError);
    }
    EXPECT_EQ(ReadFileText(path), before);
    EXPECT_EQ(file.Read(kKey, "Scale"), SettingValue(3));
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(SettingsFileTest, KeysAndNamesIgnoreCase) {
    file.Write(kKey, "HiRes", 1);
    // Leading, doubled and trailing backslashes make no difference either.
    file.Write(R"(\ROOT\\vendor\app\)", "HIRES", 2);
    EXPECT_EQ(file.Read(kKey, "hires"), SettingValue(2));
}

TEST_F(SettingsFileTest, ADefaultReplacesOnlyAMissingValueOrOneOfAnotherKind) {
    file.Write(kKey, "Text", "5");
    file.Write(kKey, "Whole", 5);
    EXPECT_TRUE(file.WriteIfNotOfKind(kKey, "Missing", 7));
    // The text "5" is of another kind than the number 7 and gives way; the number 5 below stays.
    EXPECT_TRUE(file.WriteIfNotOfKind(kKey, "text", 7));
    EXPECT_FALSE(file.WriteIfNotOfKind(kKey, "Whole", 7));
    EXPECT_EQ(file.Read(kKey, "Missing"), SettingValue(7));
    EXPECT_EQ(file.Read(kKey, "Text"), SettingValue(7));
    EXPECT_EQ(file.Read(kKey, "Whole"), SettingValue(5));
}

TEST_F(SettingsFileTest, DeletingAKeyTakesThoseBelowItAndNoOthers) {
    file.Write(R"(Root\Vendor\App\Sub)", "A", 1);
    file.Write(R"(Root\Vendor\Apple)", "A", 2);
    // The call for "Root" deletes nothing: the next one still finds the key below it.
    EXPECT_FALSE(file.DeleteKey("Root"));
    // This key holds no value itself, only Sub below it. Apple merely begins with the same
    // letters.
    EXPECT_TRUE(file.DeleteKey(R"(root\vendor\APP)"));
    EXPECT_FALSE(file.DeleteKey(kKey));
    EXPECT_EQ(file.Read(R"(Root\Vendor\App\Sub)", "A"), std::nullopt);
    EXPECT_EQ(file.Read(R"(Root\Vendor\Apple)", "A"), SettingValue(2));
}

TEST_F(SettingsFileTest, EveryDamagedFileIsSetAsideWithOneWarning) {
    file.Write(kKey, "Scale", 12345);
    const std::string whole = ReadFileText(path);
    // The first text breaks off inside the number and could pass for 12 if the missing end went
    // unnoticed. Files set aside earlier stay, so the suffix counts up.
    const std::pair<std::string, std::string> damages[] = {
        {".damaged", whole.substr(0, whole.find("345"))},
        {".damaged-2", ""},
        {".damaged-3", "quorvel settings 1\n[Root]\ninteger A=x\nend\n"},
        {".damaged-4", "quorvel settings 1\ninteger A=1\nend\n"},
        {".damaged-5", "quorvel settings 1\n[Root]\ntext A=%4\nend\n"},
    };
    for (const auto& [suffix, text] : damages) {
        WriteFileText(path, text);
        warnings.Clear();
        EXPECT_EQ(file.Read(kKey, "Scale"), std::nullopt);
        file.Write(kKey, "Scale", 1);
        EXPECT_THAT(warnings, ElementsAre(HasSubstr(path + suffix)));
        EXPECT_EQ(ReadFileText(path + suffix), text);
    }
}

TEST_F(SettingsFileTest, TwoProgramsWritingAtOnceLoseNothing) {
    constexpr int kCount = 40;
    const auto writeAll = [this](const std::string& prefix) {
        for (int i = 0; i < kCount; ++i) {
            // Each process has its own names, so a write that undid one by the other process would
            // leave a name missing.
            file.Write(kKey, prefix + std::to_string(i), i);
        }
    };
    const pid_t other = Fork([&] { writeAll("Theirs"); });
    writeAll("Ours");
    waitpid(other, nullptr, 0);
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(file.Read(kKey, "Ours" + std::to_string(i)), SettingValue(i));
        EXPECT_EQ(file.Read(kKey, "Theirs" + std::to_string(i)), SettingValue(i));
    }
}

TEST_F(SettingsFileTest, AWriterThatIsKilledLosesNothingAndBlocksNobody) {
    const std::string large(100'000, 'x');
    file.Write(kKey, "Kept", large);
    for (int round = 1; round <= 10; ++round) {
        const pid_t writer = Fork([this] {
            for (int i = 0;; ++i) {
                file.Write(kKey, "Counter", i);
            }
        });
        // Waits of 3 to 30 ms hit the writer at different moments, and SIGKILL gives it no chance
        // to tidy up.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * round));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // This would hang if a dead writer could still keep others out.
        file.Write(kKey, "Round", round);
        // Comparing inside ASSERT_TRUE keeps the 100,000 characters out of a failure message.
        ASSERT_TRUE(file.Read(kKey, "Kept") == SettingValue(large));
    }
    EXPECT_THAT(warnings, IsEmpty());
}

}  // namespace
}  // namespace quorvel::test
