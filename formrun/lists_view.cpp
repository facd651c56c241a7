#include "formrun/lists_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "base/files.h"
#include "geometry/element/element_outlines.h"
#include "geometry/list/extents.h"

namespace quorvel::formrun {
namespace {

constexpr double kWidth = 1600.0;        ///< Of the drawing's longer side, in pixels.
constexpr double kMinimumWidth = 600.0;  ///< For the legend.
constexpr double kMargin = 20.0;
constexpr double kLegendLine = 18.0;
constexpr std::string_view kColours[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd", "#8c564b",
                                         "#e377c2", "#17becf", "#bcbd22", "#7f7f7f", "#393b79", "#637939"};

/// An outline list with the name and colour that it is drawn under.
struct Drawn {
    const TBoardOutlineObjectList* list;
    std::string legend;
    int colour;
};

std::vector<Drawn> Flatten(const KeptLists& kept) {
    std::vector<Drawn> drawn;
    int colour = 0;
    const auto add = [&](const TBoardOutlineObjectList& list, const std::string& legend) {
        drawn.push_back({&list, legend, colour});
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
            continue;
        } else if (const auto* records = std::get_if<PlacementRecords>(&entry.content)) {
            std::ranges::for_each(*records, [&](const auto& record) { add(record.OutlineList, label); });
        }
        ++colour;
    }
    return drawn;
}

std::optional<Box> Extent(const std::vector<Drawn>& drawn) {
    std::optional<Box> all;
    for (const Drawn& item : drawn) {
        if (const std::optional<Box> box = GetTrueExtents(*item.list)) {
            all = all ? Box{std::min(all->xl, box->xl), std::min(all->yl, box->yl), std::max(all->xh, box->xh),
                            std::max(all->yh, box->yh)}
                      : *box;
        }
    }
    return all;
}

/// Board units to pixels, y down.
struct Mapping {
    Box extent;
    double scale;

    double X(double x) const { return kMargin + (x - extent.xl) * scale; }
    double Y(double y) const { return kMargin + (extent.yh - y) * scale; }
};

class Drawing {
public:
    Drawing(const Mapping& mapping, std::string& svg) : map_(mapping), svg_(svg) {}

    void Element(const TOutlineObject& element, std::string_view colour, bool outlineOthers = true) {
        switch (element.Element) {
        case etLine:
            Path(fmt::format("M{:.2f},{:.2f}L{:.2f},{:.2f}", map_.X(element.X1), map_.Y(element.Y1), map_.X(element.X2),
                             map_.Y(element.Y2)),
                 colour);
            return;
        case etArc: Arc(element, colour); return;
        case etCircle:
        case etHole:
        case etCircularPad:
        case etCylinder:
        case etSphere:
            svg_ += fmt::format(R"(<circle cx="{:.2f}" cy="{:.2f}" r="{:.2f}" stroke="{}" fill="none"/>)",
                                map_.X(element.xc), map_.Y(element.yc), element.Rad * map_.scale, colour);
            svg_ += '\n';
            return;
        case etText:
            svg_ += fmt::format(R"(<circle cx="{:.2f}" cy="{:.2f}" r="1.5" fill="{}"/>)", map_.X(element.xc),
                                map_.Y(element.yc), colour);
            svg_ += '\n';
            return;
        default:
            if (outlineOthers) {
                Outline(element, colour);
            }
        }
    }

private:
    void Path(const std::string& data, std::string_view colour) {
        svg_ += fmt::format(R"(<path d="{}" stroke="{}" fill="none"/>)", data, colour);
        svg_ += '\n';
    }

    void Arc(const TOutlineObject& arc, std::string_view colour) {
        const double start = std::atan2(arc.Y1 - arc.yc, arc.X1 - arc.xc);
        const double end = std::atan2(arc.Y2 - arc.yc, arc.X2 - arc.xc);
        double sweep = arc.IsCW ? start - end : end - start;
        sweep = std::fmod(sweep + 4 * std::numbers::pi, 2 * std::numbers::pi);
        const double radius = arc.Rad * map_.scale;
        // With y down, SVG's positive sweep turns the way a clockwise arc of the board turns.
        Path(fmt::format("M{:.2f},{:.2f}A{:.2f},{:.2f} 0 {} {} {:.2f},{:.2f}", map_.X(arc.X1), map_.Y(arc.Y1), radius,
                         radius, sweep > std::numbers::pi ? 1 : 0, arc.IsCW ? 1 : 0, map_.X(arc.X2), map_.Y(arc.Y2)),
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

    const Mapping& map_;
    std::string& svg_;
};

std::string Svg(const KeptLists& kept) {
    const std::vector<Drawn> drawn = Flatten(kept);
    const Box extent = Extent(drawn).value_or(Box{0, 0, 1, 1});
    const double span = std::max({extent.Width(), extent.Height(), 1e-9});
    const Mapping mapping{extent, (kWidth - 2 * kMargin) / span};
    std::vector<std::string> legends;
    for (const Drawn& item : drawn) {
        if (std::ranges::find(legends, item.legend) == legends.end()) {
            legends.push_back(item.legend);
        }
    }
    const double width = 2 * kMargin + extent.Width() * mapping.scale;
    const double height = 2 * kMargin + extent.Height() * mapping.scale;
    const double legendTop = height;
    std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{:.0f}" height="{:.0f}" stroke-width="1">)"
                    "\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n",
                    std::max(width, kMinimumWidth), legendTop + kLegendLine * (legends.size() + 1));
    Drawing drawing(mapping, svg);
    for (const Drawn& item : drawn) {
        for (const TOutlineObject& element : *item.list) {
            drawing.Element(element, kColours[item.colour % std::size(kColours)]);
        }
    }
    int line = 1;
    for (const Drawn& item : drawn) {
        if (const auto found = std::ranges::find(legends, item.legend); found != legends.end()) {
            svg += fmt::format(R"(<text x="{:.0f}" y="{:.0f}" font-family="sans-serif" font-size="14" fill="{}">)",
                               kMargin, legendTop + kLegendLine * line++, kColours[item.colour % std::size(kColours)]);
            for (const char character : item.legend) {
                svg += character == '<' ? "&lt;" : character == '&' ? "&amp;" : std::string(1, character);
            }
            svg += "</text>\n";
            legends.erase(found);
        }
    }
    return svg + "</svg>\n";
}

}  // namespace

void DrawKeptLists(const KeptLists& kept, const std::string& path) {
    WriteFileText(path, Svg(kept));
}

}  // namespace quorvel::formrun
