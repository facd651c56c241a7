/*
 * Creates the counted block that copies of a text share, reads it, and deletes it when its last
 * user lets go.
 */
#include "base/text/shared_text.h"

namespace quorvel {

SharedText::SharedText(std::string text) : shared_(text.empty() ? nullptr : new Shared{1, std::move(text)}) {}

const std::string& SharedText::str() const {
    static const std::string kEmpty;
    return shared_ ? shared_->text : kEmpty;
}

void SharedText::Release() noexcept {
    if (--shared_->users == 0) {
        delete shared_;
    }
}

}  // namespace quorvel
