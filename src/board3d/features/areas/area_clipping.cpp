/*
 * Cuts groups of shapes by an outline, unites the shapes of a cover and takes such a union away
 * from base shapes, running the clipper only where the position of the shapes does not settle the
 * result. ClipAreaShapes sorts each solid as inside, outside or crossing and clips the crossing
 * ones. For a subtraction, UniteCover makes batches, AreaLessUnion subtracts them and
 * AppendUncovered turns the outcome into lists, with shape indexes that refer to the same cover
 * throughout. Shapes kept whole and single cover shapes that become holes are copied from their
 * original lists, arcs included; pieces made from polygons go through FitArcsWhereTheyWere.
 */
#include "board3d/features/areas/area_clipping.h"

#include <algorithm>
#include <numeric>

#include "board3d/features/areas/arc_refitting.h"
#include "geometry/list/contents.h"
#include "geometry/spatial/box_index.h"

namespace quorvel {
namespace {

// Crossing stands for whatever needs the clipper: boundaries that meet, and also an outline that
// lies wholly within the shape.
enum class Placement { Inside, Outside, Crossing };

/// Where the area of `shape` lies as seen from `outline`.
Placement PlacementOf(const Ring& outline, const Ring& shape) {
    const RingRelation relation = outline.RelationOf(shape);
    if (relation.boundariesMeet) {
        return Placement::Crossing;
    }
    if (relation.inside) {
        return Placement::Inside;
    }
    // The outline may still lie within the shape. An outline of 10 by 10 in the middle of a shape
    // of 20 by 20 gives Crossing, as the shape must be cut down to it or get a hole; Outside would
    // drop the shape or keep it uncut.
    return shape.RelationOf(outline).inside ? Placement::Crossing : Placement::Outside;
}

void Append(ClipperPolygons& target, ClipperPolygons source) {
    target.insert(target.end(), std::make_move_iterator(source.begin()), std::make_move_iterator(source.end()));
}

// Clipping one shape at a time.

struct ShapeClip {
    const ClipperPolygon& outline;
    const Ring& outlineRing;
    ClipKeep keep;
};

/// Appends the lists that stand for one shape after the clip. False when the clipper fails.
bool ClipOneShape(const ShapeClip& clip, const TShapeList& group, const AreaPolygons& area, const AreaShape& shape,
                  TShapeList& results) {
    // The solid decides for its holes too, because they lie within it.
    const Placement placement = PlacementOf(clip.outlineRing, RingOf(area.polygons[shape.solid]));
    const Placement kept = clip.keep == ClipKeep::Inside ? Placement::Inside : Placement::Outside;
    if (placement == kept) {
        results.Add(group[shape.solid]);
        for (const int hole : shape.holes) {
            results.Add(group[hole]);
            // The hole may have been known only by running clockwise inside its solid, so the mark
            // is set to keep it a hole whatever list it is read with later.
            results.Last().fIsVudedoPolygonHole = true;
        }
        return true;
    }
    // Wholly on the side that goes: nothing is added, and this counts as success.
    if (placement != Placement::Crossing) {
        return true;
    }
    ClipperPolygons pieces;
    const ClipType type = clip.keep == ClipKeep::Inside ? ClipType::Intersection : ClipType::Difference;
    if (!ClipClipperPolygons(area.PolygonsOf(shape), {clip.outline}, type, pieces)) {
        return false;
    }
    // The pieces get a list of their own so that the arc fitting cannot reach shapes already in
    // the results.
    TShapeList made;
    AppendAreaPieces(pieces, group[shape.solid], made);
    // The holes count as sources as well: a solid of straight lines may have a round hole whose
    // arcs need fitting again.
    TShapeList sources{group[shape.solid]};
    for (const int hole : shape.holes) {
        sources.Add(group[hole]);
    }
    FitArcsWhereTheyWere(sources, made);
    results.Append(std::move(made));
    return true;
}

// Batches of shapes whose boxes meet.

class Partition {
public:
    explicit Partition(int count) : parents_(count) { std::iota(parents_.begin(), parents_.end(), 0); }

