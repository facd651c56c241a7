// The steps of which a pass over one layer is made. Objects come in board order, so of two the earlier one stays.
#pragma once

#include <string>
#include <string_view>

#include "base/text/string_list.h"
#include "host/client/status_bar.h"
#include "host/pcb/primitive.h"

namespace quorvel {

PrimitiveList ObjectsOnLayer(const BoardPtr& board, const TObjectSet& kinds, TV7_Layer layer);

/// The other objects that the editor finds in the bounding rectangle of `object`, which no tolerance widens.
PrimitiveList NeighboursOnLayer(const BoardPtr& board, const PrimitivePtr& object, const TObjectSet& kinds,
                                TV7_Layer layer);

/// Visits each object that is not null, with one step of progress for every entry.
template <typename Handle, typename Visit>
void VisitWithProgress(const std::string& caption, const List<Handle>& objects, Visit visit) {
    const ProgressScope progress(caption, objects.Count());
    for (const Handle& object : objects) {
        if (object) {
            visit(object);
        }
        progress.Step();
    }
}

/// Unless there are none, adds the line "Deleted <count><what>" and removes the objects in one batch.
void RemoveAndReport(const BoardPtr& board, const PrimitiveList& objects, std::string_view what, TStringList& messages);

}  // namespace quorvel
