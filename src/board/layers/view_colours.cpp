/*
 * Reads the material colours out of the text form of a board's view configuration, a list of
 * "name=value" items separated by bars. Missing or unreadable values become kNoViewValue one by
 * one, while a 2-D view or a text without a board record gives no colours at all.
 */
#include "board/layers/view_colours.h"

#include "base/text/text.h"
#include "host/pcb/board.h"

namespace quorvel {
namespace {

std::optional<Board3DColours> ReadColours(const ViewConfig& view, TFormatSettings format) {
    TStringList items = FromDelimitedText(view.Text, '|');
    if (ContainsText(view.Type, "2D") || IndexOfText(items, "RECORD=BOARD") == kNotFound) {
        return std::nullopt;
    }
    items.Delete(0);  // The editor writes the record's tag first.
    // One configured colour serves for both the core and the prepreg.
    const TColor core = ReadNameValueAsInteger("CFG3D.BOARDCORECOLOR", items);
    return Board3DColours{.board = core,
                          .prepreg = core,
                          .copper = ReadNameValueAsInteger("CFG3D.COPPERCOLOR", items),
                          .silkscreen = ReadNameValueAsInteger("CFG3D.TOPSILKSCREENCOLOR", items),
                          .solderMask = ReadNameValueAsInteger("CFG3D.TOPSOLDERMASKCOLOR", items),
                          .solderMaskOpacity = ReadNameValueAsFloat("CFG3D.TOPSOLDERMASKCOLOROPACITY", items, format)};
}

}  // namespace

BoardViewColours GetBoard3DColours(const BoardPtr& board, TFormatSettings format) {
    const std::optional<ViewConfig> view = board ? board->GetState_ViewConfigAsString() : std::nullopt;
    // The view's type is kept even when no colours can be read from it.
    return view ? BoardViewColours{view->Type, ReadColours(*view, format)} : BoardViewColours{};
}

int ReadNameValueAsInteger(std::string_view name, const TStringList& items) {
    return TryStrToInt(ValueOf(items, name)).value_or(kNoViewValue);
}

double ReadNameValueAsFloat(std::string_view name, const TStringList& items, TFormatSettings format) {
    const std::string value = ValueOf(items, name);
    // The inner call parses with the default format and supplies the fallback for the outer one.
    // With a comma as separator, "0.5" fails outside but still gives 0.5 from inside; if both
    // fail, the result is kNoViewValue.
    return StrToFloatDefault(value, StrToFloatDefault(value, kNoViewValue), format);
}

}  // namespace quorvel
