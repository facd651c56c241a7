// The five lists of through holes that the main stack drills through the whole board.
#pragma once

#include "board3d/readers/reader.h"

namespace quorvel {

/// Which of the five through-hole lists GetPadAndViaThroughHolesAndScale fills, in the order of fThroughHoles.
enum class ThroughHoleKind { kPlatedPins, kUnplatedPins, kPlatedMounting, kUnplatedMounting, kVias };
inline constexpr int kThroughHoleKinds = 5;

/// Replaces the stack's fThroughHoles by the five lists, each scaled by `scaleFactor`. With `updateMode` only the
/// kind at `elementIndex` is gathered and the others stay empty. Holes are grown by the copper thickness when
/// fMergeConductorFeatures is set, clipped to the board outline with `excludeElements`, and traced clockwise, as holes
/// run: each square or slot is traced backwards (TraceClosedChainsBackwards).
/// Reads the board outline first, which repairs an outline layer. False, doing nothing, without a main stack.
bool GetPadAndViaThroughHolesAndScale(const BoardReader& reader, double scaleFactor, bool updateMode,
                                      bool excludeElements, int elementIndex);

}  // namespace quorvel
