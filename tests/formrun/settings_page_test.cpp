// The page of the 3-D settings against the tables in the code: every setting that --set takes for quorvel-form, each
// stored one with its default.
#include <gmock/gmock.h>

#include <map>
#include <regex>

#include "base/files.h"
#include "board3d/settings.h"
#include "standin/host/known_settings.h"
#include "tests/support/files.h"

namespace quorvel::test {
namespace {

/// The rows of the page's table: the setting and its default cell.
std::map<std::string, std::string> PageRows() {
    std::map<std::string, std::string> rows;
    const std::regex row(R"(^\| `(\w+)` \| ([^|]*[^ |]) \|)");
    for (const std::string& line : TextToLines(ReadFileText(SourcePath("docs/3d-settings.md")))) {
        if (std::smatch match; std::regex_search(line, match, row)) {
            EXPECT_TRUE(rows.emplace(match[1], match[2]).second) << match[1] << " twice";
        }
    }
    return rows;
}

TEST(SettingsPageTest, NamesEverySettingOfTheFormThatSetTakesAndNoOther) {
    const std::map<std::string, std::string> rows = PageRows();
    const TStringList known = standin::KnownSettingNames(true);
    for (const std::string& name : known) {
        EXPECT_TRUE(rows.contains(name)) << name << " is not on the page";
    }
    for (const auto& [name, cell] : rows) {
        EXPECT_NE(IndexOfText(known, name), kNotFound) << name << " is on the page but --set refuses it";
    }
}

TEST(SettingsPageTest, GivesEachStoredSettingTheDefaultOfTheTable) {
    const std::map<std::string, std::string> rows = PageRows();
    for (const auto& [name, value] : StoredSettingDefaults()) {
        const auto row = rows.find(std::string(name));
        ASSERT_NE(row, rows.end()) << name;
        EXPECT_EQ(row->second, value.empty() ? "empty" : "`" + value + "`") << name;
    }
}

}  // namespace
}  // namespace quorvel::test
