// What the lists of the modelling side's panel are read from.
#pragma once

#include "board3d/output_names.h"
#include "board3d/readers/reader.h"

namespace quorvel {

/// The form's structs, lent for one call.
struct PanelState {
    BoardContext& context;
    Board3DSettings& settings;
    const OutlineColours& colours;
    const ExtrusionThicknesses& thicknesses;
    BoardStacks& stacks;
    Board3DReports& reports;
    OutputNames& names;

    BoardReader Reader() const { return {context, settings, colours, thicknesses, stacks, reports}; }
};

}  // namespace quorvel
