// The library's one export, and its version.
#include "platform/module/module_file.h"
#include "plugin/module.h"

using namespace quorvel;

QUORVEL_FILE_VERSION(QUORVEL_VERSION_NUMBERS);

extern "C" [[gnu::visibility("default")]] TPluginFactory PluginFactory;

std::uint32_t PluginFactory(IClient* client, ServerModulePtr* module) noexcept {
    if (!client || !module) {
        return kFactoryUnexpected;
    }
    try {
        *module = std::make_shared<TQuorvel>(*client);
        return kFactoryOk;
    } catch (...) {
        // No exception may leave this noexcept function, as that would end the process. Emptying
        // the pointer keeps a module it held before from being taken for the result.
        module->reset();
        return kFactoryUnexpected;
    }
}
