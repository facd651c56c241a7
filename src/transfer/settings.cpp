#include "transfer/settings.h"

#include "shell/boxes.h"

namespace quorvel {

TransferSettings ReadPluginSettings(const TGetInfoFromRegistry* store) {
    const TransferSettings defaults;
    if (store == nullptr) {
        ShowError("Reg not assigned in GetDataForQuorvel");
        return defaults;
    }
    return {
        .hiRes = store->GetBooleanFromRegistryExt("HiRes", defaults.hiRes),
        .includeBoardShape = store->GetBooleanFromRegistryExt("IncludeBoardShape", defaults.includeBoardShape),
        .createGraphicAsComponent =
            store->GetBooleanFromRegistryExt("CreateGraphicAsComponent", defaults.createGraphicAsComponent),
        .graphicPlaceMode = store->GetIntegerFromRegistryExt("PlaceGraphicMode", defaults.graphicPlaceMode),
        .useRegion = store->GetBooleanFromRegistryExt("UseRegion", defaults.useRegion),
        .useRegionsWithVoids = store->GetBooleanFromRegistryExt("UseRegionsWithVoids", defaults.useRegionsWithVoids),
        .replaceFillsWithTracks =
            store->GetBooleanFromRegistryExt("ReplaceFillsWithTracks", defaults.replaceFillsWithTracks),
        .minFillHeight = store->GetIntegerFromRegistryExt("MinFillHeight", defaults.minFillHeight),
        .graphicPath = store->GetStringFromRegistry("GraphicPath"),
        .graphicExtension = store->GetStringFromRegistry("GraphicExtension"),
        .optimise = store->GetBooleanFromRegistryExt("Optimise", defaults.optimise),
    };
}

}  // namespace quorvel
