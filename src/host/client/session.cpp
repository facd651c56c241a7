/*
 * Keeps a single file-wide client pointer that the accessors read and that scoped bindings swap in
 * and out.
 */
#include "host/client/session.h"

#include <stdexcept>
#include <utility>

namespace quorvel {
namespace {

IClient* boundClient = nullptr;

}  // namespace

IClient* Client() {
    return boundClient;
}

IPCB_ServerInterface* PcbServer() {
    return boundClient ? boundClient->GetPcbServer() : nullptr;
}

WorkspacePtr GetWorkspace() {
    return boundClient ? boundClient->GetWorkspace() : nullptr;
}

IDesktop& Desktop() {
    if (!boundClient) {
        throw std::logic_error("There is no desktop without an editor");
    }
    return boundClient->GetDesktop();
}

// Saves the binding it replaces, so nested bindings must end in reverse order, or an outdated
// pointer is put back.
ClientBinding::ClientBinding(IClient* client) : previous_(std::exchange(boundClient, client)) {}

ClientBinding::~ClientBinding() {
    boundClient = previous_;
}

}  // namespace quorvel
