// New components from outline data, and the bodies that carry a component's model file.
#pragma once

#include <functional>
#include <string>

#include "geometry/list/outline_list.h"
#include "host/pcb/components.h"

namespace quorvel {

// Each adds one component at `location` to the board; null without a board or when the editor makes none. The
// outline data is in board coordinates. A member that cannot be made is left out.

/// The regions that `createRegion` adds to the board, asked for one at a time.
ComponentPtr CreateComponentOfRegions(const BoardPtr& board, TCoordPoint location, int count,
                                      const std::function<RegionPtr(int index)>& createRegion);
/// CreateRegionOnBoard for each shape.
ComponentPtr CreateComponentFromRegionLists(const BoardPtr& board, const TShapeList& shapes, TCoordPoint location,
                                            TV7_Layer layer);
/// CreateRegionFromLoops for each list; pass them with std::move when they are not needed afterwards.
ComponentPtr CreateComponentFromShapesWithHoles(const BoardPtr& board, TShapeList outlines, TCoordPoint location,
                                                TV7_Layer layer);
/// Lines as tracks and arcs as arcs, each with its own width, and rectangles as fills; nothing else, not even circles.
ComponentPtr CreateComponentFromOutlineList(const BoardPtr& board, const TBoardOutlineObjectList& list,
                                            TCoordPoint location, TV7_Layer layer);

struct ComponentProperties {
    std::string pattern;
    std::string comment;
    std::string sourceDescription;
    bool nameOn = false;
    bool commentOn = false;
    TComponentKind kind = eComponentKind_Standard;
};

void SetComponentProperties(IPCB_Component& component, const ComponentProperties& properties);

/// Puts the component on the other side between its own modify messages; its members cross over with it and are
/// mirrored. A component on neither signal layer goes to the bottom.
void FlipComponent(const ComponentPtr& component);

/// Takes the primitive out of the component and off its board, between modify messages for the component.
void RemovePrimitiveFromComponent(const ComponentPtr& component, const PrimitivePtr& primitive);

/// Removes the body that GetGenericComponentBody finds. True when none is left afterwards.
bool RemoveGenericBodyFromComponent(const ComponentPtr& component);

/// Adds a body with the file's model to the component and its board, between modify messages for the component.
/// Null, with nothing added, when the file is missing or cannot be loaded.
ComponentBodyPtr AddModelFileBodyToComponent(const ComponentPtr& component, const std::string& path);

/// The same with the model turned by 90 degrees about x. No message is sent, and an error while loading is thrown.
ComponentBodyPtr AddModelFileBodyToComponentRotatedX90(const ComponentPtr& component, const std::string& path);

}  // namespace quorvel
