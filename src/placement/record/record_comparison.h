// Comparing two placement records. Tolerances are those of SameValue.
#pragma once

#include <string_view>

#include "base/text/number_text.h"
#include "placement/record/record.h"

namespace quorvel {

// True when the two agree.
bool CompareTop(const TIdfPartPlacementObject& record, const TIdfPartPlacementObject& other);
bool ComparePosition(const TIdfPartPlacementObject& record, const TIdfPartPlacementObject& other, double tolerance);
/// The offset above the board.
bool CompareOffset(const TIdfPartPlacementObject& record, const TIdfPartPlacementObject& other, double tolerance);
/// Within 0.01 degrees, round the circle.
bool CompareRotation(const TIdfPartPlacementObject& record, const TIdfPartPlacementObject& other);

/// All four of the above. For another offset, rotation or side it appends a note to the record's comment, which is
/// where the difference reports find it.
bool CompareWithObject(TIdfPartPlacementObject& record, const TIdfPartPlacementObject& other, double tolerance,
                       TFormatSettings format = {});

/// True for the same position on the other side.
bool ChangeSideTest(const TIdfPartPlacementObject& record, const TIdfPartPlacementObject& other, double tolerance);

/// Ignores case.
bool MatchByPackageNameAndPartNumber(const TIdfPartPlacementObject& record, std::string_view packageName,
                                     std::string_view partNumber);

}  // namespace quorvel