    int Root(int item) {
        // Each step hangs the item on its grandparent and goes there, which shortens later walks.
        // With parents 0 to 1 to 2 to 3, Root(0) hangs 0 on 2, moves to 2 and ends at 3.
        while (parents_[item] != item) {
            item = parents_[item] = parents_[parents_[item]];
        }
        return item;
    }
    // Links the roots, not the items, so that both whole sets merge.
    void Join(int a, int b) { parents_[Root(a)] = Root(b); }

private:
    std::vector<int> parents_;
};

// Compares the boxes of the solids only, as holes lie within them. Meeting is passed on: if A
// meets B and B meets C, all three share a batch even when A and C are apart.
std::vector<std::vector<int>> BatchesOf(const AreaPolygons& area) {
    std::vector<Box> boxes;
    boxes.reserve(area.shapes.size());
    for (const AreaShape& shape : area.shapes) {
        boxes.push_back(area.boxes[shape.solid]);
    }
    const BoxIndex index(boxes);
    Partition partition(static_cast<int>(boxes.size()));
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
        for (const int other : index.Overlapping(boxes[i])) {
            partition.Join(i, other);
        }
    }
    std::vector<std::vector<int>> batches;
    // Batches are numbered by their first shape. If shapes 0 and 2 meet and 1 stands alone, the
    // result is {0, 2} and {1}.
    std::vector<int> batchOfRoot(boxes.size(), kNotFound);
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
        int& batch = batchOfRoot[partition.Root(i)];
        if (batch == kNotFound) {
            batch = static_cast<int>(batches.size());
            batches.emplace_back();
        }
        batches[batch].push_back(i);
    }
    return batches;
}

/// The union of the shapes at `members`, in one run: shapes whose boxes meet may join into one polygon, and the
/// clipper pays more for tracing such a polygon again in a merge of partial unions than for making it once.
std::optional<ClipperPolygons> UniteBatch(const AreaPolygons& area, const std::vector<int>& members) {
    ClipperPolygons subject;
    for (const int member : members) {
        Append(subject, area.PolygonsOf(area.shapes[member]));
    }
    ClipperPolygons united;
    if (!ClipClipperPolygons(subject, {}, ClipType::Union, united)) {
        return std::nullopt;
    }
    return united;
}

// An area less a union.

struct CoverBatch {
    ClipperPolygons polygons;
    Box box;
};

// Needs at least one polygon, as it starts from the first; AreaLessUnion skips empty batches
// before calling it.
Box BoxOfPolygons(const ClipperPolygons& polygons) {
    Box box = PolygonBox(polygons.front());
    for (const ClipperPolygon& polygon : polygons) {
        box = United(box, PolygonBox(polygon));
    }
    return box;
}

/// True when every solid of the batch lies clear inside the shape's solid and clear of its holes.
bool LiesClearInside(const AreaPolygons& base, const AreaShape& shape, const Ring& solid, const CoverBatch& batch) {
    for (const ClipperPolygon& polygon : batch.polygons) {
        if (TwiceSignedArea(polygon) <= 0.0) {
            continue;
        }
        const Ring ring = RingOf(polygon);
        if (PlacementOf(solid, ring) != Placement::Inside) {
            return false;
        }
        for (const int hole : shape.holes) {
            // The box test spares making rings for holes that are far away. Any placement but
            // Outside fails, including a batch solid that surrounds the hole, since that overlaps
            // the hole's edge and has to be clipped.
            if (Overlaps(base.boxes[hole], ring.Bounds()) &&
                PlacementOf(RingOf(base.polygons[hole]), ring) != Placement::Outside) {
                return false;
            }
        }
    }
    return true;
}

