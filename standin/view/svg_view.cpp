/*
 * Turns a board into SVG text in two passes: the first sorts the visible objects by layer and adds
 * up their extent, the second writes the picture within the frame made from that extent. The frame
 * must come first, since hairlines, the grid and the rulers depend on the size of its pixel. The
 * drawing methods append to one text buffer and later elements cover earlier ones, so the order of
 * calls is the order of the paint. Lengths stay in editor units until they are printed in mils.
 * Saving writes the same text to a file, then reports what was left out.
 */
#include "standin/view/svg_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <tuple>
#include <utility>

#include "standin/board/objects/factory.h"
#include "standin/board/shapes/lettering.h"
#include "standin/view/board_report.h"
#include "standin/view/view_grid.h"

namespace quorvel::standin {
namespace {

constexpr std::string_view kBoardArea = "#000000";
constexpr std::string_view kEdge = "#b4b4b4";
constexpr double kLayerOpacity = 0.85;
/// Viewers refuse very long attributes.
constexpr std::size_t kFillsPerPath = 10000;

// The lowest byte of the colour is red and the third is blue, the reverse of the order in SVG's
// notation: 0x0000FF becomes "#ff0000".
std::string ColourText(TColor colour) {
    constexpr int kByteBits = 8;
    const auto channel = [&](int index) { return static_cast<std::uint8_t>(colour >> (index * kByteBits)); };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(0), channel(1), channel(2));
}

// Rounds to a whole editor unit before dividing, so that the text carries no fractions of a unit.
double ToMils(double length) {
    return RoundHalfEven(length) / kCoordsPerMil + 0.0;  // Not -0.
}

/// Layers are painted from the bottom side up, with the multi-layer and the mechanical layers last.
auto PaintingOrder(TV7_Layer layer, const StackData& stack) {
    // The enumerators stand in painting order, as the map in Paint sorts by them; moving one
    // changes which layers cover which.
    enum Level { BottomSide, Bottom, Inner, Top, MultiLayer, TopSide, Other };
    Level level = IsConductor(layer) ? Inner : Other;
    switch (LegacyLayerOrNone(layer)) {
    case eV6_BottomOverlay:
    case eV6_BottomPaste:
    case eV6_BottomSolder: level = BottomSide; break;
    case eV6_BottomLayer: level = Bottom; break;
    case eV6_TopLayer: level = Top; break;
    case eV6_MultiLayer: level = MultiLayer; break;
    case eV6_TopOverlay:
    case eV6_TopPaste:
    case eV6_TopSolder: level = TopSide; break;
    default: break;
    }
    // Within a level, the layer with the greater position in the stack is painted first. The layer
    // itself comes last, so that two layers with equal positions keep separate entries, and Paint
    // reads it back from the key.
    return std::tuple(level, -stack.PositionOf(layer), layer);
}

/// Nets, rules without an outline, hidden labels, and groups that are only their members.
bool IsInvisible(const PcbObject& object) {
    // Labels are decided here, before the tests by kind. The cast to a component relies on only
    // components having labels. A label that is switched on but has no text is invisible too.
    if (const PcbGroup* group = object.OwningGroup(); group && group->IsLabel(object)) {
        const auto& component = static_cast<const PcbComponent&>(*group);
        const auto& label = static_cast<const PcbText&>(object);
        const bool shown = label.IsDesignator() ? component.Data().nameOn : component.Data().commentOn;
        return !shown || label.Data().text.empty();
    }
    if (object.Kind() == eRuleObject) {
        return static_cast<const ObjectWith<RuleData>&>(object).Data().outline.empty();
    }
    return TObjectSet{eNetObject, eComponentObject, eDimensionObject}.Contains(object.Kind());
}

// Paints one board once: the text and the list of objects left out grow during Paint and are not
// cleared. The board must outlive the painter, which holds a reference to it and pointers into its
// objects.
class SvgPainter {
public:
    explicit SvgPainter(const PcbBoard& board) : board_(board) {}

    /// The objects that cannot be drawn, each named.
    const TStringList& LeftOut() const { return leftOut_; }

