/*
 * Tests whether the tracks and arcs of an outline join up without gaps, for board layers, placed
 * components and library footprints. The check of a board layer goes through
 * CheckPrimitiveEndPoints, which can also be told to fix ends, and it selects and reports what
 * still has a gap. Components and footprints are judged from a plain list of objects instead:
 * FindOpenFootprintObjects filters it by layer, and ObjectsWithOpenEnds looks for partners at each
 * end. Results mostly show as a selection on the board, so the checks of components and footprints
 * clear the old one first.
 */
#include "outlining/checks/enclosure.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text/text.h"
#include "board/access/board_layers.h"
#include "board/access/gather.h"
#include "board/access/processes.h"
#include "geometry/spatial/point_grid.h"
#include "outlining/checks/layer_gaps.h"
#include "outlining/checks/passes.h"
#include "shell/messages/boxes.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

// Fixing may bridge up to 0.5 mil, while the check accepts only 0.02 mil. A gap of 3000 is thus
// within reach of a fix, but is an error when fixing is off.
constexpr TCoord kFixTolerance = 5000;
constexpr TCoord kCheckTolerance = 200;

/// Gives the objects that have an open end.
PrimitiveList CheckEndPoints(const BoardPtr& board, TV7_Layer layer, const PrimitiveList& objects,
                             const std::string& caption, bool fix, TCoord tolerance, PrimitiveSet& unjoinedArcs) {
    PrimitiveList gapObjects;
    VisitWithProgress(caption, objects, [&](const PrimitivePtr& object) {
        CheckPrimitiveEndPoints(board, object, layer, fix, tolerance, gapObjects, unjoinedArcs);
    });
    return gapObjects;
}

// The lists of open objects from these runs are dropped, because the check that follows finds what
// is still open. Only `unjoinedArcs` carries over. The tracks are gathered after the arcs have
// been handled.
void FixEndPoints(const BoardPtr& board, TV7_Layer layer, TCoord tolerance, PrimitiveSet& unjoinedArcs) {
    SetStatusBarState(kStatusBarText, msg::kCheckingArcEndPoints);
    if (const PrimitiveList arcs = ObjectsOnLayer(board, {eArcObject}, layer); !arcs.empty()) {
        CheckEndPoints(board, layer, arcs, msg::kFixingArcs, /*fix=*/true, tolerance, unjoinedArcs);
    }
    SetStatusBarState(kStatusBarText, msg::kCheckingTrackEndPoints);
    const PrimitiveList tracks = ObjectsOnLayer(board, {eTrackObject}, layer);
    CheckEndPoints(board, layer, tracks, msg::kFixingTracks, /*fix=*/true, tolerance, unjoinedArcs);
}

void ShowOpenOutlineError(const std::string& layerName, int gapObjects, int unjoinedArcs) {
    const auto countLine = [&](int count, std::string_view what) {
        return fmt::format("{}{}{}{}{}", kBoxLineBreak, msg::kThereAre, count, what, layerName);
    };
    ShowError(msg::kOutlineMustBeEnclosed + countLine(gapObjects, msg::kGapErrorObjectsOn) +
              countLine(unjoinedArcs, msg::kNonIntersectingArcsOn));
}

// Takes its list by value, so the deletion leaves the caller's list alone. Null entries go too, so
// later code can use each object without a test.
PrimitiveList OnlyOnLayer(PrimitiveList objects, TV7_Layer layer) {
    objects.DeleteIf([&](const PrimitivePtr& object) { return !object || object->GetState_V7Layer() != layer; });
    return objects;
}

/// The objects for which AreBothEndsConnected is false, each tested only against those with an end near its own.
PrimitiveList ObjectsWithOpenEnds(const PrimitiveList& objects) {
    // WithinTolerance compares magnitudes, so the grid must as well.
    const auto magnitudesOfEnds = [](const PrimitivePtr& object) {
        const auto magnitudes = [](TCoordPoint point) { return Point{std::fabs(point.X), std::fabs(point.Y)}; };
        const std::optional<CoordEnds> ends = GetPrimitiveEndPoints(object);
        return ends ? std::vector{magnitudes(ends->start), magnitudes(ends->end)} : std::vector<Point>{};
    };
    // Each object can add two ends, hence twice the count. The grid is built with the tolerance
    // that AreBothEndsConnected uses, so its candidates suit that test.
    PointGrid grid(kCheckTolerance, 2 * objects.Count());
    for (int i = 0; i < objects.Count(); ++i) {
        for (const Point end : magnitudesOfEnds(objects[i])) {
            grid.Add(i, end);
        }
    }
    PrimitiveList open;
    for (const PrimitivePtr& object : objects) {
        PrimitiveList near;
        for (const Point end : magnitudesOfEnds(object)) {
            // The object itself turns up here, and a neighbour may do so twice. Neither matters,
            // since AreBothEndsConnected skips the object and merely sets its flags again.
            for (const int index : grid.AllNear(end)) {
                near.Add(objects[index]);
            }
        }
        // An object without end points has nothing in `near` and therefore counts as open.
        if (!AreBothEndsConnected(near, object)) {
            open.Add(object);
        }
    }
    return open;
}

