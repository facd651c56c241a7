/*
 * Turns the kept lists into one SVG text and writes it to a file. Each kept list is first
 * flattened into outlines that carry a name and a colour number; placement records are brought
 * from the part's frame to the board's on the way. The joint extents of the outlines then fix the
 * view frame, and the frame's pixel size fixes stroke widths, text dots and labels. The geometry
 * is written in mils inside the view's group, and designators and legend follow in pixel groups.
 */
#include "formrun/lists_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "base/files.h"
#include "base/numbers.h"
#include "geometry/element/element_outlines.h"
#include "geometry/list/extents.h"
#include "geometry/list/list_transforms.h"
#include "standin/view/view_grid.h"

namespace quorvel::formrun {
namespace {

using standin::ViewFrame;

constexpr double kLegendLinePixels = 18.0;
constexpr double kLegendTextPixels = 14.0;
constexpr double kTextDotPixels = 1.5;
constexpr double kDesignatorPixels = 11.0;
/// Bright enough for the view's dark background.
constexpr std::string_view kColours[] = {"#4e9cff", "#ff5a5a", "#50d050", "#ffa030", "#c890ff", "#e0b080",
                                         "#ff80c8", "#40e0e0", "#e0e040", "#c0c0c0", "#a0a0ff", "#b0e070"};

/// An outline list as it is drawn: where it lies, under which name and in which colour; a placement record's
/// also with its designator at its position.
struct Drawn {
    TBoardOutlineObjectList list;
    std::string legend;
    // A running number, not an index into kColours: it may pass the end of the table and is
    // wrapped when it is looked up.
    int colour;
    std::optional<std::pair<std::string, Point>> designator;
};

/// A placement record's outline is in the part's own frame: it is turned by the record's rotation and moved to its
/// position; a part on the bottom is first mirrored top to bottom, as it is brought into that frame.
TBoardOutlineObjectList Placed(const TIdfPartPlacementObject& record) {
    // The steps work on a copy, and the turn, which is about the part's own origin, must come
    // before the move. With the move first, a part at (1000, 0) turned 90 degrees
    // counter-clockwise would swing about the board's origin to (0, 1000).
    TBoardOutlineObjectList list = record.OutlineList;
    if (!record.Top) {
        Mirror(list, {.aroundY = true, .reverseArcs = true});
    }
    RotateAroundPoint(list, record.Rotation, {});
    AddOffsetToList(list, {record.X, record.Y});
    return list;
}

// The colour number goes up by one for each kept list, drawn or not, so a list of texts uses one
// up unseen. A list of groups uses one per group: three groups starting at 2 take 2, 3 and 4, and
// the next kept list gets 5.
std::vector<Drawn> Flatten(const KeptLists& kept) {
    std::vector<Drawn> drawn;
    int colour = 0;
    const auto add = [&](TBoardOutlineObjectList list, const std::string& legend) {
        drawn.push_back({std::move(list), legend, colour});
    };
    for (const KeptList& entry : kept.Lists()) {
        const std::string label = entry.operation.empty() ? entry.name : entry.operation + ": " + entry.name;
        if (const auto* list = std::get_if<TBoardOutlineObjectList>(&entry.content)) {
            add(*list, label);
        } else if (const auto* shapes = std::get_if<TShapeList>(&entry.content)) {
            std::ranges::for_each(*shapes, [&](const auto& shape) { add(shape, label); });
        } else if (const auto* groups = std::get_if<TShapeGroupList>(&entry.content)) {
            for (int index = 0; index < groups->Count(); ++index) {
                const TShapeList& group = (*groups)[index];
                const std::string legend =
                    fmt::format("{}[{}] {}", label, index, group.Count() > 0 ? group.First().fListName.str() : "");
                std::ranges::for_each(group, [&](const auto& shape) { add(shape, legend); });
                ++colour;
            }
            // The colour has already moved on past the last group; falling through would skip one.
            continue;
        } else if (const auto* records = std::get_if<PlacementRecords>(&entry.content)) {
            for (const TIdfPartPlacementObject& record : *records) {
                add(Placed(record), label);
                drawn.back().designator.emplace(record.Des, Point{record.X, record.Y});
            }
        }
        ++colour;
    }
    return drawn;
}

// Nothing when no outline has extents. The first box found starts the union, because starting from
// a box of zeros would pull the origin into the extents of lists that lie far from it.
std::optional<Box> Extent(const std::vector<Drawn>& drawn) {
    std::optional<Box> all;
    for (const Drawn& item : drawn) {
        if (const std::optional<Box> box = GetTrueExtents(item.list)) {
            all = all ? Box{std::min(all->xl, box->xl), std::min(all->yl, box->yl), std::max(all->xh, box->xh),
                            std::max(all->yh, box->yh)}
                      : *box;
        }
    }
    return all;
}

/// In mils, to a ten-thousandth, as the board view gives its coordinates.
double Mils(double length) {
    // Adding 0.0 turns a negative zero into a plain one, so that a tiny negative length is not
    // written as "-0".
    return RoundHalfEven(length) / kCoordsPerMil + 0.0;
}

/// The elements in mils with y up, inside the view's group.
class Drawing {
public:
    Drawing(const ViewFrame& frame, std::string& svg) : frame_(frame), svg_(svg) {}

