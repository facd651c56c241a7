/*
 * Editor iterators are set up here with kind and layer filters and drained into lists. OverBoard,
 * OverArea and OverGroup choose what is walked, Collect and CollectIf choose what is kept, and the
 * public queries are mostly pairings of the two. A null owner travels through as a null iterator,
 * which FirstObject turns into an immediate end. Queries for a legacy layer set let the iterator
 * filter, while those for one TV7_Layer walk all layers and test each object with IsOn.
 */
#include "board/access/gather.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "host/pcb/pcb.h"

namespace quorvel {
namespace {

/// Nothing stands for all layers, those without a legacy number included.
using LayerFilter = std::optional<TV6_LayerSet>;
// An empty optional makes Filtered call AddFilter_AllLayers. Passing kAllLayers instead would fill
// the optional and filter by legacy numbers, which leaves out layers that have none.
const LayerFilter kAnyLayer;

// An owner that is null gives a null iterator, which has no objects.

IteratorPtr Filtered(IteratorPtr iterator, const TObjectSet& kinds, const LayerFilter& layers) {
    // The iterator must not be null here; the three callers test their owner first.
    iterator->AddFilter_ObjectSet(kinds);
    if (layers) {
        iterator->AddFilter_LayerSet(*layers);
    } else {
        iterator->AddFilter_AllLayers();
    }
    return iterator;
}

IteratorPtr OverBoard(const BoardPtr& board, const TObjectSet& kinds, const LayerFilter& layers,
                      TIterationMethod method = eProcessAll) {
    if (!board) {
        return nullptr;
    }
    IteratorPtr iterator = Filtered(board->BoardIterator_Create(), kinds, layers);
    iterator->AddFilter_Method(method);
    return iterator;
}

IteratorPtr OverArea(const BoardPtr& board, const TObjectSet& kinds, const LayerFilter& layers,
                     const TCoordRect& area) {
    if (!board) {
        return nullptr;
    }
    IteratorPtr iterator = board->SpatialIterator_Create();
    iterator->AddFilter_Area(area);
    return Filtered(std::move(iterator), kinds, layers);
}

IteratorPtr OverGroup(const GroupPtr& group, const TObjectSet& kinds, const LayerFilter& layers) {
    return group ? Filtered(group->GroupIterator_Create(), kinds, layers) : nullptr;
}

PrimitivePtr FirstObject(const IteratorPtr& iterator) {
    // A null iterator looks like an empty one, so loops that start here end before they would call
    // NextPCBObject on it.
    return iterator ? iterator->FirstPCBObject() : nullptr;
}

template <typename Predicate>
PrimitiveList CollectIf(const IteratorPtr& iterator, Predicate wanted) {
    PrimitiveList found;
    // Moving `object` into the list is fine because the loop step assigns it anew before the
    // condition reads it. The walk is finished when the list is returned, so a caller can change
    // the board while going through the result.
    for (PrimitivePtr object = FirstObject(iterator); object; object = iterator->NextPCBObject()) {
        if (wanted(object)) {
            found.Add(std::move(object));
        }
    }
    return found;
}

PrimitiveList Collect(const IteratorPtr& iterator) {
    return CollectIf(iterator, [](const PrimitivePtr&) { return true; });
}

auto IsOn(TV7_Layer layer) {
    // The layer is captured by value, since the lambda outlives this function's parameter.
    return [layer](const PrimitivePtr& object) { return object->GetState_V7Layer() == layer; };
}

ComponentBodyPtr FirstGenericBody(const PrimitiveList& objects) {
    const List<ComponentBodyPtr> bodies = ObjectsAs<IPCB_ComponentBody>(objects);
    const auto found = std::ranges::find_if(bodies, IsGenericModelBody);
    return found == bodies.end() ? nullptr : *found;
}

}  // namespace

PrimitiveList GetBoardObjectsByObjectAndLayerSet(const BoardPtr& board, const TObjectSet& kinds,
                                                 const TV6_LayerSet& layers) {
    return Collect(OverBoard(board, kinds, layers));
}

PrimitiveList GetBoardObjectsByObjectSetAllLayers(const BoardPtr& board, const TObjectSet& kinds) {
    return Collect(OverBoard(board, kinds, kAnyLayer));
}

void GetBoardObjectsOnLayer(const BoardPtr& board, const TObjectSet& kinds, TV7_Layer layer, PrimitiveList& found) {
    found.Append(GetBoardObjectsOnLayer(board, kinds, layer));
}

PrimitiveList GetBoardObjectsOnLayer(const BoardPtr& board, const TObjectSet& kinds, TV7_Layer layer) {
    // The layer may have no legacy number, so a TV6_LayerSet could not name it; all layers are
    // walked and the object's own layer is compared. The match is exact: a pad whose layer is
    // eV6_MultiLayer is not found under a copper layer that it passes through.
    return CollectIf(OverBoard(board, kinds, kAnyLayer), IsOn(layer));
}

PrimitiveList GetFreeBoardObjectsByObjectAndLayerSet(const BoardPtr& board, const TObjectSet& kinds,
                                                     const TV6_LayerSet& layers) {
    return Collect(OverBoard(board, kinds, layers, eProcessFree));
}

PrimitiveList GetBoardObjectsInArea(const BoardPtr& board, const TObjectSet& kinds, const TV6_LayerSet& layers,
                                    const TCoordRect& area) {
    return Collect(OverArea(board, kinds, layers, area));
}

PrimitiveList GetBoardObjectsInAreaOnLayer(const BoardPtr& board, const TObjectSet& kinds, TV7_Layer layer,
                                           const TCoordRect& area) {
    return CollectIf(OverArea(board, kinds, kAnyLayer, area), IsOn(layer));
}

void GetSplitPlaneRegions(const BoardPtr& board, const IPCB_SplitPlane& plane, PrimitiveList& found) {
    // The legacy number is worked out before `found` is touched, so the list is unchanged when the
    // conversion throws.
    const TV6_LayerSet layer = {LegacyLayerNumber(plane.GetState_V7Layer())};
    found.Append(CollectIf(OverBoard(board, {eRegionObject}, layer),
                           [](const PrimitivePtr& region) { return region->GetState_InPolygon(); }));
}

bool ViaSpansLayer(const IPCB_Via& via, TV6_Layer layer) {
    const LayerObjectPtr start = via.StartLayer();
    const LayerObjectPtr stop = via.StopLayer();
    // The start layer is taken to have the lower number. With start 1 and stop 4, layers 1 and 4
    // pass and 5 does not. A via that lacks either layer object spans nothing.
    return start && stop && start->V6_LayerID() <= layer && layer <= stop->V6_LayerID();
}

void GetViasThroughLayer(const BoardPtr& board, TV6_Layer layer, PrimitiveList& found) {
    // The filter asks for vias on the multi-layer; which layers a via reaches is then decided from
    // its start and stop layers, not from its own layer.
    for (const ViaPtr& via :
         ObjectsAs<IPCB_Via>(GetBoardObjectsByObjectAndLayerSet(board, {eViaObject}, {eV6_MultiLayer}))) {
        if (ViaSpansLayer(*via, layer)) {
            found.Add(via);
        }
    }
}

PrimitiveList GetComponentObjectsByObjectAndLayerSet(const ComponentPtr& component, const TObjectSet& kinds,
                                                     const TV6_LayerSet& layers) {
    return Collect(OverGroup(component, kinds, layers));
}

PrimitiveList GetComponentObjectsByObjectSetAllLayers(const ComponentPtr& component, const TObjectSet& kinds) {
    return Collect(OverGroup(component, kinds, kAnyLayer));
}

PrimitiveList GetComponentBodies(const ComponentPtr& component) {
    return GetComponentObjectsByObjectAndLayerSet(component, {eComponentBodyObject}, kAllLayers);
}

PrimitiveList GetLibraryObjects(const LibraryPtr& library) {
    // The library's iterator is used as created, without kind or layer filters.
    return Collect(library ? library->LibraryIterator_Create() : nullptr);
}

PrimitiveList GetLibComponentObjects(const LibComponentPtr& footprint, const TObjectSet& kinds) {
    return Collect(OverGroup(footprint, kinds, kAnyLayer));
}

PrimitiveList GetLibComponentObjectsOnLayer(const LibComponentPtr& footprint, const TObjectSet& kinds,
                                            TV7_Layer layer) {
    return CollectIf(OverGroup(footprint, kinds, kAnyLayer), IsOn(layer));
}

PrimitiveList GetLibComponentBodies(const LibComponentPtr& footprint) {
    return GetLibComponentObjects(footprint, {eComponentBodyObject});
}

bool BoardHasObjectsOfSet(const BoardPtr& board, const TObjectSet& kinds, TV6_Layer layer) {
    return FirstObject(OverBoard(board, kinds, TV6_LayerSet{layer})) != nullptr;
}

bool BoardHasTeardrops(const BoardPtr& board, const TV6_LayerSet& layers) {
    const IteratorPtr iterator = OverBoard(board, kTracksAndArcs, layers);
    PrimitivePtr object = FirstObject(iterator);
    // `iterator` is dereferenced only while `object` is set, which implies that the iterator is
    // not null. Only tracks and arcs are examined for the teardrop flag.
    while (object && !object->GetState_TearDrop()) {
        object = iterator->NextPCBObject();
    }
    return object != nullptr;
}

bool IsGenericModelBody(const ComponentBodyPtr& body) {
    // Null bodies and bodies without a model give false, so the function can serve directly as the
    // predicate in FirstGenericBody.
    const ModelPtr model = body ? body->Model() : nullptr;
    return model && model->GetState_ModelType() == e3DModelType_Generic;
}

ComponentBodyPtr GetGenericComponentBody(const ComponentPtr& component) {
    return FirstGenericBody(GetComponentBodies(component));
}

bool ComponentHasGenericBody(const ComponentPtr& component) {
    return GetGenericComponentBody(component) != nullptr;
}

bool LibComponentHasGenericBody(const LibComponentPtr& footprint) {
    return FirstGenericBody(GetLibComponentBodies(footprint)) != nullptr;
}

void MoveObjectsOnLayerToList(TV7_Layer layer, PrimitiveList& source, PrimitiveList& target) {
    // Counts what `target` held before the call, so objects added below do not affect what leaves
    // `source`. The count works per occurrence: with A once in `target` and A, A, B in `source`,
    // none on the layer, the first A is dropped and A, B remain.
    std::unordered_map<PrimitivePtr, int> timesHeld;
    for (const PrimitivePtr& object : target) {
        ++timesHeld[object];
    }
    PrimitiveList remaining;
    for (const PrimitivePtr& object : source) {
        // The null test protects IsOn, which dereferences the object. An object on the layer is
        // added even if `target` already has it. Since `target` grows while `source` is being
        // read, the two must be different lists.
        if (object && IsOn(layer)(object)) {
            target.Add(object);
        } else if (const auto held = timesHeld.find(object); held == timesHeld.end() || held->second-- <= 0) {
            remaining.Add(object);
        }
    }
    // `source` is replaced only after the loop, because the loop is still reading it.
    source = std::move(remaining);
}

}  // namespace quorvel
