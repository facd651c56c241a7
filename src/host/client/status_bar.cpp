#include "host/client/status_bar.h"

#include <exception>

#include "host/client/session.h"

namespace quorvel {

void SetStatusBarState(int state, const std::string& text) {
    if (IClient* client = Client()) {
        client->GetGUIManager().StatusBar_SetState(state, text);
    }
}

void BeginProgress(const std::string& caption, int total) {
    if (IClient* client = Client()) {
        client->GetGUIManager().BeginProgress(caption, total);
    }
}

void ProgressStep() {
    if (IClient* client = Client()) {
        client->GetGUIManager().ProgressStep();
    }
}

void EndProgress() {
    if (IClient* client = Client()) {
        client->GetGUIManager().EndProgress();
    }
}

ProgressScope::~ProgressScope() {
    try {
        EndProgress();
    } catch (const std::exception&) {
        // A progress bar that stays on the screen is no reason to fail the work it measured.
    }
}

}  // namespace quorvel
