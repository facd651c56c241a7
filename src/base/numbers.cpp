#include "base/numbers.h"

#include <fmt/core.h>

#include <limits>
#include <stdexcept>

namespace quorvel {

TCoord RoundToCoord(double value) {
    const double rounded = RoundHalfEven(value);
    if (!(rounded >= std::numeric_limits<TCoord>::min() && rounded <= std::numeric_limits<TCoord>::max())) {
        throw std::range_error(fmt::format("{} is outside the board's coordinate range", value));
    }
    return static_cast<TCoord>(rounded);
}

}  // namespace quorvel
