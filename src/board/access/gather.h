// Finding board objects by kind, layer and area, in the order in which the editor gives them. A null board,
// component or library has none. An operation that takes the list to fill appends to it.
#pragma once

#include <memory>
#include <utility>

#include "host/pcb/primitive.h"

namespace quorvel {

/// The entries that have the interface, in order: `for (const PadPtr& pad : ObjectsAs<IPCB_Pad>(objects))`.
template <typename Interface>
List<std::shared_ptr<Interface>> ObjectsAs(const PrimitiveList& objects) {
    List<std::shared_ptr<Interface>> found;
    for (const PrimitivePtr& object : objects) {
        if (auto viewed = As<Interface>(object)) {
            found.Add(std::move(viewed));
        }
    }
    return found;
}

// On a board, the members of components and polygons included.
PrimitiveList GetBoardObjectsByObjectAndLayerSet(const BoardPtr& board, const TObjectSet& kinds,
                                                 const TV6_LayerSet& layers);
/// Also on the layers without a legacy number.
PrimitiveList GetBoardObjectsByObjectSetAllLayers(const BoardPtr& board, const TObjectSet& kinds);
void GetBoardObjectsOnLayer(const BoardPtr& board, const TObjectSet& kinds, TV7_Layer layer, PrimitiveList& found);

PrimitiveList GetBoardObjectsOnLayer(const BoardPtr& board, const TObjectSet& kinds, TV7_Layer layer);
/// Without those members.
PrimitiveList GetFreeBoardObjectsByObjectAndLayerSet(const BoardPtr& board, const TObjectSet& kinds,
                                                     const TV6_LayerSet& layers);

// The objects whose bounding rectangle overlaps or touches `area`.
PrimitiveList GetBoardObjectsInArea(const BoardPtr& board, const TObjectSet& kinds, const TV6_LayerSet& layers,
                                    const TCoordRect& area);
PrimitiveList GetBoardObjectsInAreaOnLayer(const BoardPtr& board, const TObjectSet& kinds, TV7_Layer layer,
                                           const TCoordRect& area);

/// The regions on the plane's layer that belong to a polygon, whichever that is. Throws for a layer without a
/// legacy number.
void GetSplitPlaneRegions(const BoardPtr& board, const IPCB_SplitPlane& plane, PrimitiveList& found);

/// True when the legacy number of `layer` lies between those of the via's start and stop layer, both included.
bool ViaSpansLayer(const IPCB_Via& via, TV6_Layer layer);
void GetViasThroughLayer(const BoardPtr& board, TV6_Layer layer, PrimitiveList& found);

// The members of a component.
PrimitiveList GetComponentObjectsByObjectAndLayerSet(const ComponentPtr& component, const TObjectSet& kinds,
                                                     const TV6_LayerSet& layers);
PrimitiveList GetComponentObjectsByObjectSetAllLayers(const ComponentPtr& component, const TObjectSet& kinds);
PrimitiveList GetComponentBodies(const ComponentPtr& component);

/// The footprints of a library.
PrimitiveList GetLibraryObjects(const LibraryPtr& library);

// The members of a footprint.
PrimitiveList GetLibComponentObjects(const LibComponentPtr& footprint, const TObjectSet& kinds);
PrimitiveList GetLibComponentObjectsOnLayer(const LibComponentPtr& footprint, const TObjectSet& kinds, TV7_Layer layer);
PrimitiveList GetLibComponentBodies(const LibComponentPtr& footprint);

// These stop at the first object that they find.
bool BoardHasObjectsOfSet(const BoardPtr& board, const TObjectSet& kinds, TV6_Layer layer);
bool BoardHasTeardrops(const BoardPtr& board, const TV6_LayerSet& layers);

/// True for a body whose model stands for a model file.
bool IsGenericModelBody(const ComponentBodyPtr& body);
/// The first such body; null when there is none.
ComponentBodyPtr GetGenericComponentBody(const ComponentPtr& component);
bool ComponentHasGenericBody(const ComponentPtr& component);
bool LibComponentHasGenericBody(const LibComponentPtr& footprint);

/// Moves the objects on `layer` to the end of `target`. An object that `target` held before leaves `source` too.
void MoveObjectsOnLayerToList(TV7_Layer layer, PrimitiveList& source, PrimitiveList& target);

}  // namespace quorvel
