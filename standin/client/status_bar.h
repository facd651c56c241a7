// The stand-in's status bar.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/client/client.h"
#include "standin/board/journal.h"

namespace quorvel::standin {

struct Progress {
    std::string caption;
    int total = 0;
    int done = 0;
};

/// Records "StatusBar 3 text", "BeginProgress caption 12", "ProgressStep" and "EndProgress".
class StatusBar final : public IGUIManager {
public:
    explicit StatusBar(Journal& journal) : journal_(journal) {}

    /// How many progress displays are begun and not ended.
    int ProgressDepth() const { return static_cast<int>(running_.size()); }

    void StatusBar_SetState(int state, const std::string& text) override;
    void BeginProgress(const std::string& caption, int total) override;
    void ProgressStep() override;
    void EndProgress() override;

    /// Sees the innermost progress after each change, and null when the last has ended.
    std::function<void(const Progress*)> onProgress;

private:
    void Notify() const;

    Journal& journal_;
    std::vector<Progress> running_;
};

}  // namespace quorvel::standin