    void Element(const TOutlineObject& element, std::string_view colour, bool outlineOthers = true) {
        switch (element.Element) {
        case etLine:
            Path(fmt::format("M{} {}L{} {}", Mils(element.X1), Mils(element.Y1), Mils(element.X2), Mils(element.Y2)),
                 colour);
            return;
        case etArc: Arc(element, colour); return;
        case etCircle:
        case etHole:
        case etCircularPad:
        case etCylinder:
        case etSphere: Circle(element.xc, element.yc, element.Rad, fmt::format("stroke=\"{}\"", colour)); return;
        case etText:
            // The radius is a number of pixels turned into board units, so the dot looks the same
            // at any extent. It has a fill of its own in place of the group's "none".
            Circle(element.xc, element.yc, kTextDotPixels * frame_.pixel, fmt::format("fill=\"{}\"", colour));
            return;
        default:
            // False for the sides of an outline: a side that is again of another kind is dropped,
            // which keeps Element and Outline from calling each other without end.
            if (outlineOthers) {
                Outline(element, colour);
            }
        }
    }

private:
    void Path(const std::string& data, std::string_view colour) {
        svg_ += fmt::format(R"(<path d="{}" stroke="{}"/>)", data, colour);
        svg_ += '\n';
    }

    void Circle(double x, double y, double radius, const std::string& paint) {
        svg_ += fmt::format(R"(<circle cx="{}" cy="{}" r="{}" {}/>)", Mils(x), Mils(y), Mils(radius), paint);
        svg_ += '\n';
    }

    void Arc(const TOutlineObject& arc, std::string_view colour) {
        const double start = std::atan2(arc.Y1 - arc.yc, arc.X1 - arc.xc);
        const double end = std::atan2(arc.Y2 - arc.yc, arc.X2 - arc.xc);
        double sweep = arc.IsCW ? start - end : end - start;
        // Each angle lies within plus or minus pi, so the difference can fall to minus two pi;
        // adding four pi makes it positive before fmod brings it into one turn. Counter-clockwise
        // from 170 to -170 degrees gives -340, then 380, then 20, so the short arc is chosen.
        sweep = std::fmod(sweep + 4 * std::numbers::pi, 2 * std::numbers::pi);
        // With y up, SVG's positive sweep turns counter-clockwise.
        Path(fmt::format("M{} {}A{} {} 0 {} {} {} {}", Mils(arc.X1), Mils(arc.Y1), Mils(arc.Rad), Mils(arc.Rad),
                         sweep > std::numbers::pi ? 1 : 0, arc.IsCW ? 0 : 1, Mils(arc.X2), Mils(arc.Y2)),
             colour);
    }

    /// A pad shape or rectangle by the lines of its outline.
    void Outline(const TOutlineObject& element, std::string_view colour) {
        TShapeList outlines;
        ElementToPolygon(element, 1.0, outlines);
        for (const TBoardOutlineObjectList& outline : outlines) {
            for (const TOutlineObject& side : outline) {
                Element(side, colour, false);
            }
        }
    }

