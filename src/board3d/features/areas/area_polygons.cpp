/*
 * Turns the lists of a group into clipper polygons sorted into solids with their holes, and turns
 * clipped polygons back into lists. ToAreaPolygons strokes and converts each list, gives it a
 * first role from its hole flag and direction, lets AssignHoles match holes to solids, and only
 * then orients the rings. Polygons, boxes and roles are all indexed like the lists of the group,
 * so an empty list keeps its place with an empty polygon. On the way back, AppendAreaPieces reads
 * the direction of each polygon and writes it down as the hole flag.
 */
#include "board3d/features/areas/area_polygons.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "geometry/arcs/stroking.h"
#include "geometry/list/contents.h"
#include "geometry/spatial/box_index.h"

namespace quorvel {
namespace {

// ClockwiseSolid is provisional: AssignHoles makes it a Hole if a counter-clockwise solid encloses
// it, and otherwise it stays a solid.
enum class Role { Empty, Solid, Hole, ClockwiseSolid };

/// The rings of the polygons, made when first asked for.
class RingCache {
public:
    // Keeps a reference to the polygons, which must outlive the cache and stay unchanged while it
    // is in use.
    explicit RingCache(const ClipperPolygons& polygons) : polygons_(polygons), rings_(polygons.size()) {}

    const Ring& operator[](int index) {
        std::optional<Ring>& ring = rings_[index];
        if (!ring) {
            ring.emplace(RingOf(polygons_[index]));
        }
        return *ring;
    }

private:
    const ClipperPolygons& polygons_;
    // Sized once and never grown, so a ring handed out stays valid while another is made;
    // SmallestEnclosing holds two at a time.
    std::vector<std::optional<Ring>> rings_;
};

/// The smallest of the candidates for which `eligible` holds that holds all of polygon `inner`; kNotFound for none.
template <typename Eligible>
int SmallestEnclosing(const AreaPolygons& area, const BoxIndex& index, RingCache& rings, int inner, Eligible eligible) {
    int best = kNotFound;
    double bestArea = 0.0;
    for (const int candidate : index.Enclosing(area.boxes[inner])) {
        if (candidate == inner || !eligible(candidate)) {
            continue;
        }
        const Ring& outer = rings[candidate];
        // Cheap area tests come before the costly relation. The candidate must be strictly larger,
        // so two equal rings never enclose each other, and smaller than the best so far: for a
        // hole of area 4 within rings of 100 and 25, the ring of 25 wins.
        if (outer.Area() <= rings[inner].Area() || (best != kNotFound && outer.Area() >= bestArea)) {
            continue;
        }
        const RingRelation relation = outer.RelationOf(rings[inner]);
        // Boundaries may touch, as boundariesMeet is not asked; what rules a candidate out is a
        // part of the inner ring lying outside it.
        if (relation.inside && !relation.outside) {
            best = candidate;
            bestArea = outer.Area();
        }
    }
    return best;
}

bool ToPolygon(const TBoardOutlineObjectList& list, ClipperPolygon& polygon) {
    const TBoardOutlineObjectList stroked = StrokedCopy(list);
    // Anything but lines left after stroking cannot become polygon vertices, so the list is
    // refused.
    if (!ContainsLinesOnly(stroked)) {
        return false;
    }
    polygon = OutlineListToClipperPolygon(stroked);
    return true;
}

std::vector<Role> InitialRoles(const TShapeList& group, const AreaPolygons& area) {
    std::vector<Role> roles(group.size(), Role::Empty);
    for (int i = 0; i < group.Count(); ++i) {
        const double twiceArea = TwiceSignedArea(area.polygons[i]);
        // Empty lists and those whose area comes to zero stay Role::Empty, even when marked as
        // holes, and so take part in no shape.
        if (twiceArea == 0.0) {
            continue;
        }
        // The hole flag outranks the direction: a marked list is a hole whichever way it runs.
        roles[i] = group[i].fIsVudedoPolygonHole ? Role::Hole : twiceArea > 0.0 ? Role::Solid : Role::ClockwiseSolid;
    }
    return roles;
}

/// A clockwise list inside a counter-clockwise one is a hole that the clipper left; then holes find their solids.
void AssignHoles(const std::vector<Role>& initialRoles, AreaPolygons& area) {
    std::vector<Role> roles = initialRoles;
    const BoxIndex index(area.boxes);
    RingCache rings(area.polygons);
    // Only counter-clockwise solids can make a clockwise list a hole. A clockwise list inside
    // another clockwise one stays a solid.
    for (int i = 0; i < static_cast<int>(roles.size()); ++i) {
        if (roles[i] == Role::ClockwiseSolid && SmallestEnclosing(area, index, rings, i, [&](int j) {
                                                    return initialRoles[j] == Role::Solid;
                                                }) != kNotFound) {
            roles[i] = Role::Hole;
        }
    }
    // Shapes are numbered only after the roles are settled, or a list that turns out to be a hole
    // would get a shape of its own. `shapeOf` leads from a list to its shape.
    std::vector<int> shapeOf(roles.size(), kNotFound);
    for (int i = 0; i < static_cast<int>(roles.size()); ++i) {
        if (roles[i] == Role::Solid || roles[i] == Role::ClockwiseSolid) {
            shapeOf[i] = static_cast<int>(area.shapes.size());
            area.shapes.push_back({.solid = i});
        }
    }
    for (int i = 0; i < static_cast<int>(roles.size()); ++i) {
        if (roles[i] != Role::Hole) {
            continue;
        }
        // Here solids of either direction qualify, and the smallest takes the hole, so a hole in
        // an island goes to the island and not to the solid around it.
        const int solid = SmallestEnclosing(area, index, rings, i, [&](int j) { return shapeOf[j] != kNotFound; });
        if (solid == kNotFound) {
            area.loose.push_back(i);
        } else {
            area.shapes[shapeOf[solid]].holes.push_back(i);
        }
    }
}

void Orient(ClipperPolygon& polygon, bool counterClockwise) {
    if ((TwiceSignedArea(polygon) > 0.0) != counterClockwise) {
        std::ranges::reverse(polygon);
    }
}

}  // namespace

TBoardOutlineObjectList StrokedCopy(const TBoardOutlineObjectList& list) {
    // Strokes a copy, so the caller's list keeps its arcs and can still be used as it was.
    TBoardOutlineObjectList stroked = list;
    StrokeArcsWithSweepAngle(stroked, kClipTolerance, kFeatureChordSweep);
    return stroked;
}

ClipperPolygons AreaPolygons::PolygonsOf(const AreaShape& shape) const {
    ClipperPolygons result{polygons[shape.solid]};
    for (const int hole : shape.holes) {
        result.push_back(polygons[hole]);
    }
    return result;
}

ClipperPolygons AreaPolygons::AllPolygons() const {
    ClipperPolygons result;
    for (const AreaShape& shape : shapes) {
        ClipperPolygons own = PolygonsOf(shape);
        result.insert(result.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
    }
    return result;
}

std::optional<AreaPolygons> ToAreaPolygons(const TShapeList& group, std::string* failure) {
    AreaPolygons area;
    area.polygons.resize(group.size());
    for (int i = 0; i < group.Count(); ++i) {
        bool converted = false;
        try {
            // An empty list counts as converted and leaves its polygon empty.
            converted = group[i].empty() || ToPolygon(group[i], area.polygons[i]);
        } catch (const std::range_error& error) {
            if (failure) {
                *failure = "shape " + std::to_string(i) + " : " + error.what();
            }
            return std::nullopt;
        }
        if (!converted) {
            if (failure) {
                *failure = "shape " + std::to_string(i) + " cannot be stroked to lines";
            }
            return std::nullopt;
        }
        // One box for each list, empty ones included, so that the indexes BoxIndex gives are list
        // indexes.
        area.boxes.push_back(PolygonBox(area.polygons[i]));
    }
    // Roles depend on the direction each list came with, so they must be read before Orient
    // changes it. Loose holes are not turned.
    AssignHoles(InitialRoles(group, area), area);
    for (const AreaShape& shape : area.shapes) {
        Orient(area.polygons[shape.solid], true);
        for (const int hole : shape.holes) {
            Orient(area.polygons[hole], false);
        }
    }
    return area;
}

// Adds up the cross products of a fan of triangles. For the square (0,0), (10,0), (10,10), (0,10)
// the two triangles give 100 each, so the result is 200; run the other way it is -200.
double TwiceSignedArea(const ClipperPolygon& polygon) {
    if (polygon.size() < 3) {
        return 0.0;
    }
    // About the first vertex, so that far-off boards keep their digits.
    const ClipperPoint origin = polygon.front();
    long double sum = 0.0;
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        const long double ax = polygon[i].X - origin.X;
        const long double ay = polygon[i].Y - origin.Y;
        const long double bx = polygon[i + 1].X - origin.X;
        const long double by = polygon[i + 1].Y - origin.Y;
        sum += ax * by - ay * bx;
    }
    return static_cast<double>(sum);
}

Box PolygonBox(const ClipperPolygon& polygon) {
    if (polygon.empty()) {
        // Comparisons with NaN are false, whereas a box of zeros would pass for a point at the
        // origin.
        constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
        return {kNaN, kNaN, kNaN, kNaN};
    }
    Box box{static_cast<double>(polygon[0].X), static_cast<double>(polygon[0].Y), static_cast<double>(polygon[0].X),
            static_cast<double>(polygon[0].Y)};
    for (const ClipperPoint vertex : polygon) {
        box = United(box, BoxAround(vertex.ToPoint(), vertex.ToPoint()));
    }
    return box;
}

Ring RingOf(const ClipperPolygon& polygon) {
    std::vector<Point> vertices;
    vertices.reserve(polygon.size());
    for (const ClipperPoint vertex : polygon) {
        vertices.push_back(vertex.ToPoint());
    }
    return Ring(std::move(vertices));
}

void AppendAreaPieces(const ClipperPolygons& pieces, const OutlineProperties& properties, TShapeList& lists) {
    // Points into `pieces`, which is not changed here, so sorting moves no vertices.
    std::vector<std::pair<double, const ClipperPolygon*>> solids;
    std::vector<const ClipperPolygon*> holes;
    for (const ClipperPolygon& piece : pieces) {
        const double twiceArea = TwiceSignedArea(piece);
        if (twiceArea > 0.0) {
            solids.emplace_back(twiceArea, &piece);
        } else if (twiceArea < 0.0) {
            // A piece with an area of exactly zero is neither solid nor hole and is left out.
            holes.push_back(&piece);
        }
    }
    // Stable, so solids of equal area keep the order in which they came.
    std::ranges::stable_sort(solids, std::ranges::greater{}, &std::pair<double, const ClipperPolygon*>::first);
    const auto append = [&](const ClipperPolygon& polygon, bool hole) {
        TBoardOutlineObjectList list = EmptyListLike(properties);
        // A polygon that does not convert to a list is skipped, so fewer lists than polygons may
        // be added.
        if (ClipperPolygonToOutlineList(polygon, list)) {
            list.fIsVudedoPolygonHole = hole;
            list.fClosed = true;
            lists.Add(std::move(list));
        }
    };
    for (const auto& solid : solids) {
        append(*solid.second, false);
    }
    for (const ClipperPolygon* hole : holes) {
        append(*hole, true);
    }
}

}  // namespace quorvel
