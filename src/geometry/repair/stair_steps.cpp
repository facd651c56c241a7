#include "geometry/repair/stair_steps.h"

#include <cmath>

namespace quorvel {
namespace {

// The limits are in editor units, so the outline is compared as it stands: scaling it to mils and back would
// move every corner by a rounding.
constexpr double kMaxRise = 10.0 * kCoordsPerMil;
constexpr double kMaxTread = 20.0 * kCoordsPerMil;

bool IsSmallStep(const TOutlineObject& riser, const TOutlineObject& tread) {
    return riser.X1 == riser.X2 && tread.Y1 == tread.Y2 && std::abs(riser.Y1 - tread.Y1) <= kMaxRise &&
           std::abs(tread.X1 - tread.X2) <= kMaxTread;
}

}  // namespace

bool SmoothBitMapShape(TBoardOutlineObjectList& outline) {
    const List<TOutlineObject> steps = outline.TakeItems();
    for (int i = 0; i < steps.Count(); ++i) {
        if (i == steps.Count() - 1) {
            outline.AddLine(steps[i].Start(), steps[i].End());
        } else if (IsSmallStep(steps[i], steps[i + 1])) {
            outline.AddLine(steps[i].Start(), steps[i + 1].End());
            ++i;
        } else {
            outline.Add(steps[i]);
        }
    }
    return outline.Count() < steps.Count();
}

}  // namespace quorvel