    const ViewFrame& frame_;
    std::string& svg_;
};

/// Each name once, in the order in which they come, with its colour.
std::vector<std::pair<std::string, int>> Legends(const std::vector<Drawn>& drawn) {
    std::vector<std::pair<std::string, int>> legends;
    for (const Drawn& item : drawn) {
        if (std::ranges::find(legends, item.legend, &std::pair<std::string, int>::first) == legends.end()) {
            legends.emplace_back(item.legend, item.colour);
        }
    }
    return legends;
}

// Enough for the content of a text element, where it is used; quotes stay as they are, so the
// result does not suit an attribute value.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        escaped += character == '<' ? "&lt;" : character == '&' ? "&amp;" : std::string(1, character);
    }
    return escaped;
}

std::string Svg(const KeptLists& kept) {
    const std::vector<Drawn> drawn = Flatten(kept);
    const Box extent = Extent(drawn).value_or(Box{});
    const ViewFrame frame = standin::FrameAround(extent.xl, extent.yl, extent.xh, extent.yh);
    const std::vector<std::pair<std::string, int>> legends = Legends(drawn);
    const auto colourOf = [](int colour) { return kColours[colour % std::size(kColours)]; };

    std::string svg = standin::BeginView(frame, kLegendLinePixels * static_cast<double>(legends.size()));
    // SVG paints in the order of the text, so the grid must come before the elements to lie
    // beneath them.
    svg += standin::GridPaths(frame, {});
    svg += fmt::format("<g fill=\"none\" stroke-width=\"{}\">\n", Mils(frame.pixel));
    Drawing drawing(frame, svg);
    for (const Drawn& item : drawn) {
        for (const TOutlineObject& element : item.list) {
            drawing.Element(element, colourOf(item.colour));
        }
    }
    // Closes the element group and then the view's own group, so that what follows is outside the
    // y-up geometry.
    svg += "</g>\n</g>\n";
    svg += standin::RulerLabels(frame, {});

    svg += standin::BeginPixelGroup(frame, fmt::format("id=\"designators\" font-family=\"sans-serif\" font-size=\"{}\" "
                                                       "text-anchor=\"middle\"",
                                                       kDesignatorPixels));
    for (const Drawn& item : drawn) {
        if (item.designator) {
            const auto& [text, at] = *item.designator;
            // Y runs down in a pixel group, hence the minus sign. A third of the font size, about
            // 3.7 pixels, lowers the baseline so that the text sits roughly centred on the
            // position.
            svg += fmt::format(R"(<text x="{:.1f}" y="{:.1f}" fill="{}">{}</text>)", at.x / frame.pixel,
                               -at.y / frame.pixel + kDesignatorPixels / 3, colourOf(item.colour), Escaped(text));
            svg += '\n';
        }
    }
    svg += "</g>\n";
    svg += standin::BeginPixelGroup(
        frame, fmt::format("id=\"legend\" font-family=\"sans-serif\" font-size=\"{}\"", kLegendTextPixels));
    const double below = -frame.bottom / frame.pixel + standin::kBottomRulerPixels;
    for (std::size_t line = 0; line < legends.size(); ++line) {
        // The 0.75 puts the baseline inside its line: the first at 13.5 pixels below the bottom
        // ruler, the second at 31.5.
        svg += fmt::format(R"(<text x="{:.1f}" y="{:.1f}" fill="{}">{}</text>)", frame.left / frame.pixel,
                           below + kLegendLinePixels * (static_cast<double>(line) + 0.75),
                           colourOf(legends[line].second), Escaped(legends[line].first));
        svg += '\n';
    }
    return svg + "</g>\n</svg>\n";
}

}  // namespace

void DrawKeptLists(const KeptLists& kept, const std::string& path) {
    // The whole text is built before the writer is called, so a throw while drawing leaves the
    // target file alone.
    WriteFileText(path, Svg(kept));
}

}  // namespace quorvel::formrun
