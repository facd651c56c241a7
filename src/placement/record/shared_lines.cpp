/*
 * Gives copies of a line list one shared store until a change makes a private one.
 */
#include "placement/record/shared_lines.h"

namespace quorvel {

const TStringList& SharedLines::Lines() const {
    static const TStringList kNone;
    return lines_ ? *lines_ : kNone;
}

void SharedLines::Append(const SharedLines& other) {
    if (empty()) {
        lines_ = other.lines_;
    } else if (!other.empty()) {
        Unshared().Append(other.Lines());
    }
}

TStringList& SharedLines::Unshared() {
    // A count of 0 means no list exists yet, so one is made here too.
    if (lines_.use_count() != 1) {
        lines_ = std::make_shared<TStringList>(Lines());
    }
    return *lines_;
}

}  // namespace quorvel
