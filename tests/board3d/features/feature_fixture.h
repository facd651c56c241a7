// The state of a feature run on the editor's empty board.
#pragma once

#include <utility>

#include "board3d/features/feature_state.h"
#include "tests/board3d/board3d_fixture.h"

namespace quorvel::test {

class FeatureTest : public Board3DTest {
protected:
    /// The slot and side of the stack that carry `layer`; kNotFound for none.
    std::pair<int, bool> SideOf(TV7_Layer layer) const {
        const TMultiLayerObjectList& stack = *stacks.fMultiLayerObjectList;
        for (int i = 0; i < stack.Count(); ++i) {
            for (const bool upper : {true, false}) {
                if (stack[i].Side(upper).Layer == layer) {
                    return {i, upper};
                }
            }
        }
        return {kNotFound, true};
    }

    OutlineColours colours;
    ExtrusionThicknesses thicknesses{.fBoardThicknessInPcbUnits = 600000,
                                     .fCopperThickessInPcbUnits = 14000,
                                     .fTopSolderMaskThicknessInPcbUnits = 4000,
                                     .fBottomSolderMaskThicknessInPcbUnits = 4000};
    FeatureState state{context, settings, stacks, reports, names, colours, thicknesses};
};

}  // namespace quorvel::test