    // Gathers first and prints afterwards, because the opening tag needs the extent of all that
    // will be drawn.
    std::string Paint() {
        std::map<decltype(PaintingOrder({}, {})), std::vector<const PcbObject*>> layers;
        const Segments& outline = board_.Outline().Data().outline;
        Extent extent;
        if (!outline.empty()) {
            extent.Add(BoundsOf(outline));
        }
        for (const ObjectPtr& object : board_.Objects().Items()) {
            if (IsInvisible(*object)) {
                continue;
            }
            // An object left out must not widen the extent either, or the rest of the board would
            // shrink in a picture stretched to the end of the range.
            if (const TCoordRect bounds = object->Bounds(); PassesCoordinateRange(*object, bounds)) {
                leftOut_.Add(BeyondCoordinatesNote(board_, *object));
            } else {
                layers[PaintingOrder(object->Common().layer, board_.Data().stack)].push_back(object.get());
                extent.Add(bounds);
            }
        }

        // Sets the frame and its pixel, which the calls below read; nothing may be printed before
        // it.
        Begin(extent.Rectangle());
        if (!outline.empty()) {
            Print("<path fill=\"{}\" stroke=\"{}\" stroke-width=\"{}\" d=\"", kBoardArea, kEdge, ToMils(pixel_));
            Trace(outline);
            EndPath();
        }
        // The grid goes above the board's area, which would hide it, and below the layers.
        Print("{}", GridPaths(frame_, board_.Data().origin));
        for (const auto& [order, objects] : layers) {
            PaintLayer(std::get<TV7_Layer>(order), objects);
        }
        // Holes come after every layer, in the background's colour, so that they seem to pierce
        // all of them. The group sets both colour and fill, since shapes with a radius are stroked
        // in currentColor.
        Print("<g id=\"holes\" color=\"{0}\" fill=\"{0}\">\n", kViewBackground);
        for (const ObjectPtr& object : board_.Objects().Items()) {
            PaintHole(*object);
        }
        // The first tag closes the holes, the second the group with y up that BeginView opened.
        // The rulers have to follow it, or their letters would be upside down.
        Print("</g>\n</g>\n");
        Print("{}", RulerLabels(frame_, board_.Data().origin));
        Print("</svg>\n");
        return fmt::to_string(text_);
    }

private:
    template <typename... Arguments>
    void Print(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        fmt::format_to(fmt::appender(text_), format, std::forward<Arguments>(arguments)...);
    }

    /// The drawing, with rulers to its left and below it.
    void Begin(const TCoordRect& bounds) {
        frame_ = FrameAround(bounds.Left, bounds.Bottom, bounds.Right, bounds.Top);
        pixel_ = frame_.pixel;
        Print("{}", BeginView(frame_));
    }

    // The opacity belongs to the group, so that overlapping objects of one layer do not add up to
    // a denser colour, while lower layers still show through. Areas inherit the fill, and lines
    // take the same colour through currentColor.
    void PaintLayer(TV7_Layer layer, const std::vector<const PcbObject*>& objects) {
        Print("<g id=\"layer-{0}\" color=\"{1}\" fill=\"{1}\" opacity=\"{2}\">\n", layer.ID,
              ColourText(board_.Data().Layer(layer).colour), kLayerOpacity);
        for (const PcbObject* object : objects) {
            // The type of the object's data picks the overload of Draw; a type without one of its
            // own goes to the template.
            VisitObject(*object, [&](const auto& holder) { Draw(holder.Data()); });
        }
        // Has to run before the group closes: fills still waiting would otherwise land in the next
        // layer's group and take its colour.
        FlushFills();
        Print("</g>\n");
    }

    void PaintHole(const PcbObject& object) {
        if (object.Kind() == ePadObject) {
            Fill(HoleShape(static_cast<const PcbPad&>(object).Data()));
        } else if (object.Kind() == eViaObject) {
            const ViaData& via = static_cast<const PcbVia&>(object).Data();
            Disc(ToVec({via.x, via.y}), via.hole / 2.0);
        } else if (object.Kind() == eRegionObject) {
            // Only a cutout with an empty stack is shown as a hole. Its inner rings are traced in
            // the same path, so even-odd filling leaves them uncovered.
            if (const RegionData& region = static_cast<const PcbRegion&>(object).Data();
                region.kind == eRegionKind_BoardCutout && region.stack.empty()) {
                BeginArea();
                Trace(region);
                EndPath();
            }
        }
    }