/// Turned inside out: the batch's solids become holes and its holes islands.
void AppendInverted(ClipperPolygons polygons, ClipperPolygons& target) {
    // Reversing the vertices flips the sign of TwiceSignedArea, by which AppendAreaPieces tells
    // solids from holes.
    for (ClipperPolygon& polygon : polygons) {
        std::ranges::reverse(polygon);
    }
    Append(target, std::move(polygons));
}

/// A cover's shape that stands as a hole as it is: its outline a hole, its own holes islands.
void AppendShapeAsHole(const TShapeList& cover, const AreaShape& shape, const OutlineProperties& properties,
                       TShapeList& lists) {
    // Copies the cover's own items rather than its stroked polygon, so arcs stay arcs, and sets
    // the hole flag outright because the direction of the list is not changed.
    const auto append = [&](int index, bool hole) {
        TBoardOutlineObjectList& list = lists[lists.Add(EmptyListLike(properties))];
        list.SetItems(cover[index]);
        list.fIsVudedoPolygonHole = hole;
        list.fClosed = true;
    };
    append(shape.solid, true);
    for (const int island : shape.holes) {
        append(island, false);
    }
}

}  // namespace

bool ClipAreaShapes(const ClipperPolygon& outline, ClipKeep keep, TShapeList& group, std::string* failure) {
    const std::optional<AreaPolygons> area = ToAreaPolygons(group, failure);
    if (!area) {
        return false;
    }
    const Ring outlineRing = RingOf(outline);
    const ShapeClip clip{outline, outlineRing, keep};
    std::vector<int> shapeOfSolid(group.size(), kNotFound);
    for (int i = 0; i < static_cast<int>(area->shapes.size()); ++i) {
        shapeOfSolid[area->shapes[i].solid] = i;
    }
    TShapeList results;
    // Goes through the group in order, so the results keep it. A hole that has a solid is added
    // along with that solid, and lists without area match neither case and drop out.
    for (int i = 0; i < group.Count(); ++i) {
        if (shapeOfSolid[i] != kNotFound) {
            if (!ClipOneShape(clip, group, *area, area->shapes[shapeOfSolid[i]], results)) {
                if (failure) {
                    *failure = "the polygon clipper failed on shape " + std::to_string(i);
                }
                return false;
            }
        } else if (std::ranges::find(area->loose, i) != area->loose.end()) {
            results.Add(group[i]);
        }
    }
    // Reads the old first list, so this has to come before the group is replaced. The group must
    // hold at least one list, which CutLists checks.
    if (!group.First().empty()) {
        GiveFirstListProperties(group.First(), results);
    }
    // The group is written only here, which is what leaves it untouched on every failure above.
    group = std::move(results);
    return true;
}

void GiveFirstListProperties(const OutlineProperties& properties, TShapeList& lists) {
    if (lists.empty()) {
        return;
    }
    TBoardOutlineObjectList& first = lists.First();
    // The flag is saved because the properties may come from a list of the other kind.
    const bool hole = first.fIsVudedoPolygonHole;
    AddListProperties(first, properties);
    first.fIsVudedoPolygonHole = hole;
}

std::optional<UnitedCover> UniteCover(const AreaPolygons& cover) {
    UnitedCover united;
    for (std::vector<int>& batch : BatchesOf(cover)) {
        // Both vectors grow by one entry per batch, so one index serves both, even where a union
        // comes out empty.
        united.singleShape.push_back(batch.size() == 1 ? batch.front() : kNotFound);
        if (batch.size() == 1) {
            // A lone shape needs no clipper run, as ToAreaPolygons has already turned its solid
            // counter-clockwise and its holes clockwise.
            united.batches.push_back(cover.PolygonsOf(cover.shapes[batch.front()]));
            continue;
        }
        std::optional<ClipperPolygons> polygons = UniteBatch(cover, batch);
        if (!polygons) {
            return std::nullopt;
        }
        united.batches.push_back(std::move(*polygons));
    }
    return united;
}

