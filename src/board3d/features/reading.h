// The board readers as the feature families call them.
#pragma once

#include "board3d/features/feature_state.h"
#include "board3d/readers/reader.h"

namespace quorvel {

/// What a reader needs of a feature run's state; it lives as long as `state` does.
inline BoardReader ReaderOf(FeatureState& state) {
    return {state.context, state.settings, state.colours, state.thicknesses, state.stacks, state.reports};
}

}  // namespace quorvel
