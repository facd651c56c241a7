// The order of designators: R2 before R10.
#pragma once

#include <string_view>

#include "base/text/string_list.h"

namespace quorvel {

/// -1, 0 or 1 by the text before the first digit, then the number that starts there, then the rest. Case counts;
/// leading zeros do not.
int CompareAlphaNumeric(std::string_view a, std::string_view b);

/// As CompareAlphaNumeric, but items that it finds equal, such as R01 and R1, come in the order of CompareText.
bool PrecedesAlphaNumeric(std::string_view a, std::string_view b);
/// By CompareAlphaNumeric. The items are first sorted by CompareText and then exchanged pairwise, each place taking
/// every later item that sorts before the one it holds; items that compare equal, such as R01 and R1, end where
/// those exchanges leave them, which is not always their order as text.
void SortStringsAlphaNumeric(TStringList& items);

/// The length of the text before the first digit, or without `fromStart` after the last.
int CountLeadingNonDigits(std::string_view text, bool fromStart);
/// The number of digits that the text starts with, or without `fromStart` ends with.
int CountLeadingDigits(std::string_view text, bool fromStart);

}  // namespace quorvel
