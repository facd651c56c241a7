// The preferences dialog.
#pragma once

#include <string>

#include "host/client/server_module.h"
#include "shell/settings/settings_store.h"

namespace quorvel {

/// Shows the settings for copying and for placing pictures, and stores them with its own position on OK.
class TPrefs : public TServerDialog {
public:
    /// `settings` is lent for the life of the dialog. `helpFile` is relative to the folder of the editor's program.
    TPrefs(const TGetInfoFromRegistry* settings, std::string helpFile, std::string helpTopic);

private:
    void AddControls();

    void OnShow();
    void OKBtnClick();
    void HelpBtnClick() const;
    void ReplaceFillsWithTracksClick();
    void UseRegionCbClick();
    void cbRegionsWithVoidsClick();

    void LoadPrefsFromRegistry();
    /// False when a value could not be written.
    bool SavePrefsToRegistry(double scaleFactor) const;
    void UpdateScaleControls();
    void UpdateRegionControls(const Control& regionBox);
    void EnableMinFillHeight(bool enabled);

    const TGetInfoFromRegistry* settings_;
    std::string helpFile_;
    std::string helpTopic_;

    Control* includeBoardShape_ = nullptr;
    Control* hiRes_ = nullptr;
    Control* placementMode_ = nullptr;
    Control* scaleLabel_ = nullptr;
    Control* scale_ = nullptr;
    Control* optimise_ = nullptr;
    Control* createAsComponent_ = nullptr;
    Control* replaceFills_ = nullptr;
    Control* minFillHeightLabel_ = nullptr;
    Control* minFillHeight_ = nullptr;
    Control* useRegions_ = nullptr;
    Control* useRegionsWithVoids_ = nullptr;
    Control* referenceColour_ = nullptr;
};

}  // namespace quorvel
