// Height rules that come back from the 3-D side: a room with a maximum-height rule for what touches it on one side.
// Lists are relative to the board's origin, in editor units, and the caller's lists are never changed.
#pragma once

#include <string>

#include "placement/update/writer.h"

namespace quorvel {

/// The top or the bottom signal layer, by the list's fTop.
TV7_Layer SideLayerOf(const TBoardOutlineObjectList& list);

/// Makes the room `roomName` of the outline on `layer`, and a rule `ruleName` as high as `height` rounded for what
/// touches it, with the status line "Added Height Rule : " and the rule's name. Nothing for an empty outline.
void CreateHeightRule(const BoardWriter& writer, const TBoardOutlineObjectList& outline, const std::string& ruleName,
                      const std::string& roomName, bool keepin, TV7_Layer layer, double height);

/// Sets the rule's maximum and preferred height, and gives the room of its scope the kind, the layer and the outline,
/// which is in board coordinates; a status line for each.
void UpdateHeightRule(const BoardWriter& writer, const HeightRulePtr& rule, const TBoardOutlineObjectList& outline,
                      bool keepin, TV7_Layer layer, double height);

/// Writes one list as the keep-in room and height rule of its name, updating them when the rule exists, in one change
/// bracket. Warns when a rule of scope All overrides the rooms' rules.
void HeightRulesToPcbForUpdate(const BoardWriter& writer, const TBoardOutlineObjectList& list, TV7_Layer layer);

/// Compares the 3-D list with each board list of its name (HeightRulesToObjectList) by area and centroid, and writes
/// it back once when a shape changed, it is more than 0.1 mil higher, or a comparison is not possible. A report writes
/// nothing, and says "Cannot compare : " where it cannot. True when it wrote, or in a report would have written.
bool UpdateVudedoHeightRule(const BoardWriter& writer, const TBoardOutlineObjectList& heightRuleFrom3D,
                            const TShapeList& boardHeightRules, bool compareReport);

}  // namespace quorvel
