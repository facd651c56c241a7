// Plain placement records of parts.
#pragma once

#include <string>
#include <string_view>

#include "base/list.h"

namespace quorvel {

struct TPartObject {
    std::string fName;  ///< The designator.
    std::string FFp;    ///< The footprint.
    std::string FComment;
    double FX = 0.0;
    double FY = 0.0;
    double FAngle = 0.0;  ///< Degrees.
    bool fTop = false;
    std::string FPdmKey;  ///< In a product-data store.
    std::string fAttributeName;

    bool operator==(const TPartObject&) const = default;
};

struct TPartObjectList : List<TPartObject> {
    using List::List;

    TPartObject& GetPartRecord(int index) { return (*this)[index]; }
    const TPartObject& GetPartRecord(int index) const { return (*this)[index]; }
};

/// The first part with exactly this designator, or kNotFound.
int GetIndexOfObject(const TPartObjectList& parts, std::string_view designator);

/// The parts in text order of their designators, ignoring case. Throws std::invalid_argument when two are the same.
TPartObjectList SortBydesignator(TPartObjectList parts);

}  // namespace quorvel
