// Shapes with their holes clipped by an outline, an area less the union of shapes, and unions made in spatial
// batches. Groups are read as area_polygons.h says, and lengths are editor units.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board3d/features/areas/area_polygons.h"
#include "geometry/clipping/list_clipping.h"

namespace quorvel {

/// Clips each solid of `group` together with its holes by the area inside `outline`. A shape wholly on the kept
/// side stays as it is, arcs and all; one wholly on the other side goes; the rest are cut, their arcs fitted again,
/// and every piece and hole has the properties of the solid it came from. Empty lists go, and holes that lie in no
/// solid stay. The first list afterwards has the first list's properties. False, with `group` untouched, when a
/// list cannot be made a polygon or the clipper fails; `failure` then says why.
bool ClipAreaShapes(const ClipperPolygon& outline, ClipKeep keep, TShapeList& group, std::string* failure = nullptr);

/// Gives the first list `properties`, but it stays a hole or a solid.
void GiveFirstListProperties(const OutlineProperties& properties, TShapeList& lists);

/// The union of the shapes, one batch for each set of shapes whose boxes meet, so that no run of the clipper holds
/// shapes that cannot touch. Each batch gives its solids counter-clockwise and its holes clockwise. Nothing when the
/// clipper fails.
std::optional<std::vector<ClipperPolygons>> UniteInBatches(const AreaPolygons& shapes);

/// The union of a cover's shapes in batches, made once for as many bases as it covers.
struct UnitedCover {
    std::vector<ClipperPolygons> batches;
    std::vector<int> singleShape;  ///< For each batch of one shape, that shape; else kNotFound.
};

/// Nothing when the clipper fails.
std::optional<UnitedCover> UniteCover(const AreaPolygons& cover);

/// What the shapes of `base` leave uncovered by the union of the shapes of a cover.
struct UncoveredArea {
    /// Solids counter-clockwise, holes clockwise.
    ClipperPolygons pieces;
    /// Shapes of the cover that lie clear inside a base shape and touch no other: each is a hole as it is, and its
    /// holes are islands.
    std::vector<int> holeShapes;
};

/// Batches of the cover that lie clear inside one base shape become its holes without clipping; only those that meet
/// an edge are clipped. Nothing when the clipper fails.
std::optional<UncoveredArea> AreaLessUnion(const AreaPolygons& base, const UnitedCover& cover);

/// Appends the uncovered area as lists with `properties`: the pieces, solids first and arcs fitted where `sources`
/// had arcs, then the cover's lists that stand as holes, as they are. Gives the indexes in `lists` of the pieces that
/// arcs could not be fitted to.
std::vector<int> AppendUncovered(const UncoveredArea& area, const TShapeList& cover, const AreaPolygons& coverArea,
                                 const TShapeList& sources, const OutlineProperties& properties, TShapeList& lists);

/// Fits arcs to the pieces of a clip when one of `sources` has any, as stroking them made lines of them. Gives the
/// indexes of the pieces that could not be fitted.
std::vector<int> FitArcsWhereTheyWere(const TShapeList& sources, TShapeList& pieces);

}  // namespace quorvel
