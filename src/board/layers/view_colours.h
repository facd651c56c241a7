// The colours in which the editor's 3-D view shows a board's materials.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/numbers.h"
#include "base/text/number_text.h"
#include "base/text/string_list.h"
#include "host/pcb/handles.h"

namespace quorvel {

/// What stands for a value that is missing or unreadable.
inline constexpr int kNoViewValue = -1;

struct Board3DColours {
    TColor board = kNoViewValue;
    TColor prepreg = kNoViewValue;
    TColor copper = kNoViewValue;
    TColor silkscreen = kNoViewValue;
    TColor solderMask = kNoViewValue;
    double solderMaskOpacity = kNoViewValue;
};

struct BoardViewColours {
    std::string configType;                 ///< The kind of view; empty when the editor reports none.
    std::optional<Board3DColours> colours;  ///< Only of a 3-D view that has a board record.
};
BoardViewColours GetBoard3DColours(const BoardPtr& board, TFormatSettings format = {});

// The value of the first "name=value" item with this name, ignoring case; else kNoViewValue.
int ReadNameValueAsInteger(std::string_view name, const TStringList& items);
/// Takes a decimal point as well as the separator of `format`.
double ReadNameValueAsFloat(std::string_view name, const TStringList& items, TFormatSettings format = {});

}  // namespace quorvel
