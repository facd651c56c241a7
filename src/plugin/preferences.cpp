/*
 * Builds the preferences dialog, fills it from the settings store when it is shown, and writes it
 * back on OK. Replacing fills, plain regions and regions with voids are tied together: the click
 * handlers clear and disable the boxes that do not fit the new choice. OnShow sets the same
 * controls directly from the stored values, without running those handlers. Heights are stored in
 * coordinates but edited in mils.
 */
#include "plugin/preferences.h"

#include <cmath>
#include <limits>

#include "base/files.h"
#include "base/numbers.h"
#include "base/text/number_text.h"
#include "shell/help.h"
#include "shell/messages/boxes.h"
#include "shell/settings/setting_names.h"
#include "transfer/settings.h"

namespace quorvel {
namespace {

constexpr ScreenRect kInitialBounds = {.width = 344, .height = 347};
constexpr int kBlackReference = 0;

/// The defaults are the dialog's own. Copying and placing have others for four of the values until OK stores them.
struct Preferences {
    double scaleFactor = 1.0;
    bool optimise = false;
    bool hiRes = true;
    int placementMode = kPlaceInRectangle;
    bool createAsComponent = true;
    bool includeBoardShape = true;
    bool replaceFills = true;
    TCoord minFillHeight = kDefaultMinFillHeight;
    bool useRegions = false;
    bool useRegionsWithVoids = false;
    // An index into the radio group's items, not a colour value.
    int referenceColour = kBlackReference;
};

Preferences ReadPreferences(const TGetInfoFromRegistry& store) {
    using namespace setting;
    const Preferences defaults;
    // Designated initialisers must follow the order of the fields in Preferences, so a new field
    // goes in the same place in both.
    return {.scaleFactor = store.GetRealFromRegistryExt(kPcbScaleFactor, defaults.scaleFactor),
            .optimise = store.GetBooleanFromRegistryExt(kOptimise, defaults.optimise),
            .hiRes = store.GetBooleanFromRegistryExt(kHiRes, defaults.hiRes),
            .placementMode = store.GetIntegerFromRegistryExt(kPlaceGraphicMode, defaults.placementMode),
            .createAsComponent = store.GetBooleanFromRegistryExt(kCreateGraphicAsComponent, defaults.createAsComponent),
            .includeBoardShape = store.GetBooleanFromRegistryExt(kIncludeBoardShape, defaults.includeBoardShape),
            .replaceFills = store.GetBooleanFromRegistryExt(kReplaceFillsWithTracks, defaults.replaceFills),
            .minFillHeight = store.GetIntegerFromRegistryExt(kMinFillHeight, defaults.minFillHeight),
            .useRegions = store.GetBooleanFromRegistryExt(kUseRegion, defaults.useRegions),
            .useRegionsWithVoids = store.GetBooleanFromRegistryExt(kUseRegionsWithVoids, defaults.useRegionsWithVoids),
            .referenceColour = store.GetIntegerFromRegistryExt(kPixelColourFlag, defaults.referenceColour)};
}

// Stored indexes may be any integer, so one outside the list gives the fallback. The items must
// have been added before.
void Select(Control& list, int index, int fallback) {
    list.itemIndex = index >= 0 && index < list.items.Count() ? index : fallback;
}

TCoord MinFillHeightFromMils(const std::string& text) {
    const std::optional<double> mils = TryStrToFloat(text);
    // The range is checked on the double, before the conversion to TCoord could overflow. NaN
    // fails the comparison, so like unreadable text it gives the default instead of an error.
    const bool fits = mils && std::abs(*mils * kCoordsPerMil) <= std::numeric_limits<TCoord>::max();
    return fits ? RoundToCoord(*mils * kCoordsPerMil) : kDefaultMinFillHeight;
}

}  // namespace

// `settings` is not owned and must outlive the dialog. It may be null: the dialog then shows its
// defaults, and OK reports that nothing could be stored.
TPrefs::TPrefs(const TGetInfoFromRegistry* settings, std::string helpFile, std::string helpTopic)
    : settings_(settings), helpFile_(std::move(helpFile)), helpTopic_(std::move(helpTopic)) {
    name = "Prefs";
    caption = "Quorvel Preferences";
    bounds = kInitialBounds;
    onShow = [this] { OnShow(); };
    AddControls();
}

void TPrefs::AddControls() {
    using enum ControlKind;
    using enum Control::Position;
    std::string group;
    // Puts the control into the group named last, while the three buttons below bypass this and
    // get no group. The returned pointers are kept as members while more controls follow, so Add
    // must leave the controls it already holds in place.
    const auto add = [&](Control control) {
        control.group = group;
        return &Add(std::move(control));
    };

    group = "Copy to Clipboard";
    includeBoardShape_ = add({kCheckBox, "IncludeBoardShape", "Include Board Shape", 20});
    hiRes_ = add({kCheckBox, "HiRes", "High Resolution", 30, kBeside});

    group = "Place Graphics Options";
    add({kLabel, "Label2", "Placement Mode"});
    // The position of an item is the number stored for the mode, so reordering the items would
    // change what stored settings mean. The same goes for the reference colours below.
    placementMode_ = add({kDropDown, "ComboBox1", {}, 40, kBeside, {"Cursor", "Placement Rectangle", "Origin"}});
    scaleLabel_ = add({kLabel, "Label3", "Scale"});
    scale_ = add({kEdit, "editScaleFactor", {}, Control::kNoHelp, kBeside});
    optimise_ = add({kCheckBox, "cbOptimise", "Optimise", 50});
    createAsComponent_ = add({kCheckBox, "CreateAsComponent", "Create as Component", 60, kBeside});
    replaceFills_ = add({kCheckBox, "ReplaceFillsWithTracks", "Replace Fills with Tracks", 70});
    minFillHeightLabel_ = add({kLabel, "Label4", "Min. Fill Height (mil)"});
    minFillHeight_ = add({kEdit, "MinFillHeightEdit", {}, 80, kBeside});
    useRegions_ = add({kCheckBox, "UseRegionCb", "Use Regions", 90});
    useRegionsWithVoids_ = add({kCheckBox, "cbRegionsWithVoids", "Use Regions With Voids", 90, kBeside});
    referenceColour_ = add(
        {kRadioGroup, "RefColourRg", "Reference Color", Control::kNoHelp, kNewRow, {"Black", "Any Color but White"}});

    Control& ok = Add({.kind = kButton, .name = "OKBtn", .caption = "OK", .modalResult = ModalResult::kOk});
    Add({.kind = kButton, .name = "Button2", .caption = "Cancel", .modalResult = ModalResult::kCancel});
    Control& help = Add({kButton, "HelpBtn", "&Help"});

    placementMode_->onChange = [this] { UpdateScaleControls(); };
    replaceFills_->onChange = [this] { ReplaceFillsWithTracksClick(); };
    useRegions_->onChange = [this] { UseRegionCbClick(); };
    useRegionsWithVoids_->onChange = [this] { cbRegionsWithVoidsClick(); };
    ok.onChange = [this] { OKBtnClick(); };
    help.onChange = [this] { HelpBtnClick(); };
}

void TPrefs::OnShow() {
    // Comes first, because the enabling below reads the loaded states.
    LoadPrefsFromRegistry();
    UpdateScaleControls();

    const bool regions = useRegions_->checked || useRegionsWithVoids_->checked;
    replaceFills_->enabled = !regions;
    EnableMinFillHeight(!regions && replaceFills_->checked);
    // With regions, optimising is open just for those with voids; without them, just while fills
    // are not replaced. Stored plain regions therefore leave this box, the fill box and the height
    // disabled.
    optimise_->enabled = regions ? useRegionsWithVoids_->checked : !replaceFills_->checked;
}

void TPrefs::LoadPrefsFromRegistry() {
    Preferences stored;
    if (settings_) {
        settings_->FormSettingsFromReg(*this);
        stored = ReadPreferences(*settings_);
    } else {
        ShowError("Registry component un-assigned");
    }

    // The states are assigned, not set: a handler would change the other stored values.
    scale_->text = FloatToStr(stored.scaleFactor);
    optimise_->checked = stored.optimise;
    hiRes_->checked = stored.hiRes;
    createAsComponent_->checked = stored.createAsComponent;
    includeBoardShape_->checked = stored.includeBoardShape;
    replaceFills_->checked = stored.replaceFills;
    // The division is done in double so that fractions of a mil survive. MinFillHeightFromMils
    // multiplies by the same factor on saving.
    minFillHeight_->text = FloatToStr(static_cast<double>(stored.minFillHeight) / kCoordsPerMil);
    Select(*referenceColour_, stored.referenceColour, kBlackReference);
    // As in placing, an unknown mode is the rectangle, and plain regions come before those with voids.
    Select(*placementMode_, stored.placementMode, kPlaceInRectangle);
    useRegions_->checked = stored.useRegions;
    useRegionsWithVoids_->checked = stored.useRegionsWithVoids && !stored.useRegions;
}

bool TPrefs::SavePrefsToRegistry(double scaleFactor) const {
    if (!settings_) {
        return false;
    }
    using namespace setting;
    settings_->FormSettingsToReg(*this);
    // The chain stops at the first value that cannot be stored. Those before it have been handed
    // to the store already and are not taken back.
    return settings_->SetRealInRegistry(kPcbScaleFactor, scaleFactor) &&
           settings_->SetBooleanInRegistry(kOptimise, optimise_->checked) &&
           settings_->SetBooleanInRegistry(kHiRes, hiRes_->checked) &&
           settings_->SetIntegerInRegistry(kPlaceGraphicMode, placementMode_->itemIndex) &&
           settings_->SetBooleanInRegistry(kCreateGraphicAsComponent, createAsComponent_->checked) &&
           settings_->SetBooleanInRegistry(kIncludeBoardShape, includeBoardShape_->checked) &&
           settings_->SetBooleanInRegistry(kReplaceFillsWithTracks, replaceFills_->checked) &&
           settings_->SetIntegerInRegistry(kMinFillHeight, MinFillHeightFromMils(minFillHeight_->text)) &&
           settings_->SetBooleanInRegistry(kUseRegion, useRegions_->checked) &&
           settings_->SetBooleanInRegistry(kUseRegionsWithVoids, useRegionsWithVoids_->checked) &&
           settings_->SetIntegerInRegistry(kPixelColourFlag, referenceColour_->itemIndex);
}

void TPrefs::OKBtnClick() {
    // The scale is checked in every placement mode, also where its box is disabled. Nothing is
    // stored unless it is a number above 0.
    const std::optional<double> scaleFactor = TryStrToFloat(scale_->text);
    if (!scaleFactor) {
        ShowError("There is a problem with the entry for the PCB Graphic Scale Factor");
    } else if (*scaleFactor <= 0.0) {
        ShowError("PCB Graphic Scale Factor must be greater than 0");
    } else if (!SavePrefsToRegistry(*scaleFactor)) {
        ShowError("The preferences could not be stored");
    }
}

void TPrefs::HelpBtnClick() const {
    const std::string path = PathBesideHost(helpFile_);
    if (FileExists(path)) {
        ShowHelpTopic(path, helpTopic_);
    } else {
        ShowError("Help file does not exist " + path);
    }
}

void TPrefs::UpdateScaleControls() {
    scale_->enabled = scaleLabel_->enabled = placementMode_->itemIndex != kPlaceInRectangle;
}

void TPrefs::EnableMinFillHeight(bool enabled) {
    minFillHeight_->enabled = minFillHeightLabel_->enabled = enabled;
}

void TPrefs::ReplaceFillsWithTracksClick() {
    EnableMinFillHeight(replaceFills_->checked);
    optimise_->enabled = !replaceFills_->checked;
}

// Makes replacing fills the opposite of the given region box. Clearing that box therefore turns
// replacing on again, even if it was off before the regions were chosen.
void TPrefs::UpdateRegionControls(const Control& regionBox) {
    replaceFills_->enabled = !regionBox.checked;
    // Unlike an assignment to `checked`, SetChecked can run ReplaceFillsWithTracksClick, which
    // changes optimise_->enabled. Callers therefore set that state after this method.
    replaceFills_->SetChecked(!regionBox.checked);
    EnableMinFillHeight(!regionBox.checked);
}

void TPrefs::UseRegionCbClick() {
    if (useRegions_->checked) {
        // The two region boxes exclude each other. This may run the other box's handler, which
        // finds its own box clear and so does not come back to this one. It also turns replacing
        // fills on for a moment, until UpdateRegionControls below turns it off.
        useRegionsWithVoids_->SetChecked(false);
        optimise_->SetChecked(false);
    }
    UpdateRegionControls(*useRegions_);
    // Has to come last, as the nested handlers may have enabled the box.
    optimise_->enabled = !useRegions_->checked;
}

void TPrefs::cbRegionsWithVoidsClick() {
    if (useRegionsWithVoids_->checked) {
        // Must come before UpdateRegionControls: the handler for plain regions, finding its box
        // clear, would otherwise switch replacing fills back on.
        useRegions_->SetChecked(false);
    }
    UpdateRegionControls(*useRegionsWithVoids_);
    // Regions with voids can be optimised, so unlike in UseRegionCbClick the box is open whether
    // this one is checked or not.
    optimise_->enabled = true;
}

}  // namespace quorvel
