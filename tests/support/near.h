// Matchers for points and boxes that are equal but for rounding.
#pragma once

#include <gmock/gmock.h>

#include "tests/support/outlines.h"

namespace quorvel::test {

inline testing::Matcher<Point> NearPoint(Point expected, double tolerance = 1e-9) {
    return testing::FieldsAre(testing::DoubleNear(expected.x, tolerance), testing::DoubleNear(expected.y, tolerance));
}

inline testing::Matcher<Box> NearBox(const Box& expected, double tolerance = 1e-9) {
    const auto near = [&](double value) { return testing::DoubleNear(value, tolerance); };
    return testing::FieldsAre(near(expected.xl), near(expected.yl), near(expected.xh), near(expected.yh));
}

}  // namespace quorvel::test