// Any layer other than the bottom one leads to the top overlay.
TV7_Layer OverlayOf(const IPCB_Component& component) {
    return component.GetState_V7Layer() == eV6_BottomLayer ? eV6_BottomOverlay : eV6_TopOverlay;
}

/// The library's first footprint that has the current one's name.
LibComponentPtr FindCurrentFootprint(const LibraryPtr& library) {
    const LibComponentPtr current = library->GetState_CurrentComponent();
    if (!current) {
        return nullptr;
    }
    const std::string name = current->GetState_Pattern();
    for (const LibComponentPtr& footprint : ObjectsAs<IPCB_LibComponent>(GetLibraryObjects(library))) {
        if (SameText(footprint->GetState_Pattern(), name)) {
            return footprint;
        }
    }
    return nullptr;
}

}  // namespace

bool LayerHasPrimitives(const BoardPtr& board, TV7_Layer layer) {
    // A union of three ranges of kinds; a layer that holds only kinds between those ranges counts
    // as empty.
    const TObjectSet kinds = TObjectSet::Range(eArcObject, eCoordinateObject) |
                             TObjectSet::Range(eFromToObject, eDifferentialPairObject) |
                             TObjectSet::Range(eEmbeddedObject, eSplitPlaneObject);
    return !ObjectsOnLayer(board, kinds, layer).empty();
}

// True means that the outline has gaps, not that it is fine. Each object with a gap is selected
// and appended to `errors`, whether or not a message is shown.
bool CheckOutlineOnLayerWithTolerance(const BoardPtr& board, TV7_Layer layer, OutlineCheckOptions options,
                                      TCoord fixTolerance, PrimitiveList& errors) {
    PrimitiveSet unjoinedArcs;
    if (options.fix) {
        FixEndPoints(board, layer, fixTolerance, unjoinedArcs);
    }
    // Runs after the fix and gathers the objects again, so it judges the state that the fix left.
    // `unjoinedArcs` may already hold arcs from the fix; as a set, it counts each once in the
    // message.
    const PrimitiveList gapObjects = CheckEndPoints(board, layer, ObjectsOnLayer(board, kTracksAndArcs, layer),
                                                    msg::kChecking, /*fix=*/false, kCheckTolerance, unjoinedArcs);
    if (gapObjects.empty()) {
        return false;
    }
    for (const PrimitivePtr& object : gapObjects) {
        object->SetState_Selected(true);
        errors.Add(object);
    }
    if (options.showMessage) {
        ShowOpenOutlineError(GetLayerName(board, layer), gapObjects.Count(), unjoinedArcs.Items().Count());
    }
    return true;
}

// The list of errors is dropped here, but the objects stay selected.
bool CheckOutlineOnLayer(const BoardPtr& board, TV7_Layer layer, OutlineCheckOptions options) {
    PrimitiveList errors;
    return CheckOutlineOnLayerWithTolerance(board, layer, options, kFixTolerance, errors);
}

bool IsSelfClosedPrimitive(const PrimitivePtr& primitive) {
    // A null primitive is treated as having no kind, which is not closed.
    switch (primitive ? primitive->GetState_ObjectID() : eNoObject) {
    case eArcObject: return SpanOf(*As<IPCB_Arc>(primitive)) == kFullCircleSpan;
    case eFillObject:
    case eRegionObject: return true;
    default: return false;
    }
}