std::optional<std::vector<ClipperPolygons>> UniteInBatches(const AreaPolygons& shapes) {
    std::optional<UnitedCover> united = UniteCover(shapes);
    if (!united) {
        return std::nullopt;
    }
    return std::move(united->batches);
}

std::vector<int> FitArcsWhereTheyWere(const TShapeList& sources, TShapeList& pieces) {
    // Without arcs in the sources nothing is fitted, so corners that happen to lie on a circle
    // stay corners. An empty source list ends here too.
    if (std::ranges::all_of(sources, [](const auto& list) { return ContainsLinesOnly(list); })) {
        return {};
    }
    return RefitArcs(pieces);
}

std::optional<UncoveredArea> AreaLessUnion(const AreaPolygons& base, const UnitedCover& cover) {
    UncoveredArea result;
    std::vector<Box> baseBoxes;
    std::vector<Ring> solids;
    for (const AreaShape& shape : base.shapes) {
        baseBoxes.push_back(base.boxes[shape.solid]);
        solids.push_back(RingOf(base.polygons[shape.solid]));
    }
    const BoxIndex index(baseBoxes);
    // For each base shape, `edges` collects what must be clipped from it and `inverted` what can
    // be added as holes without clipping.
    std::vector<ClipperPolygons> edges(base.shapes.size());
    std::vector<ClipperPolygons> inverted(base.shapes.size());
    for (std::size_t b = 0; b < cover.batches.size(); ++b) {
        if (cover.batches[b].empty()) {
            continue;
        }
        CoverBatch batch{cover.batches[b], {}};
        batch.box = BoxOfPolygons(batch.polygons);
        const std::vector<int> touched = index.Overlapping(batch.box);
        // A box that meets two base shapes sends the batch to the clipper for both, even if it
        // lies clear inside one of them.
        if (touched.size() == 1 && LiesClearInside(base, base.shapes[touched[0]], solids[touched[0]], batch)) {
            if (cover.singleShape[b] != kNotFound) {
                // Only the index is kept, so that AppendUncovered can take the cover's original
                // list.
                result.holeShapes.push_back(cover.singleShape[b]);
            } else {
                AppendInverted(std::move(batch.polygons), inverted[touched[0]]);
            }
            continue;
        }
        for (const int shape : touched) {
            // Appended as a copy, because the next shape touched needs the same polygons.
            Append(edges[shape], batch.polygons);
        }
    }
    for (std::size_t i = 0; i < base.shapes.size(); ++i) {
        ClipperPolygons pieces = base.PolygonsOf(base.shapes[i]);
        if (!edges[i].empty()) {
            ClipperPolygons cut;
            if (!ClipClipperPolygons(pieces, edges[i], ClipType::Difference, cut)) {
                return std::nullopt;
            }
            pieces = std::move(cut);
        }
        Append(result.pieces, std::move(pieces));
        // Added after the cut, since these already are finished holes and islands and must not be
        // subtracted.
        Append(result.pieces, std::move(inverted[i]));
    }
    return result;
}

std::vector<int> AppendUncovered(const UncoveredArea& area, const TShapeList& cover, const AreaPolygons& coverArea,
                                 const TShapeList& sources, const OutlineProperties& properties, TShapeList& lists) {
    TShapeList pieces;
    AppendAreaPieces(area.pieces, properties, pieces);
    std::vector<int> unfitted = FitArcsWhereTheyWere(sources, pieces);
    // The indexes count from the start of `pieces`, which goes behind the lists already there:
    // with 5 lists present, piece 2 becomes 7.
    for (int& index : unfitted) {
        index += lists.Count();
    }
    // Added after the fitting, so that the lists taken from the cover stay as they are and the
    // indexes above remain right.
    for (const int shape : area.holeShapes) {
        AppendShapeAsHole(cover, coverArea.shapes[shape], properties, pieces);
    }
    lists.Append(std::move(pieces));
    return unfitted;
}

}  // namespace quorvel
