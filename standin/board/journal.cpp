/*
 * Starts a recording afresh and picks out recorded texts by prefix, in the order of recording; an
 * empty prefix matches every entry.
 */
#include "standin/board/journal.h"

namespace quorvel::standin {

void Journal::Start() {
    recording_ = true;
    entries_.clear();
}

std::vector<std::string> Journal::Texts(std::string_view prefix) const {
    std::vector<std::string> texts;
    for (const JournalEntry& entry : entries_) {
        if (entry.text.starts_with(prefix)) {
            texts.push_back(entry.text);
        }
    }
    return texts;
}

}  // namespace quorvel::standin
