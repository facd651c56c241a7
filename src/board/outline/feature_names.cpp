/*
 * Finds free names by noting the suffixes already used behind the prefix and counting up past
 * them; names handed out join the same list.
 */
#include "board/outline/feature_names.h"

#include "base/text/text.h"
#include "shell/messages/boxes.h"

namespace quorvel {

void TRestoreFeatureName::PopulatePreExistingNamesList(const TStringList& names) {
    if (prefix_.empty()) {
        ShowMessage("Prefix not defined, Rename feature may fail");
        return;
    }
    for (const std::string& name : names) {
        if (Contains(name, prefix_)) {
            names_.Add(name);
        }
    }
}

std::string TRestoreFeatureName::GetNextRestoredFeatureName() {
    Build();
    return names_[AddNext()];
}

void TRestoreFeatureName::Build() {
    if (prefix_.empty()) {
        prefix_ = "Feature_";
    }
    // Resumes where the last call stopped, so names added since are noted once.
    for (; namesNoted_ < names_.Count(); ++namesNoted_) {
        if (const std::string& name = names_[namesNoted_]; name.starts_with(prefix_)) {
            usedSuffixes_.insert(name.substr(prefix_.size()));
        }
    }
}

int TRestoreFeatureName::GetNextIndex() {
    // With "CutOut_1" and "CutOut_3" noted, the first call gives 2 and the next 4.
    do {
        ++lastNumber_;
    } while (usedSuffixes_.contains(std::to_string(lastNumber_)));
    return lastNumber_;
}

int TRestoreFeatureName::AddNext() {
    return names_.Add(prefix_ + std::to_string(GetNextIndex()));
}

}  // namespace quorvel
