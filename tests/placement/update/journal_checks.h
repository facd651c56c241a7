// What the journal must show of a batch of changes.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "standin/board/journal.h"

namespace quorvel::test {

/// Checks that every change bracket closes, and that each modify message 1 of an object is followed by its message 3
/// inside a bracket. Gives the number of objects that were modified.
inline int CheckBalancedJournal(const standin::Journal& journal) {
    int brackets = 0;
    std::map<const void*, int> open;
    std::set<const void*> modified;
    for (const standin::JournalEntry& entry : journal.Entries()) {
        if (entry.text == "PreProcess") {
            ++brackets;
        } else if (entry.text == "PostProcess") {
            --brackets;
            EXPECT_GE(brackets, 0);
        } else if (entry.text == "BeginModify") {
            EXPECT_GT(brackets, 0) << "a change outside the bracket";
            ++open[entry.object.get()];
            modified.insert(entry.object.get());
        } else if (entry.text == "EndModify") {
            EXPECT_GT(open[entry.object.get()]--, 0);
        }
    }
    EXPECT_EQ(brackets, 0);
    for (const auto& [object, count] : open) {
        EXPECT_EQ(count, 0) << "an object left between its modify messages";
    }
    return static_cast<int>(modified.size());
}

}  // namespace quorvel::test
