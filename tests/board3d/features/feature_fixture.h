// The state of a feature run on the editor's empty board.
#pragma once

#include "board3d/features/feature_state.h"
#include "tests/board3d/board3d_fixture.h"

namespace quorvel::test {

class FeatureTest : public Board3DTest {
protected:
    OutlineColours colours;
    ExtrusionThicknesses thicknesses{.fBoardThicknessInPcbUnits = 600000,
                                     .fCopperThickessInPcbUnits = 14000,
                                     .fTopSolderMaskThicknessInPcbUnits = 4000,
                                     .fBottomSolderMaskThicknessInPcbUnits = 4000};
    FeatureState state{context, settings, stacks, reports, names, colours, thicknesses};
};

}  // namespace quorvel::test
