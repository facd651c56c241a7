// The solder mask of an outer side as a sheet: the board shape, or the editor's solder-mask polygons, less the union
// of the side's openings. Shapes are relative to the board's origin, in editor units.
#pragma once

#include "board3d/features/feature_state.h"
#include "geometry/list/outline_list.h"

namespace quorvel {

// The settings read each time a sheet is built.
inline constexpr char kSolderMaskUseRulesKey[] = "SolderMaskUseBoardShapeAndCutOutExpansionRules";
inline constexpr char kSolderMaskPullbackKey[] = "SolderMaskPullback";
inline constexpr int kDefaultSolderMaskPullback = 150000;

/// `lists` holds the openings of one side (a group, perhaps one empty list that carries its properties) and becomes
/// that side's sheet, whose first list carries the same properties. A side without openings gets the whole board
/// shape. When the solder layer holds polygons, the sheet is made of their cut-out regions instead, with a status
/// line. When no sheet can be made an error line names the side and `lists` is left empty.
void BuildSolderMaskSheet(FeatureState& state, bool top, TShapeList& lists);

/// The board profile, pulled back by "SolderMaskPullback" with `useRules`, less the union of `lists`, which becomes
/// the sheet. Nothing happens to an empty `lists`.
void XorSolderMaskWithBoardShape(FeatureState& state, bool useRules, TShapeList& lists);

/// The board profile less its cut-outs and the union of `lists`, which becomes the sheet.
void CutSolderMaskFromBoardShape(FeatureState& state, TShapeList& lists);

/// The part of `base` that the union of `lists` leaves uncovered replaces `lists`, its solids first and its holes
/// marked, with the first list's properties. False, with `lists` emptied and an error line that names `side`, when
/// the shapes cannot be clipped.
bool SheetFromBase(FeatureState& state, const TShapeList& base, std::string_view side, TShapeList& lists);

}  // namespace quorvel
