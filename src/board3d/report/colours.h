// The colours of the board's materials in the 3-D model: from the settings, from the editor's 3-D view, and as text.
#pragma once

#include <string>
#include <string_view>

#include "base/numbers.h"
#include "base/text/string_list.h"
#include "board3d/board_context.h"

namespace quorvel {

/// Colours are 0x00BBGGRR. These defaults hold until GetPcbOutlineColours has read the settings.
struct OutlineColours {
    TColor fPcbColour = 0x008000;            ///< The board's core.
    TColor fPrePregColour = 0xC0DCC0;        ///< clMoneyGreen
    TColor fCopperColour = 0x32B5E0;         ///< Copper.
    TColor fOverlayColour = 0xEBEBEB;        ///< Silkscreen.
    TColor fSolderMaskColour = 0x6B3917;     ///< Solder mask.
    TColor fKeepoutColour = 0x0000FF;        ///< clRed
    TColor fHeightRuleColour = 0xF0CAA6;     ///< clSkyBlue
    TColor fFlexColour = 0x808000;           ///< clTeal
    TColor fAssemblyLayerColour = 0x008080;  ///< clOlive
    double fSolderMaskOpacity = 0.8;

    bool operator==(const OutlineColours&) const = default;
};

/// What any text that names no colour becomes.
inline constexpr TColor kClRed = 0x0000FF;

/// Reads the ten settings; a setting that is missing gives the default above, and so does one whose text is not a
/// colour as a setting gives it (TryColourSettingText), with a line of `statusLines` naming the setting and the text.
/// Without a store nothing changes.
void GetPcbOutlineColours(const BoardContext& context, OutlineColours& colours, TStringList& statusLines);

/// A colour name or "$" and hexadecimal digits; clRed for any other text.
TColor ColourFromString(std::string_view text);

/// The board's, prepreg's, copper's, silkscreen's and solder mask's colours and the mask's opacity from the board's
/// 3-D view. A value that the view lacks keeps the one it had. Without a 3-D view only a status line.
void GetColoursFromViewConfig(const BoardContext& context, OutlineColours& colours, TStringList& statusLines);

/// "Colors:", then a line for each colour.
void ReportPcbColours(const OutlineColours& colours, TStringList& statusLines);

/// Appends "PCB=", "PREPREG=", "CONDUCTOR=", "SILKSCREEN=", "SOLDERMASK=" (colours as decimal numbers) and
/// "SOLDERMASKOPACITY=" lines from the board's 3-D view; nothing without one.
void GetColourList(const BoardPtr& board, TStringList& lines);

/// The default colour text for a setting name, such as "CopperColour", or a designator letter, ignoring case; "clRed"
/// for any other identifier.
std::string GetDefaultColourString(std::string_view id);

/// The colour that the "ColourList" setting gives the identifier, or its default. Throws std::invalid_argument when the
/// setting's text for it is no colour.
TColor GetColourFromReg(const TGetInfoFromRegistry& store, std::string_view id);

}  // namespace quorvel
