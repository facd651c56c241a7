// The order of designators: R2 before R10.
#pragma once

#include <compare>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/text/string_list.h"

namespace quorvel {

/// -1, 0 or 1 by the text before the first digit, then the number that starts there, then the rest. Case counts;
/// leading zeros do not.
int CompareAlphaNumeric(std::string_view a, std::string_view b);

/// A text cut into the parts that CompareAlphaNumeric compares, so that a sort cuts each text once: two keys order as
/// CompareAlphaNumeric orders their texts. It views the text, which must outlive it.
class AlphaNumericKey {
public:
    explicit AlphaNumericKey(std::string_view text);

    friend std::strong_ordering operator<=>(const AlphaNumericKey&, const AlphaNumericKey&) = default;
    friend bool operator==(const AlphaNumericKey&, const AlphaNumericKey&) = default;

private:
    std::string_view prefix_;
    /// Without leading zeros, a number orders by its length and then its digits, however long it is.
    int digits_;
    std::string_view number_;
    std::string_view rest_;
};

/// The indexes of `texts` in the order of CompareAlphaNumeric; texts that it finds equal keep their order.
std::vector<int> StableOrderAlphaNumeric(std::span<const std::string> texts);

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
