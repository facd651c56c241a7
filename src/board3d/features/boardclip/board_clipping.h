// Shapes of a layer cut to the board: what lies outside the board profile or inside a cut-out is no part of the
// model. Shapes are relative to the board's origin, in editor units; the stack's profile, cut-outs and holes are
// scaled for the modelling tool and are scaled back before they meet them.
#pragma once

#include <optional>
#include <string_view>

#include "board3d/features/feature_state.h"
#include "geometry/list/outline_list.h"

namespace quorvel {

/// Cuts every shape, together with its holes, to the board profile. Regions with holes ("RegionWithHoleId") are not
/// cut: they follow the others. With an empty profile, or when a shape cannot be cut, the shapes stay as they came
/// and an error line names the feature and its side.
void ExcludeShapeElementsOutsideBoardOutline(FeatureState& state, TShapeList& lists);

/// Removes what lies inside `cutOut`, in the same way.
void ExcludeShapeElementsInsideCutOut(FeatureState& state, const TBoardOutlineObjectList& cutOut, TShapeList& lists);

/// ExcludeShapeElementsInsideCutOut for each cut-out of the stack, in order.
void ExcludeShapeElementsInsideCutOuts(FeatureState& state, TShapeList& lists);

/// Unites the board profile with the plated through holes that lie in it, as a board with castellated holes needs.
/// False, with the profile unchanged, when the holes do not chain into shapes or nothing of them lies inside.
bool PopulateBoardOutlineForPcbWithCastellatedHoles(FeatureState& state);

/// A copy of the stack's profile in editor units; empty without a stack.
TBoardOutlineObjectList ScaledBoardProfile(const FeatureState& state);
/// Copies of the stack's cut-outs in editor units.
TShapeList ScaledBoardCutOuts(const FeatureState& state);

/// "TopTracks on Top", for error lines about a group.
std::string GroupDescription(const TShapeList& lists);

}  // namespace quorvel
