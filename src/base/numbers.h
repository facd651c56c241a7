// Units, rounding and the comparison of reals.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace quorvel {

/// A length in the editor's unit, 1/10000 mil.
using TCoord = std::int32_t;

/// A colour as 0x00BBGGRR.
using TColor = std::int32_t;

inline constexpr TCoord kCoordsPerMil = 10000;
inline constexpr double kCoordsPerMetre = 393700787.4015748;

/// The nearest whole number, halves to even.
inline double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

/// The one way from a real to an editor coordinate or any other 32-bit integer: halves go to even.
/// Throws std::range_error for NaN and for a value that does not fit.
TCoord RoundToCoord(double value);

/// As RoundToCoord, but cutting towards zero.
inline TCoord TruncToCoord(double value) {
    return RoundToCoord(std::trunc(value));
}

constexpr double DegToRad(double degrees) {
    return degrees * (std::numbers::pi / 180.0);
}

constexpr double RadToDeg(double radians) {
    return radians * (180.0 / std::numbers::pi);
}

/// True when |a - b| <= tolerance. A tolerance of 0 stands for the resolution of a double:
/// 1e-12 of the smaller magnitude, and at least 1e-12.
inline bool SameValue(double a, double b, double tolerance = 0.0) {
    if (tolerance == 0.0) {
        constexpr double kResolution = 1e-12;
        tolerance = std::max(kResolution * std::min(std::abs(a), std::abs(b)), kResolution);
    }
    return std::abs(a - b) <= tolerance;
}

/// 0 when the values are the same (SameValue), -1 when a is below b, else 1.
inline int CompareValue(double a, double b, double tolerance = 0.0) {
    if (SameValue(a, b, tolerance)) {
        return 0;
    }
    return a < b ? -1 : 1;
}

}  // namespace quorvel
