// The plug-in's server module and its nine commands.
#pragma once

#include "host/client/server_module.h"
#include "shell/settings/settings_store.h"
#include "transfer/paste/interpreter.h"

namespace quorvel {

class TQuorvel final : public TServerModule {
public:
    explicit TQuorvel(IClient& client);

    /// The plug-in has no documents of its own.
    ServerDocumentPtr CreateServerDocument(const std::string&, const std::string&) override { return nullptr; }

private:
    void RegisterCommands();

    const TGetInfoFromRegistry settings_{kAppKey};
    MetafileDrawingState drawingState_;
};

}  // namespace quorvel
