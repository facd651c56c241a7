// Pictures drawn as text, and the test of which side of an outline a point lies: an oracle for the tests that turn
// pictures into outlines.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "geometry/list/outline_list.h"

namespace quorvel::test {

/// Rows from the top; "#" is ink and "." is not.
using Sketch = std::vector<std::string>;

/// Asks `isInk(x, y)` for each pixel, from the top row down and each row from the left.
template <typename IsInk>
Sketch Draw(int width, int height, IsInk isInk) {
    Sketch sketch(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            sketch[y] += isInk(x, y) ? '#' : '.';
        }
    }
    return sketch;
}

/// By the even-odd rule, for the polygon through `corners` and back to the first.
bool Surrounds(std::span<const Point> corners, Point point);

/// The same for a closed chain of lines.
bool Surrounds(const TBoardOutlineObjectList& ring, Point point);

}  // namespace quorvel::test