    // Objects.

    void Draw(const TrackData& track) {
        BeginLine(track.width);
        Step('M', ToVec({track.x1, track.y1}));
        Step('L', ToVec({track.x2, track.y2}));
        EndPath();
    }

    void Draw(const ArcData& arc) {
        BeginLine(arc.width);
        Step('M', PointAt(arc, arc.start));
        TraceArc(arc, false);
        EndPath();
    }

    /// Fills share a path: painted one by one, the rows of a traced picture would show seams.
    void Draw(const FillData& fill) {
        fills_.push_back(&fill);
        if (fills_.size() == kFillsPerPath) {
            FlushFills();
        }
    }

    // Writes the waiting fills as one path and empties the list, so it may be called at any time.
    // A layer with 25000 fills gets two paths of 10000 from Draw and one of 5000 from PaintLayer.
    void FlushFills() {
        if (!fills_.empty()) {
            // Replaces the even-odd rule inherited from BeginView, under which the overlap of two
            // fills would turn into a gap.
            Print("<path fill-rule=\"nonzero\" d=\"");
            for (const FillData* fill : std::exchange(fills_, {})) {
                Trace(ShapeOf(*fill).corners);
            }
            EndPath();
        }
    }

    void Draw(const PadData& pad) { Fill(CopperShape(pad, pad.top)); }
    void Draw(const ViaData& via) { Disc(ToVec({via.x, via.y}), via.size / 2.0); }

    void Draw(const TextData& text) {
        if (text.trueType) {
            DrawGlyphs(GlyphsOf(text), text.inverted);
            return;
        }
        BeginLine(text.width);
        // Each stroke starts with its own move, so strokes that do not touch can share one path.
        for (const TStrokeRecord& stroke : StrokesOf(text)) {
            Step('M', ToVec({stroke.X1, stroke.Y1}));
            Step('L', ToVec({stroke.X2, stroke.Y2}));
        }
        EndPath();
    }

    // Relies on even-odd filling. In an inverted text, a point in the frame lies in one ring and
    // is painted, one in the body of an "O" lies in two and is bare, and one in its middle lies in
    // three and is painted again.
    void DrawGlyphs(const TrueTypeText& glyphs, bool inverted) {
        BeginArea();
        if (inverted) {
            Trace(glyphs.frame.corners);
        }
        for (const GlyphRing& ring : glyphs.rings) {
            Trace(ring.points);
        }
        EndPath();
    }

    void Draw(const RegionData& region) {
        // Copper and named regions are filled; other kinds, cutouts among them, get a line one
        // pixel wide.
        const bool solid = region.kind == eRegionKind_Copper || region.kind == eRegionKind_NamedRegion;
        solid ? BeginArea() : BeginLine(0);
        Trace(region);
        EndPath();
    }

    /// Polygons and rooms are drawn as their outlines, bodies as their contours.
    template <typename State>
    void Draw(const State& state) {
        BeginLine(0);
        // The member is looked up when compiling. A state with neither member gives a path without
        // data, which paints nothing.
        if constexpr (requires { state.outline; }) {
            Trace(state.outline);
        } else if constexpr (requires { state.contour; }) {
            Trace(state.contour);
        }
        EndPath();
    }

    // Figures.

    void Disc(Vec centre, double radius) {
        if (radius > 0.0) {
            Print("<circle cx=\"{}\" cy=\"{}\" r=\"{}\"/>\n", ToMils(centre.x), ToMils(centre.y), ToMils(radius));
        }
    }

    // A shape is its corners widened by a radius on all sides. Corners 40 by 20 with radius 10 are
    // filled and stroked 20 wide, which gives 60 by 40 with round corners.
    void Fill(const RoundedShape& shape) {
        const std::vector<Vec>& corners = shape.corners;
        // Also true for no corners at all, where the comparison never runs and front() is not
        // called. A path of a single point is avoided by drawing a disc.
        if (std::ranges::all_of(corners, [&](Vec corner) { return corner == corners.front(); })) {
            Disc(corners.empty() ? Vec() : corners.front(), shape.radius);
            return;
        }
        if (shape.radius > 0.0) {
            Print("<path stroke=\"currentColor\" stroke-width=\"{}\" d=\"", ToMils(2 * shape.radius));
        } else {
            BeginArea();
        }
        Trace(corners);
        EndPath();
    }

