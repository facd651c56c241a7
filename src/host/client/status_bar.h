// The editor's status bar and progress display. Without a client these do nothing.
#pragma once

#include <string>

namespace quorvel {

// The states of SetStatusBarState.
inline constexpr int kStatusBarReset = -1;
inline constexpr int kStatusBarActivity = 1;
inline constexpr int kStatusBarClear = 2;
inline constexpr int kStatusBarText = 3;

void SetStatusBarState(int state, const std::string& text);
/// Gives the status bar back to the editor.
inline void ResetStatusBar() {
    SetStatusBarState(kStatusBarReset, {});
}

void BeginProgress(const std::string& caption, int total);
void ProgressStep();
void EndProgress();

/// BeginProgress now and EndProgress when the scope ends.
class [[nodiscard]] ProgressScope {
public:
    ProgressScope(const std::string& caption, int total) { BeginProgress(caption, total); }
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    void Step() const { ProgressStep(); }
};

}  // namespace quorvel