// Different objects may connect the two ends, so the flags add up over the list. False for a
// primitive without end points. An object on another layer does not count, even where the ends
// meet.
bool AreBothEndsConnected(const PrimitiveList& objects, const PrimitivePtr& primitive) {
    const std::optional<CoordEnds> own = GetPrimitiveEndPoints(primitive);
    if (!own) {
        return false;
    }
    bool startConnected = false;
    bool endConnected = false;
    for (const PrimitivePtr& other : objects) {
        const std::optional<CoordEnds> ends = GetPrimitiveEndPoints(other);
        if (!ends || other == primitive || other->GetState_V7Layer() != primitive->GetState_V7Layer()) {
            continue;
        }
        const auto meets = [&](TCoordPoint point) {
            return WithinTolerance(point, ends->start, kCheckTolerance) ||
                   WithinTolerance(point, ends->end, kCheckTolerance);
        };
        // Two tracks between the same points enclose nothing; with an arc, a pair does.
        const bool canEnclose =
            primitive->GetState_ObjectID() == eArcObject || other->GetState_ObjectID() == eArcObject;
        const bool meetsStart = meets(own->start);
        startConnected |= meetsStart;
        // A track from 0 to 5000 and another from 5000 to 0 meet at both ends, yet only the start
        // counts as connected. If either were an arc, both ends would count.
        endConnected |= meets(own->end) && (canEnclose || !meetsStart);
        if (startConnected && endConnected) {
            return true;
        }
    }
    return false;
}

int CountObjectsOnLayer(const PrimitiveList& objects, TV7_Layer layer) {
    return OnlyOnLayer(objects, layer).Count();
}

// The result is false only when a self-closed object shares the layer with others; then the first
// such object is all that is added to `open`. True does not mean closed: a track with a loose end
// gives true and is found in `open`. A lone full circle gives true and adds nothing.
bool FindOpenFootprintObjects(const PrimitiveList& objects, TV7_Layer layer, PrimitiveList& open) {
    const PrimitiveList outline = OnlyOnLayer(objects, layer);
    const int selfClosed = outline.IndexWhere(IsSelfClosedPrimitive);
    if (selfClosed == kNotFound) {
        open.Append(ObjectsWithOpenEnds(outline));
    } else if (outline.Count() > 1) {
        open.Add(outline[selfClosed]);
        return false;
    }
    return true;
}

bool IsOutlineOnLayerClosed(const PrimitiveList& objects, TV7_Layer layer) {
    PrimitiveList open;
    FindOpenFootprintObjects(objects, layer, open);
    // A layer without objects has nothing open either, so the count is needed to keep it from
    // passing as closed.
    return open.empty() && CountObjectsOnLayer(objects, layer) > 0;
}

bool IsComponentOutlineClosed(const ComponentPtr& component, TV7_Layer layer) {
    const TObjectSet kinds = {eArcObject, eTrackObject, eFillObject, eRegionObject};
    // Objects come from all layers of the component, and the layer is applied later. Other kinds,
    // such as text, are left out and cannot make the outline fail.
    return IsOutlineOnLayerClosed(GetComponentObjectsByObjectSetAllLayers(component, kinds), layer);
}

void CheckComponentOutlines(const BoardPtr& board, std::optional<TV7_Layer> layer, bool select) {
    if (!board) {
        return;
    }
    RunDeselectAll();
    const List<ComponentPtr> components =
        ObjectsAs<IPCB_Component>(GetBoardObjectsByObjectAndLayerSet(board, {eComponentObject}, kAllLayers));
    PrimitiveList failing;
    VisitWithProgress(msg::kCheckingComponentOutlines, components, [&](const ComponentPtr& component) {
        // A component passes when it is not subject to the check, or when its outline is closed on
        // the given layer or on the overlay of its own side. One closed outline is enough, so an
        // open one on the given layer does no harm if the overlay is closed.
        const bool passes = !IsOutlineCheckedComponent(*component) ||
                            (layer && IsComponentOutlineClosed(component, *layer)) ||
                            IsComponentOutlineClosed(component, OverlayOf(*component));
        if (!passes) {
            failing.Add(component);
        }
    });
    if (select) {
        SelectObjectsInList(failing);
    }
}

// Returns the layer that was really checked, which may differ from the one asked for, or a
// value-initialised layer when there is no library.
TV7_Layer CheckLibraryComponentOutline(const LibraryPtr& library, std::optional<TV7_Layer> layer) {
    if (!library) {
        return {};
    }
    RunDeselectAll();
    const PrimitiveList objects =
        GetLibComponentObjects(FindCurrentFootprint(library), {eArcObject, eTrackObject, eFillObject});
    // Falls back to the top overlay when no layer is given or the given one holds none of these
    // objects. If the overlay is empty as well, nothing gets selected, so an empty selection does
    // not prove that an outline exists.
    const TV7_Layer checked = layer && CountObjectsOnLayer(objects, *layer) > 0 ? *layer : eV6_TopOverlay;
    PrimitiveList open;
    FindOpenFootprintObjects(objects, checked, open);
    SelectObjectsInList(open);
    return checked;
}

}  // namespace quorvel
