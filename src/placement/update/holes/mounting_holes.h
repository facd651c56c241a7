// Mounting holes that come back from the 3-D side, written as free multi-layer pads that are all hole and named by the
// mounting-hole prefix and a number. Lists are in editor units relative to the board's origin unless said otherwise.
#pragma once

#include "placement/update/writer.h"

namespace quorvel {

/// How many closed shapes of the loose hole elements make a hole pad.
int CountPlaceableHoles(const TBoardOutlineObjectList& holes);

/// Places a pad for each closed shape of the loose hole elements that is a round hole, a square or a slot, in one
/// change bracket; each takes the prefix and the next number that no free pad has. An error line counts the shapes
/// that were not placed. Gives the number placed.
int UpdateMountingHolesInVudedo(const BoardWriter& writer, const TBoardOutlineObjectList& holes, bool plated);

/// Writes the plated and the unplated holes, each when it has elements. Only when both lists' coordinates can be
/// held and at least one hole will be placed does it offer to delete the board's mounting holes first; otherwise an
/// error line says why and the board keeps them. Gives the number placed.
int SendMountingHolesToAd(const BoardWriter& writer, const TBoardOutlineObjectList& platedMh,
                          const TBoardOutlineObjectList& nonPlatedMh);

/// True for a hole name that holds "MTG" or "MH", in any case.
bool IsMountingHoleName(std::string_view name);

/// Appends the elements of the top face's hole lists (entries after the first that are named exactly "Holes" and
/// carry a mounting-hole name) to the plated list, or to the unplated list when the name holds "NPTH", divided by
/// `targetScaleFactor`. The face's lists stay as they are.
void ExtractMountingHolesFromTopFaceList(const TShapeList& topFace, double targetScaleFactor,
                                         TBoardOutlineObjectList& platedMh, TBoardOutlineObjectList& nonPlatedMh);

/// Those holes, sent to the board.
int GetMountingHolesFromTopFaceListAndSendToAd(const BoardWriter& writer, const TShapeList& topFace,
                                               double targetScaleFactor);

}  // namespace quorvel
