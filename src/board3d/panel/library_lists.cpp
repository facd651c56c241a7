/*
 * Sorts the primitives and component bodies of one layer into bins, one for each tree category,
 * and hands over the bins that received entries. Both readers write into the same CategoryLines
 * array, indexed by Category, and the last loop walks it in enum order, so the enum fixes the
 * order of the tree. A captured list finds its bin through the comment tag of its first element.
 */
#include "board3d/panel/library_lists.h"

#include <array>

#include "board/access/board_layers.h"
#include "board/bodies/body_outlines.h"
#include "board/capture/objects.h"
#include "board/capture/tags.h"

namespace quorvel {
namespace {

// The values index both kCategoryNames and CategoryLines, so a new category needs its name at the
// same position, and kCategoryCount must stay last because it sizes both arrays.
enum Category { kTracks, kArcs, kFills, kRegions, kPads, kBodies, kStepModels, kCategoryCount };

constexpr std::array<const char*, kCategoryCount> kCategoryNames{"Tracks", "Arcs",   "Fills",     "Regions",
                                                                 "Pads",   "Bodies", "StepModels"};

/// How the captured lists of one kind are entered.
struct PrimitiveRow {
    const char* comment;  ///< Of the list's first element.
    Category category;
    const char* prefix;
};

constexpr PrimitiveRow kPrimitiveRows[] = {
    {tags::kTracks, kTracks, "Track_"}, {tags::kArcs, kArcs, "Arc_"},          {tags::kCircles, kArcs, "Circle_"},
    {tags::kFills, kFills, "Fill_"},    {tags::kRegions, kRegions, "Region_"}, {tags::kPads, kPads, "Region_"},
};

using CategoryLines = std::array<TStringList, kCategoryCount>;

// Null for a comment that has no row; the caller then leaves the whole list out.
const PrimitiveRow* RowOf(const TOutlineObject& first) {
    for (const PrimitiveRow& row : kPrimitiveRows) {
        if (first.Comment == row.comment) {
            return &row;
        }
    }
    return nullptr;
}

void AddPrimitiveLines(const BoardPtr& board, TV7_Layer layer, CategoryLines& categories) {
    TShapeList captured;
    CaptureLayerObjects(board, layer, captured);
    int number = 0;
    for (const TBoardOutlineObjectList& objects : captured) {
        const PrimitiveRow* row = objects.empty() ? nullptr : RowOf(objects.First());
        if (!row) {
            continue;
        }
        const TOutlineObject& first = objects.First();
        const bool padWithName = row->category == kPads && !first.PadDes.empty();
        // The number also advances past a pad entered by its designator: a track, a pad "3" and an
        // arc give "Track_0", "3" and "Arc_2". Lists that were skipped above take no number.
        const std::string name = padWithName ? std::string(first.PadDes) : row->prefix + std::to_string(number);
        categories[row->category].Add(name + "=" + std::string(first.UniqueId));
        ++number;
    }
}

void AddBodyLines(const BoardPtr& board, TV7_Layer layer, CategoryLines& categories) {
    TShapeList bodies;
    ComponentBodiesToOutlineLists(board, layer, bodies);
    for (const TBoardOutlineObjectList& body : bodies) {
        // An empty body has no first element to supply the tag and the unique id.
        if (body.empty()) {
            continue;
        }
        const Category category = body.First().Comment == tags::kGeneric ? kStepModels : kBodies;
        categories[category].Add(std::string(body.fListName) + "=" + std::string(body.First().UniqueId));
    }
}

}  // namespace

void PopulatePcbLibTreeViewLists(const PanelState& state, std::string_view layerName, PanelCategoryList& list) {
    state.stacks.fIsRigidFlexPcb = false;
    const TV6_Layer legacy = FindLayerByName(state.context.FBoard, layerName);
    if (legacy == eV6_NoLayer) {
        return;
    }
    CategoryLines categories;
    AddPrimitiveLines(state.context.FBoard, legacy, categories);
    AddBodyLines(state.context.FBoard, legacy, categories);
    for (int index = 0; index < kCategoryCount; ++index) {
        if (categories[index].Count() > 0) {
            list.Add({kCategoryNames[index], std::move(categories[index])});
        }
    }
}

}  // namespace quorvel
