/*
 * Gathers the stored preferences into one TransferSettings, from which the picture code takes its
 * dialog folder, place mode and kind of objects. The folder and extension come from the keys that
 * Browse writes after a pick.
 */
#include "transfer/settings.h"

#include "shell/messages/boxes.h"
#include "shell/settings/setting_names.h"

namespace quorvel {

TransferSettings ReadPluginSettings(const TGetInfoFromRegistry* store) {
    using namespace setting;
    // Serves both as the whole answer without a store and as the fallback for each flag and
    // number, so the struct alone defines the defaults.
    const TransferSettings defaults;
    if (store == nullptr) {
        ShowError("Reg not assigned in GetDataForQuorvel");
        return defaults;
    }
    // Values are passed on unchecked. The initializers must keep the order of the struct's fields.
    return {
        .hiRes = store->GetBooleanFromRegistryExt(kHiRes, defaults.hiRes),
        .includeBoardShape = store->GetBooleanFromRegistryExt(kIncludeBoardShape, defaults.includeBoardShape),
        .createGraphicAsComponent =
            store->GetBooleanFromRegistryExt(kCreateGraphicAsComponent, defaults.createGraphicAsComponent),
        .graphicPlaceMode = store->GetIntegerFromRegistryExt(kPlaceGraphicMode, defaults.graphicPlaceMode),
        .useRegion = store->GetBooleanFromRegistryExt(kUseRegion, defaults.useRegion),
        .useRegionsWithVoids = store->GetBooleanFromRegistryExt(kUseRegionsWithVoids, defaults.useRegionsWithVoids),
        .replaceFillsWithTracks =
            store->GetBooleanFromRegistryExt(kReplaceFillsWithTracks, defaults.replaceFillsWithTracks),
        .minFillHeight = store->GetIntegerFromRegistryExt(kMinFillHeight, defaults.minFillHeight),
        .graphicPath = store->GetStringFromRegistry(kGraphicPath),
        .graphicExtension = store->GetStringFromRegistry(kGraphicExtension),
        .optimise = store->GetBooleanFromRegistryExt(kOptimise, defaults.optimise),
    };
}

}  // namespace quorvel
