// The one binding through which the plug-in finds the editor that is running it.
#pragma once

#include "host/client/client.h"

namespace quorvel {

/// Null outside a ClientBinding.
IClient* Client();

// Null without a client.
IPCB_ServerInterface* PcbServer();
WorkspacePtr GetWorkspace();

/// Throws std::logic_error without a client: there is nobody to ask or tell.
IDesktop& Desktop();

/// Makes `client` the one that Client() gives until the scope ends; null stands for no editor at all.
/// A server module binds its client for the length of each command.
class [[nodiscard]] ClientBinding {
public:
    explicit ClientBinding(IClient* client);
    ~ClientBinding();
    ClientBinding(const ClientBinding&) = delete;
    ClientBinding& operator=(const ClientBinding&) = delete;

private:
    IClient* previous_;
};

}  // namespace quorvel
