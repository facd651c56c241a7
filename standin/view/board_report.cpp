/*
 * Describes a board in text, in two ways. BoardInfo lists the origin, the current layer, the
 * extent, the objects on each layer and the components, with lengths in mils. BoardSnapshot
 * records a hash of each object's text, and ChangesSince, called on the later snapshot with the
 * earlier one as its argument, tells what was added, changed or removed. Both leave out nets and
 * rules, and both word their counts through CountOf and LayerName.
 */
#include "standin/view/board_report.h"

#include <fmt/format.h>

#include <array>
#include <functional>
#include <utility>

#include "base/text/text.h"
#include "standin/board/shapes/bounds.h"
#include "standin/file/board_file.h"

namespace quorvel::standin {
namespace {

/// Enough of a long text to find it by.
constexpr int kShownCharacters = 20;

// Both forms are spelled out because a plural such as "bodies" is not the singular with an "s".
struct KindName {
    TObjectId kind;
    std::string_view one;
    std::string_view many;
};

constexpr auto kKindNames = std::to_array<KindName>({{eTrackObject, "track", "tracks"},
                                                     {eArcObject, "arc", "arcs"},
                                                     {ePadObject, "pad", "pads"},
                                                     {eViaObject, "via", "vias"},
                                                     {eFillObject, "fill", "fills"},
                                                     {eTextObject, "text", "texts"},
                                                     {eRegionObject, "region", "regions"},
                                                     {eComponentObject, "component", "components"},
                                                     {ePolyObject, "polygon", "polygons"},
                                                     {eSplitPlaneObject, "split plane", "split planes"},
                                                     {eComponentBodyObject, "body", "bodies"},
                                                     {eDimensionObject, "dimension", "dimensions"},
                                                     {eNetObject, "net", "nets"},
                                                     {eRuleObject, "rule", "rules"},
                                                     {kFootprintObject, "footprint", "footprints"}});

/// "1 fill", "805 fills".
std::string CountOf(TObjectId kind, std::size_t count) {
    const auto named = std::ranges::find(kKindNames, kind, &KindName::kind);
    // A kind that is missing from the table is still counted, only without its name.
    if (named == kKindNames.end()) {
        return fmt::format("{} objects", count);
    }
    return fmt::format("{} {}", count, count == 1 ? named->one : named->many);
}

std::string LayerName(const PcbBoard& board, TV7_Layer layer) {
    // The board's own name for the layer comes first; LayerText steps in where that is empty.
    const std::string name = board.Data().Layer(layer).name;
    return name.empty() ? LayerText(layer) : name;
}

/// Nets and rules are on no layer that a person sees.
bool IsOnALayer(const PcbObject& object) {
    return object.Kind() != eNetObject && object.Kind() != eRuleObject;
}

double Mils(double length) {
    // Rounds to whole editor units before the division. A length of -0.3 rounds to -0, which would
    // print with its sign; adding 0.0 makes it a plain 0.
    return RoundHalfEven(length) / kCoordsPerMil + 0.0;  // Not -0.
}

std::string MilPoint(double x, double y) {
    return fmt::format("{}, {}", Mils(x), Mils(y));
}

/// Kinds in the order in which they first come, each with its number.
using KindCounts = std::vector<std::pair<TObjectId, std::size_t>>;

void Count(KindCounts& counts, TObjectId kind) {
    // A linear search through a vector, since a map would sort the kinds and lose the order in
    // which they came.
    const auto found = std::ranges::find(counts, kind, &KindCounts::value_type::first);
    if (found == counts.end()) {
        counts.emplace_back(kind, 1);
    } else {
        ++found->second;
    }
}

/// Also names the objects that it leaves out, in `notes`.
std::string ExtentLine(const PcbBoard& board, TStringList& notes) {
    Extent extent;
    // The board shape counts towards the extent too, so a board with an outline but no objects
    // still has one.
    if (const Segments& outline = board.Outline().Data().outline; !outline.empty()) {
        extent.Add(BoundsOf(outline));
    }
    for (const ObjectPtr& object : board.Objects().Items()) {
        if (!IsOnALayer(*object)) {
            continue;
        }
        // A text that runs out of range would stretch the box far past the rest of the board, so
        // it gets a note in place of a share in the extent.
        if (const TCoordRect bounds = object->Bounds(); PassesCoordinateRange(*object, bounds)) {
            notes.Add(BeyondCoordinatesNote(board, *object) + ": left out of the extent");
        } else {
            extent.Add(bounds);
        }
    }
    if (extent.IsEmpty()) {
        return "Extent: none, the board is empty";
    }
    const TCoordRect box = extent.Rectangle();
    const TCoordPoint origin = board.Data().origin;
    // One side of each subtraction is widened to double first, because the difference between two
    // coordinates far apart may not fit in TCoord.
    return fmt::format("Extent: {} to {} mil from the origin, {} x {} mil",
                       MilPoint(static_cast<double>(box.Left) - origin.X, static_cast<double>(box.Bottom) - origin.Y),
                       MilPoint(static_cast<double>(box.Right) - origin.X, static_cast<double>(box.Top) - origin.Y),
                       Mils(static_cast<double>(box.Right) - box.Left),
                       Mils(static_cast<double>(box.Top) - box.Bottom));
}

void AddLayerLines(const PcbBoard& board, TStringList& lines) {
    // The map puts the layers in the order of their keys, whichever object comes first; within a
    // layer the kinds keep the order of the objects.
    std::map<TV7_Layer, KindCounts> layers;
    for (const ObjectPtr& object : board.Objects().Items()) {
        if (IsOnALayer(*object)) {
            Count(layers[object->Common().layer], object->Kind());
        }
    }
    for (const auto& [layer, counts] : layers) {
        std::size_t all = 0;
        std::vector<std::string> kinds;
        for (const auto& [kind, count] : counts) {
            all += count;
            kinds.push_back(CountOf(kind, count));
        }
        lines.Add(fmt::format("Layer {} ({}): {} object{}: {}", LayerName(board, layer), layer.ID, all,
                              all == 1 ? "" : "s", fmt::join(kinds, ", ")));
    }
}

void AddComponentLines(const PcbBoard& board, TStringList& lines) {
    const TCoordPoint origin = board.Data().origin;
    for (const ObjectPtr& object : board.Objects().Items()) {
        if (object->Kind() == eComponentObject) {
            const auto& component = static_cast<const PcbComponent&>(*object);
            const ComponentData& data = component.Data();
            const std::string& designator = component.DesignatorText().Data().text;
            // The space belongs to the designator, so a component without one shows its pattern
            // right after the word "Component".
            lines.Add(
                fmt::format("Component {}({}) at {} mil from the origin, {}, {} degrees",
                            designator.empty() ? "" : designator + " ", data.pattern,
                            MilPoint(static_cast<double>(data.x) - origin.X, static_cast<double>(data.y) - origin.Y),
                            LayerName(board, component.Common().layer), data.rotation));
        }
    }
}

/// "805 fills on Top Overlay, 1 component on Top Layer", in the order in which they first come.
std::string Describe(const PcbBoard& board, const std::vector<std::pair<TObjectId, TV7_Layer>>& objects) {
    // A vector and not a map, unlike in AddLayerLines, so that the layers stay in the order of the
    // objects.
    std::vector<std::pair<TV7_Layer, KindCounts>> layers;
    for (const auto& [kind, layer] : objects) {
        auto found = std::ranges::find(layers, layer, &std::pair<TV7_Layer, KindCounts>::first);
        if (found == layers.end()) {
            // The insertion may move the whole vector, so `found` is taken anew from its result
            // before it is used below.
            found = layers.insert(layers.end(), {layer, {}});
        }
        Count(found->second, kind);
    }
    std::vector<std::string> parts;
    for (const auto& [layer, counts] : layers) {
        std::vector<std::string> kinds;
        for (const auto& [kind, count] : counts) {
            kinds.push_back(CountOf(kind, count));
        }
        parts.push_back(fmt::format("{} on {}", fmt::join(kinds, ", "), LayerName(board, layer)));
    }
    return fmt::format("{}", fmt::join(parts, ", "));
}

}  // namespace

bool PassesCoordinateRange(const PcbObject& object, const TCoordRect& bounds) {
    // Only texts are singled out. An object of another kind counts towards the extent however far
    // it reaches.
    return object.Kind() == eTextObject && ReachesBeyondCoordinates(bounds);
}

std::string BeyondCoordinatesNote(const PcbBoard& board, const PcbObject& object) {
    const TCoordPoint origin = board.Data().origin;
    // CountOf gives "1 text" here; without its first two characters "text" is left. This relies on
    // the count being the single digit 1 and one space.
    std::string what = CountOf(object.Kind(), 1).substr(2);
    // The lower left corner of the bounds serves as the place. A text gives its own position
    // instead, since its bounds are what may lie out of range.
    TCoordPoint place{object.Bounds().Left, object.Bounds().Bottom};
    if (object.Kind() == eTextObject) {
        const TextData& text = static_cast<const PcbText&>(object).Data();
        what += fmt::format(" \"{}\"", Excerpt(text.text, kShownCharacters));
        place = {text.x, text.y};
    }
    return fmt::format("The {} at {} mil from the origin on {} reaches beyond the board's coordinate range", what,
                       MilPoint(static_cast<double>(place.X) - origin.X, static_cast<double>(place.Y) - origin.Y),
                       LayerName(board, object.Common().layer));
}

TStringList BoardInfo(const PcbBoard& board) {
    TStringList lines;
    const TCoordPoint origin = board.Data().origin;
    lines.Add(fmt::format("Origin: {} mil", MilPoint(origin.X, origin.Y)));
    const TV7_Layer current = board.Data().currentLayer;
    lines.Add(fmt::format("Current layer: {} ({})", LayerName(board, current), current.ID));
    TStringList leftOut;
    // The notes go to a list of their own because they are found while the extent is worked out,
    // yet must follow its line.
    lines.Add(ExtentLine(board, leftOut));
    lines.Append(std::move(leftOut));
    AddLayerLines(board, lines);
    AddComponentLines(board, lines);
    return lines;
}

// Keeps a pointer to the board, which must outlive the snapshot: ChangesSince reads layer names
// through it. The hashes are only good for comparison within one run of the program, as std::hash
// promises no more.
BoardSnapshot::BoardSnapshot(const PcbBoard& board) : board_(&board), shape_(board.Outline().Data()) {
    ObjectTexts texts(board);
    for (const ObjectPtr& object : board.Objects().Items()) {
        if (IsOnALayer(*object)) {
            // The size before the push is the index that the new entry will get, so this line must
            // stay ahead of it.
            indices_[object.get()] = entries_.size();
            entries_.push_back(
                {object, object->Kind(), object->Common().layer, std::hash<std::string_view>()(texts(*object))});
        }
    }
}

// Works in two passes. An object found in both snapshots by its address is changed if its hash
// differs. The rest are paired by key, so that an object deleted and made again with the same
// content is reported neither as added nor as removed.
std::string BoardSnapshot::ChangesSince(const BoardSnapshot& before) const {
    Objects added;
    Objects changed;
    Objects removed;
    // Those that are not the same object are paired by content.
    std::map<std::tuple<TObjectId, std::uint32_t, std::size_t>, int> unpaired;
    std::vector<const Entry*> newcomers;
    for (const Entry& entry : entries_) {
        const auto found = before.indices_.find(entry.object.get());
        if (found == before.indices_.end()) {
            newcomers.push_back(&entry);
        } else if (before.entries_[found->second].state != entry.state) {
            changed.emplace_back(entry.kind, entry.layer);
        }
    }
    std::vector<const Entry*> leavers;
    for (const Entry& entry : before.entries_) {
        if (!indices_.contains(entry.object.get())) {
            leavers.push_back(&entry);
            // Counts the leavers for each key, as several objects may be alike.
            ++unpaired[entry.Key()];
        }
    }
    // Holds how many leavers of each key found a newcomer. With three leavers and two newcomers of
    // one key, both newcomers take a spare, `paired` becomes 2, the first two leavers use it up
    // and the third is reported as removed.
    std::map<std::tuple<TObjectId, std::uint32_t, std::size_t>, int> paired;
    for (const Entry* entry : newcomers) {
        // A key that no leaver had is created here with 0, which sends the newcomer to `added`.
        if (int& spare = unpaired[entry->Key()]; spare > 0) {
            --spare;
            ++paired[entry->Key()];
        } else {
            added.emplace_back(entry->kind, entry->layer);
        }
    }
    for (const Entry* entry : leavers) {
        if (int& pair = paired[entry->Key()]; pair > 0) {
            --pair;
        } else {
            removed.emplace_back(entry->kind, entry->layer);
        }
    }
    std::vector<std::string> parts;
    for (const auto& [what, objects] : {std::pair{"added", &added}, {"changed", &changed}, {"removed", &removed}}) {
        std::vector<std::string> items;
        // The shape is not among the entries, so it is compared by itself and comes first in the
        // "changed" part.
        if (objects == &changed && !(shape_ == before.shape_)) {
            items.emplace_back("the board shape");
        }
        if (!objects->empty()) {
            // Removed objects are described with this snapshot's board as well, so their layers
            // carry the names in use at the time of the call.
            items.push_back(Describe(*board_, *objects));
        }
        if (!items.empty()) {
            parts.push_back(fmt::format("{} {}", what, fmt::join(items, ", ")));
        }
    }
    // Without any difference there are no parts, and the result is an empty string.
    return fmt::format("{}", fmt::join(parts, "; "));
}

}  // namespace quorvel::standin
