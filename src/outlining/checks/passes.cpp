/*
 * Steps shared by the checks that go over one layer: gathering objects of given kinds, narrowing
 * them to those around one object, and removing a batch with a line in the messages.
 */
#include "outlining/checks/passes.h"

#include <fmt/format.h>

#include "board/access/changes.h"
#include "board/access/gather.h"
#include "outlining/checks/vocabulary.h"
#include "shell/messages/message_texts.h"

namespace quorvel {

PrimitiveList ObjectsOnLayer(const BoardPtr& board, const TObjectSet& kinds, TV7_Layer layer) {
    PrimitiveList objects;
    GetBoardObjectsOnLayer(board, kinds, layer, objects);
    return objects;
}

PrimitiveList NeighboursOnLayer(const BoardPtr& board, const PrimitivePtr& object, const TObjectSet& kinds,
                                TV7_Layer layer) {
    PrimitiveList neighbours = GetBoardObjectsInAreaOnLayer(board, kinds, layer, object->BoundingRectangle());
    // The area search can return the object itself, which would otherwise count as its own
    // neighbour.
    RemoveFromInterfaceList(object, neighbours);
    return neighbours;
}

void RemoveAndReport(const BoardPtr& board, const PrimitiveList& objects, std::string_view what,
                     TStringList& messages) {
    if (!objects.empty()) {
        messages.Add(fmt::format("{}{}{}", msg::kDeleted, objects.Count(), what));
        RemoveObjectsFromBoard(board, objects);
    }
}

}  // namespace quorvel
