/*
 * Turns the first character of a designator into a colour by asking the keys already resolved,
 * then the stored list, then the defaults. The list is read in the constructor, so a changed
 * setting reaches only objects made afterwards.
 */
#include "board3d/part_colours.h"

#include <optional>

#include "base/colours.h"
#include "base/text/text.h"
#include "board3d/report/colours.h"

namespace quorvel {
namespace {

// TColor keeps red in its lowest byte.
constexpr TColor kClRedValue = 0x0000FF;

}  // namespace

AutoPartColours::AutoPartColours(const BoardContext& context)
    : items_(context.FReg ? FromCommaText(context.FReg->GetStringFromRegistry("ColourList")) : TStringList()) {}

TColor AutoPartColours::For(std::string_view aDes, TStringList& errors) {
    if (aDes.empty()) {
        return kClRedValue;
    }
    // "r12" and "R7" share the key "R".
    const std::string key = UpperCase(aDes.substr(0, 1));
    if (const auto known = known_.find(key); known != known_.end()) {
        return known->second;
    }
    std::string text = ValueOf(items_, key);
    if (text.empty()) {
        text = GetDefaultColourString(key);
    }
    const std::optional<TColor> colour = TryStringToColor(text);
    if (!colour) {
        errors.Add("ColourList value for " + key + " is not a colour : " + text + " | clRed used");
    }
    // The fallback is remembered too, which keeps a bad item from being reported again.
    return known_.emplace(key, colour.value_or(kClRedValue)).first->second;
}

TColor GetAutoPartColourFromDes(const BoardContext& context, std::string_view aDes, TStringList& errors) {
    return AutoPartColours(context).For(aDes, errors);
}

}  // namespace quorvel
