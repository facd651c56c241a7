/*
 * Writes each call to the journal and keeps the running progress displays as a stack, so that
 * steps and ends apply to the innermost.
 */
#include "standin/client/status_bar.h"

#include <fmt/core.h>

#include "standin/board/faults.h"

namespace quorvel::standin {

void StatusBar::StatusBar_SetState(int state, const std::string& text) {
    Fault::Strikes();
    journal_.Record(fmt::format("StatusBar {} {}", state, text));
}

void StatusBar::BeginProgress(const std::string& caption, int total) {
    Fault::Strikes();
    journal_.Record(fmt::format("BeginProgress {} {}", caption, total));
    running_.push_back({caption, total});
    Notify();
}

void StatusBar::ProgressStep() {
    Fault::Strikes();
    journal_.Record("ProgressStep");
    // A step with no progress begun is journaled but changes nothing and notifies nobody.
    if (!running_.empty()) {
        ++running_.back().done;
        Notify();
    }
}

void StatusBar::EndProgress() {
    journal_.Record("EndProgress");
    if (!running_.empty()) {
        running_.pop_back();
        Notify();
    }
}

void StatusBar::Notify() const {
    if (onProgress) {
        // The pointer leads into the vector, so a listener must not keep it.
        onProgress(running_.empty() ? nullptr : &running_.back());
    }
}

}  // namespace quorvel::standin
