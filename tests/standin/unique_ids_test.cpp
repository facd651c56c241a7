// The table of a board's unique ids: ids of the form that boards give and any others.
#include "standin/board/unique_ids.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "standin/board/objects/figures.h"

namespace quorvel::standin {
namespace {

using Claimed = std::pair<const PcbObject*, bool>;

class UniqueIdTable : public testing::Test {
protected:
    UniqueIds ids;
    const PcbTrack first, second;
};

TEST_F(UniqueIdTable, AnIdIsHeldByWhoeverClaimedItFirst) {
    // Letters as boards give them, and texts that only look like them, which must not be taken for one another.
    for (const std::string id : {"AAAAAAAAAAAA", "ZZZZZZZZZZZZ", "QWERTYUIOPAS", "QWERTYUIOPAs", "QWERTYUIOPA",
                                 "QWERTYUIOPASD", "QWERTYUIOPA@", "QWERTYUIOPA[", "", "1"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ids.Claim(id, &first), Claimed(&first, true));
        EXPECT_EQ(ids.Claim(id, &second), Claimed(&first, false));
        EXPECT_EQ(ids.Claim(id, &first), Claimed(&first, false));
    }
}

TEST_F(UniqueIdTable, KeepsEveryIdAsItGrows) {
    // Neighbouring numbers, and ids that differ in their first or last letter only.
    std::vector<std::string> texts;
    for (std::uint64_t number = 0; number < 20'000; ++number) {
        texts.push_back(UniqueIdOf(number));
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        texts.push_back(std::string(1, letter) + "BCDEFGHIJKL");
        texts.push_back("ZYXWVUTSRQP" + std::string(1, letter));
    }
    const auto ownerOf = [&](std::size_t index) { return index % 2 == 0 ? &first : &second; };
    for (std::size_t index = 0; index < texts.size(); ++index) {
        ASSERT_TRUE(ids.Claim(texts[index], ownerOf(index)).second) << texts[index];
    }
    for (std::size_t index = 0; index < texts.size(); ++index) {
        ASSERT_EQ(ids.Claim(texts[index], &first), Claimed(ownerOf(index), false)) << texts[index];
    }
}

TEST_F(UniqueIdTable, ForgetsEverythingWhenCleared) {
    for (const std::string id : {"QWERTYUIOPAS", "P1"}) {
        ids.Claim(id, &first);
        ids.Clear();
        EXPECT_EQ(ids.Claim(id, &second), Claimed(&second, true)) << id;
    }
}

}  // namespace
}  // namespace quorvel::standin