    /// A line without width is one pixel wide.
    void BeginLine(TCoord width) {
        // A width of 0 or 1 editor unit counts as none.
        Print("<path fill=\"none\" stroke=\"currentColor\" stroke-width=\"{}\" d=\"",
              ToMils(width > 1 ? width : pixel_));
    }
    void BeginArea() { Print("<path d=\""); }
    void EndPath() { Print("\"/>\n"); }

    void Step(char command, Vec point) { Print("{}{} {}", command, ToMils(point.x), ToMils(point.y)); }
    void Step(char command, TCoordPoint point) { Step(command, ToVec(point)); }

    // Appends a closed subpath to the path that is open; the first point is known by its address.
    // An empty ring adds nothing.
    template <typename Point>
    void Trace(const std::vector<Point>& ring) {
        for (const Point& point : ring) {
            Step(&point == ring.data() ? 'M' : 'L', point);
        }
        Print("{}", ring.empty() ? "" : "Z");
    }

    void Trace(const RegionData& region) {
        Trace(region.contour);
        for (const Ring& hole : region.holes) {
            Trace(hole);
        }
    }

    // Each segment gives its starting vertex, and an arc then continues from there to its end. The
    // next vertex is joined by a line, and "Z" joins the last to the first.
    void Trace(const Segments& segments) {
        for (const TPolySegment& segment : segments) {
            Step(&segment == segments.data() ? 'M' : 'L', ToVec({segment.vx, segment.vy}));
            if (segment.Kind == ePolySegmentArc) {
                TraceArc(ArcOf(segment), RunsClockwise(segment));
            }
        }
        Print("{}", segments.empty() ? "" : "Z");
    }

    /// In steps of at most a quarter turn, which SVG's arcs cannot mistake.
    void TraceArc(const ArcData& arc, bool clockwise) {
        const double sweep = SweepOf(arc);
        // A sweep of 2.5 quarter turns takes 3 steps, ending at 1/3, 2/3 and 3/3 of it, or at 2/3,
        // 1/3 and 0 when clockwise. A full circle takes 4; as one arc it would end where it
        // starts, and SVG would omit it.
        const int steps = std::max(1, static_cast<int>(std::ceil(sweep / kQuarterTurn)));
        for (int step = 1; step <= steps; ++step) {
            // The large-arc flag can stay 0 for such short steps. The sweep flag 1 means growing
            // angles, which are counterclockwise here since y is up.
            Print("A{0} {0} 0 0 {1}", ToMils(arc.radius), clockwise ? 0 : 1);
            Step(' ', PointAt(arc, arc.start + sweep * (clockwise ? steps - step : step) / steps));
        }
    }

    const PcbBoard& board_;
    TStringList leftOut_;
    fmt::memory_buffer text_;
    /// The size of a pixel of the picture, in editor units.
    double pixel_ = 0.0;
    ViewFrame frame_;
    // Points into the board's objects, so nothing is copied.
    std::vector<const FillData*> fills_;  ///< Of the current layer, not yet drawn.
};

}  // namespace

std::string BoardToSvg(const PcbBoard& board, TStringList* leftOut) {
    SvgPainter painter(board);
    std::string picture = painter.Paint();
    // Read only after Paint, which fills the list. What the caller's list held before is replaced.
    if (leftOut != nullptr) {
        *leftOut = painter.LeftOut();
    }
    return picture;
}

void SaveBoardView(const PcbBoard& board, const std::string& path) {
    TStringList leftOut;
    // The file is written before any warning, so a failure to write leaves the warnings unsaid.
    WriteFileText(path, BoardToSvg(board, &leftOut));
    for (const std::string& note : leftOut) {
        std::cerr << "Warning: " << note << ": the view leaves it out\n";
    }
}

}  // namespace quorvel::standin
