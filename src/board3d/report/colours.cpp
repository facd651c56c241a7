/*
 * Fills an OutlineColours from two sources and turns colours into text and back.
 * GetPcbOutlineColours walks a table of setting names and member pointers and writes the fields
 * from the stored settings; GetColoursFromViewConfig lays the values of the editor's 3-D view over
 * them. The order matters: with a store the first overwrites all the fields, so calling it second
 * would lose the view's values. GetDefaultColourString and GetColourFromReg work apart from
 * OutlineColours, on the ColourList setting and a table of default names.
 */
#include "board3d/report/colours.h"

#include <fmt/core.h>

#include <array>
#include <optional>
#include <stdexcept>

#include "base/colours.h"
#include "base/text/number_text.h"
#include "base/text/text.h"
#include "board/layers/view_colours.h"

namespace quorvel {
namespace {

// Ties a setting's name to the OutlineColours field that it fills, so that one loop reads, checks
// and defaults them all alike.
struct ColourSetting {
    std::string_view name;
    TColor OutlineColours::*field;
};

/// In the order in which they are read.
constexpr std::array kColourSettings{
    ColourSetting{"PcbColour", &OutlineColours::fPcbColour},
    ColourSetting{"PrePregColour", &OutlineColours::fPrePregColour},
    ColourSetting{"CopperColour", &OutlineColours::fCopperColour},
    ColourSetting{"SilkScreenColour", &OutlineColours::fOverlayColour},
    ColourSetting{"SolderMaskColour", &OutlineColours::fSolderMaskColour},
    ColourSetting{"KeepoutColour", &OutlineColours::fKeepoutColour},
    ColourSetting{"RulesColour", &OutlineColours::fHeightRuleColour},
    ColourSetting{"FlexPcbColour", &OutlineColours::fFlexColour},
    ColourSetting{"AssemblyLayerColour", &OutlineColours::fAssemblyLayerColour},
};

// The colour stays text, because GetDefaultColourString returns it unparsed and GetColourFromReg
// parses it in the same way as text from the settings.
struct DefaultColour {
    std::string_view id;
    std::string_view colour;
};

/// The first that matches decides.
constexpr std::array kDefaultColours{
    DefaultColour{"PcbColour", "clGreen"},
    DefaultColour{"CopperColour", "clSilver"},
    DefaultColour{"SilkScreenColour", "clWhite"},
    DefaultColour{"PrePregColour", "clMoneyGreen"},
    DefaultColour{"KeepoutColour", "clRed"},
    DefaultColour{"RulesColour", "clSkyBlue"},
    DefaultColour{"FlexPcbColour", "clBlue"},
    DefaultColour{"C", "clAqua"},
    DefaultColour{"D", "clFuchsia"},
    DefaultColour{"I", "clBlack"},
    DefaultColour{"J", "clPurple"},
    DefaultColour{"P", "clOlive"},
    DefaultColour{"Q", "clGray"},
    DefaultColour{"R", "clLime"},
    DefaultColour{"S", "clBlue"},
    DefaultColour{"U", "clBlack"},
};

/// The view gives kNoViewValue for what it lacks.
template <typename Value>
void TakeViewValue(Value& field, Value viewValue) {
    // The marker is cast to the field's type, so one test serves both the colours and the
    // floating-point opacity. Only a value exactly equal to the marker counts as lacking, and the
    // field is then left alone.
    if (viewValue != static_cast<Value>(kNoViewValue)) {
        field = viewValue;
    }
}

}  // namespace

void GetPcbOutlineColours(const BoardContext& context, OutlineColours& colours, TStringList& statusLines) {
    // The caller's values stay as they are, and they need not be the defaults.
    if (context.FReg == nullptr) {
        return;
    }
    // Fresh defaults, not the incoming `colours`: a missing setting puts its field back to the
    // built-in colour even when the caller had changed it.
    const OutlineColours defaults;
    for (const ColourSetting& setting : kColourSettings) {
        const TColor defaultColour = defaults.*setting.field;
        const std::string text = context.FReg->GetStringFromRegistryExt(setting.name, ColorToString(defaultColour));
        // The file may have been edited by hand, so its text is held to the check that --set makes.
        const std::optional<TColor> colour = TryColourSettingText(text);
        // The loop goes on after bad text, so one bad entry does not cost the other settings.
        // "PcbColour" holding "greenish" gives "PcbColour setting is not a colour : greenish | the
        // default clGreen applies".
        if (!colour) {
            statusLines.Add(fmt::format("{} setting is not a colour : {} | the default {} applies", setting.name,
                                        ValidUtf8(text), ColorToString(defaultColour)));
        }
        colours.*setting.field = colour.value_or(defaultColour);
    }
    // The opacity is a number, so it cannot have a row in the table of TColor members and is read
    // by itself.
    colours.fSolderMaskOpacity = context.FReg->GetRealFromRegistryExt("SolderMaskOpacity", defaults.fSolderMaskOpacity);
}

// The caller cannot tell text that names clRed from text that could not be read; GetColourFromReg
// throws in the second case.
TColor ColourFromString(std::string_view text) {
    return TryStringToColor(text).value_or(kClRed);
}

void GetColoursFromViewConfig(const BoardContext& context, OutlineColours& colours, TStringList& statusLines) {
    const std::optional<Board3DColours> view = GetBoard3DColours(context.FBoard).colours;
    if (!view) {
        statusLines.Add("No 3D View Configuation active - using Color assigned in Preferences");
        return;
    }
    // Each field is decided by itself, so a view that lacks only the copper colour still sets the
    // others. The keepout, height rule, flex and assembly layer colours are not taken from the
    // view.
    TakeViewValue(colours.fPcbColour, view->board);
    TakeViewValue(colours.fPrePregColour, view->prepreg);
    TakeViewValue(colours.fCopperColour, view->copper);
    TakeViewValue(colours.fOverlayColour, view->silkscreen);
    TakeViewValue(colours.fSolderMaskColour, view->solderMask);
    TakeViewValue(colours.fSolderMaskOpacity, view->solderMaskOpacity);
}

void ReportPcbColours(const OutlineColours& colours, TStringList& statusLines) {
    statusLines.Add("Colors:");
    statusLines.Add("PCB: " + ColorToString(colours.fPcbColour));
    statusLines.Add("Prepreg: " + ColorToString(colours.fPrePregColour));
    statusLines.Add("Copper: " + ColorToString(colours.fCopperColour));
    statusLines.Add("Silk Screen: " + ColorToString(colours.fOverlayColour));
    statusLines.Add("Solder Mask: " + ColorToString(colours.fSolderMaskColour));
    statusLines.Add("Solder Mask Opacity: " + FormatFloat("0.0", colours.fSolderMaskOpacity));
    statusLines.Add("Keep Outs: " + ColorToString(colours.fKeepoutColour));
    statusLines.Add("Height Rules: " + ColorToString(colours.fHeightRuleColour));
    statusLines.Add("Flex PCB: " + ColorToString(colours.fFlexColour));
    statusLines.Add("FAssembly Layer: " + ColorToString(colours.fAssemblyLayerColour));
}

// Writes the values as the view gives them, without the kNoViewValue test of
// GetColoursFromViewConfig. Colours are 0x00BBGGRR, so pure red, 0x0000FF, is written as 255 and
// pure blue, 0xFF0000, as 16711680.
void GetColourList(const BoardPtr& board, TStringList& lines) {
    const std::optional<Board3DColours> view = GetBoard3DColours(board).colours;
    if (!view) {
        return;
    }
    lines.Add("PCB=" + std::to_string(view->board));
    lines.Add("PREPREG=" + std::to_string(view->prepreg));
    lines.Add("CONDUCTOR=" + std::to_string(view->copper));
    lines.Add("SILKSCREEN=" + std::to_string(view->silkscreen));
    lines.Add("SOLDERMASK=" + std::to_string(view->solderMask));
    lines.Add("SOLDERMASKOPACITY=" + FloatToStr(view->solderMaskOpacity));
}

std::string GetDefaultColourString(std::string_view id) {
    for (const DefaultColour& entry : kDefaultColours) {
        if (SameText(entry.id, id)) {
            return std::string(entry.colour);
        }
    }
    return "clRed";
}

TColor GetColourFromReg(const TGetInfoFromRegistry& store, std::string_view id) {
    const TStringList items = FromCommaText(store.GetStringFromRegistry("ColourList"));
    std::string text = ValueOf(items, id);
    // Only a missing or empty entry falls back to the default; text that is there but unreadable
    // goes on to the throw below. With the setting "C=clRed", "C" gives 0x0000FF, while "R" is not
    // listed and takes "clLime" from the table.
    if (text.empty()) {
        text = GetDefaultColourString(id);
    }
    if (const std::optional<TColor> colour = TryStringToColor(text)) {
        return *colour;
    }
    throw std::invalid_argument("'" + text + "' is not a valid color value");
}

}  // namespace quorvel
