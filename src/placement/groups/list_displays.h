// A placement list shown to the user: as text, in a memo, in boxes and as a tree.
#pragma once

#include <string>
#include <vector>

#include "base/text/string_list.h"
#include "placement/list/placement_list.h"

namespace quorvel {

/// PopulateOutlineFromBodies on the first record of each package.
void PopulateOutlinesFromBodies(TIdfPartPlacementObjectList& list);

/// Nothing for an empty list; else the heading, a line for each record, followed with `detail` by its shapes, and the
/// sub-assembly names.
void ShowList(const TIdfPartPlacementObjectList& list, bool detail, TStringList& lines);
/// ShowList without detail, shown with the offer to copy it.
void DisplayList(const TIdfPartPlacementObjectList& list);
/// ShowList with detail, appended to a memo's lines.
void ListToMemo(const TIdfPartPlacementObjectList& list, TStringList& memo);

/// The shapes of the first record of each package.
void ShowAllOutlinesToList(const TIdfPartPlacementObjectList& list, TStringList& lines);
/// Those lines under "PlaceData", with the offer to copy them.
void ShowAllOutlines(const TIdfPartPlacementObjectList& list);
/// The STEP model lines of all records, one after the other, with the offer to copy them.
void ShowStepFiles(const TIdfPartPlacementObjectList& list);
/// The element lines of each record's top assembly drawing.
void ShowAssemblyDrawingData(const TIdfPartPlacementObjectList& list, TStringList& lines);

/// One named node of a tree view and those under it.
struct TreeNode {
    std::string text;
    std::vector<TreeNode> children;

    TreeNode& Add(std::string childText) { return children.emplace_back(TreeNode{std::move(childText), {}}); }
    bool operator==(const TreeNode&) const = default;
};

/// Adds under `node` "Placement", with a node for each record and under it "Part Outline" and "Bodies" (one node for
/// each body) where it has them; then sorts the list by footprint and adds "Parts", with a node for each footprint,
/// ignoring case, and its designators.
void PopulateTreeView(TIdfPartPlacementObjectList& list, TreeNode& node);

}  // namespace quorvel
