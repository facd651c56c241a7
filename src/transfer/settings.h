// The user's settings for copying, pasting and placing pictures.
#pragma once

#include <string>

#include "base/numbers.h"
#include "shell/settings/settings_store.h"

namespace quorvel {

// Values of TransferSettings::graphicPlaceMode; any other counts as the rectangle.
inline constexpr int kPlaceAtCursor = 0;
inline constexpr int kPlaceInRectangle = 1;
inline constexpr int kPlaceAtOrigin = 2;

inline constexpr TCoord kDefaultMinFillHeight = 3 * kCoordsPerMil;

/// The defaults hold until a value is stored. The preferences dialog proposes others for some of them.
struct TransferSettings {
    bool hiRes = true;
    bool includeBoardShape = false;
    bool createGraphicAsComponent = false;
    int graphicPlaceMode = kPlaceAtOrigin;
    bool useRegion = false;
    bool useRegionsWithVoids = false;
    bool replaceFillsWithTracks = false;
    TCoord minFillHeight = kDefaultMinFillHeight;
    std::string graphicPath;       ///< The folder of the last picture chosen, with a trailing delimiter.
    std::string graphicExtension;  ///< Its extension, with the dot.
    bool optimise = false;
};

/// Without a store it shows an error box and gives the defaults.
TransferSettings ReadPluginSettings(const TGetInfoFromRegistry* store);

}  // namespace quorvel
