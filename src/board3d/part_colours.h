// The colours of automatic parts, by the first letter of their designators.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/numbers.h"
#include "base/text/string_list.h"
#include "board3d/board_context.h"

namespace quorvel {

/// Reads the "ColourList" setting once, for the parts of one build.
class AutoPartColours {
public:
    /// Without a store the default colours serve.
    explicit AutoPartColours(const BoardContext& context);

    /// clRed for an empty designator. Otherwise the list's colour for the first character, ignoring case, or the
    /// default colour of that key when the list has none. An item that is no colour gives clRed and, the first time,
    /// one line in `errors`.
    TColor For(std::string_view aDes, TStringList& errors);

    /// Where a caller sends the lines that another has reported already: the record's colour was taken at its
    /// making, with its error line.
    TStringList fUnreported;

private:
    TStringList items_;
    std::map<std::string, TColor> known_;
};

/// AutoPartColours for one designator.
TColor GetAutoPartColourFromDes(const BoardContext& context, std::string_view aDes, TStringList& errors);

}  // namespace quorvel
