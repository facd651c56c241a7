/*
 * Turns the records of an enhanced metafile, taken in file order, into descriptions of board
 * objects. The handlers share one drawing state, which tool and mapping records change and drawing
 * records read, so a record's result depends on those before it. A made object goes out at once,
 * or waits in an open path until a later record strokes, fills or drops that path. The same
 * handlers serve a drawing run and a counting run, which differ in whether a handler for objects
 * is present. Positions are worked out in reals and range-checked on conversion, and a
 * std::range_error from there leaves as a MetafileError.
 */
#include "transfer/paste/interpreter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "base/text/text.h"
#include "board/coordinates.h"
#include "geometry/vector_math.h"
#include "platform/fonts/fonts.h"
#include "platform/metafile/mapping.h"
#include "platform/metafile/reader.h"
#include "transfer/paste/path_figures.h"

namespace quorvel {
namespace {

/// An ellipse whose half axes differ by this many editor units is no circle, and is left out.
constexpr double kRoundnessLimit = 5000.0;
// In metafile units. Stands in for a height of 0, so that a text still gets a size and a length.
constexpr int kDefaultFontHeight = 100;
constexpr int kTenthsPerDegree = 10;
constexpr int kDegreesPerTurn = 360;

Point AsPoint(CanvasPoint point) {
    return ToPoint(point.x, point.y);
}

Point Rounded(Point point) {
    return {RoundHalfEven(point.x), RoundHalfEven(point.y)};
}

Point CentreOf(const FigureBox& box) {
    return MidPoint({box.left, box.top}, {box.right, box.bottom});
}

// The absolute values make the result independent of which side is stored first: left 10, right
// 50, top 80 and bottom 20 give 20 and 30.
Point HalfAxesOf(const FigureBox& box) {
    return {std::abs(box.right - box.left) / 2.0, std::abs(box.top - box.bottom) / 2.0};
}

/// Throws std::range_error for a point beyond the format's coordinates.
CanvasPoint ToCanvasPoint(Point point) {
    // The board's own conversion serves for metafile points too, for its range check as much as
    // for its whole numbers.
    const TCoordPoint rounded = ToCoordPoint(point);
    return {rounded.X, rounded.Y};
}

/// Whether a record draws something other than the lines and curves of a path's figures.
template <typename Record>
constexpr bool kDrawsOtherFigures = std::is_same_v<Record, PolylineRecord> || std::is_same_v<Record, PolygonRecord> ||
                                    std::is_same_v<Record, RectangleRecord> || std::is_same_v<Record, EllipseRecord> ||
                                    std::is_same_v<Record, RoundRectRecord> || std::is_same_v<Record, ArcRecord> ||
                                    std::is_same_v<Record, TextRecord> || std::is_same_v<Record, ArcToRecord> ||
                                    std::is_same_v<Record, AngleArcRecord> || std::is_same_v<Record, UnreadRecord>;

bool DrawsOtherFigures(const MetafileRecord& record) {
    return std::visit(
        []<typename Record>(const Record& typed) {
            // This type is judged by its value: runs of lines or of curves go into the path's
            // figures, but a mixed run does not.
            if constexpr (std::is_same_v<Record, PenRunRecord>) {
                return typed.run == PenRun::Mixed;
            } else {
                return kDrawsOtherFigures<Record>;
            }
        },
        record);
}

/// A path from its beginning to the record that uses it.
struct Path {
    // The placement is kept by reference inside the figures, so it must outlive the path.
    Path(double chordError, const MetafilePlacement& placement, bool keepObjects)
        : figures(chordError, placement, keepObjects) {}

    PathFigures figures;
    std::vector<MetafileObject> strokes;  ///< What its records make, for a stroke, unless they are only counted.
    ObjectTally strokeTally{};            ///< Of those, by kind.
    UnreadCounts unread{};                ///< What a stroke leaves out.
    // Until this is set, drawing records collect in the path. Afterwards they are made directly
    // again, and the path just waits to be used.
    bool ended = false;
    bool plain = true;     ///< Only lines and curves, so that a fill can make a region of it.
    bool widened = false;  ///< Its figures became the outline of their stroke, which is not known here.
};

/// Works in reals and converts last, so a value too large for the board throws std::range_error and never wraps.
///
/// Without a handler it only counts what it makes, keeping neither the objects nor a path's figures.
class Interpreter {
public:
    /// A path whose records make more than `mostStrokes` objects keeps none of them.
    Interpreter(const MetafilePlacement& placement, const MetafileDrawingState& state,
                const MetafileObjectHandler* emit, std::int64_t mostStrokes)
        : placement_(placement), emit_(emit), mostStrokes_(mostStrokes), state_(state) {}

    Interpretation Result() const { return {state_, fontFailed_, unread_}; }
    const ObjectTally& Tally() const { return made_; }

    // A rectangle or text inside an open path costs the path its fill but not its stroke, since
    // what it makes still waits among the strokes.
    void MetafileRecordProc(const MetafileRecord& record) {
        if (PathIsOpen() && DrawsOtherFigures(record)) {
            path_->plain = false;
        }
        std::visit([this](const auto& typed) { Handle(typed); }, record);
    }

private:
    void Handle(const ModeRecord&) {}
    // Tools take effect when they are created, so a deleted pen, brush or font stays in force
    // until another of its kind is created.
    void Handle(const SelectToolRecord&) {}
    void Handle(const DeleteToolRecord&) {}

    // The widths are enough, because Restored takes its ratio from them alone. Other mapping parts
    // change nothing here.
    void Handle(const MappingRecord& record) {
        if (record.part == MappingPart::WindowExtent) {
            state_.windowWidth = record.value.x;
        } else if (record.part == MappingPart::ViewportExtent) {
            state_.viewportWidth = record.value.x;
        }
    }

    void Handle(const CreateToolRecord& record) {
        std::visit([this](const auto& tool) { Handle(tool); }, record.tool);
    }

    void Handle(const Pen& pen) { state_.penWidth = static_cast<std::uint16_t>(pen.width); }
    // With any style but solid, a rectangle makes nothing and an ellipse becomes an arc instead of
    // a pad.
    void Handle(const Brush& brush) { state_.filled = brush.style == Brush::kSolid; }

    void Handle(const LogicalFont& font) {
        const FontMetrics metrics = GetMetafileFontMetrics(font);
        // What remains is the height of a capital above the baseline: height 20 with internal
        // leading 4 and descent 4 gives 12.
        const int height = metrics.height - metrics.internalLeading - metrics.descent;
        state_.fontHeight = height == 0 ? kDefaultFontHeight : height;
        state_.fontDescent = metrics.descent;
        // Any whole number of turns is left out, so that a text is made with a rotation of at most one turn.
        const int degrees = font.orientation / kTenthsPerDegree % kDegreesPerTurn;
        // Turns the font's counter-clockwise angle into a clockwise one. An orientation of 900
        // becomes 90 and then 270, and -900 becomes 90. The last remainder turns 360 back into 0.
        state_.fontRotation = (kDegreesPerTurn - degrees) % kDegreesPerTurn;
    }

    // A move adds no figure by itself. The next line or curve starts one from the point stored
    // here.
    void Handle(const MoveToRecord& record) {
        if (PathIsOpen()) {
            path_->figures.EndFigure();
        }
        state_.currentPoint = record.point;
    }

    void Handle(const LineToRecord& record) {
        // The track serves a stroke and the figure below serves a fill, so an open path gets both.
        // The current point must change last, since both start from it.
        AddTrack(AsPoint(state_.currentPoint), AsPoint(record.point));
        if (PathIsOpen()) {
            path_->figures.AddLines(state_.currentPoint, {&record.point, 1});
        }
        state_.currentPoint = record.point;
    }

    // Not drawn, unless as part of a path's figure.
    void Handle(const PenRunRecord& record) {
        constexpr std::size_t kPointsPerCurve = 3;
        const bool curves = record.run == PenRun::Curves;
        // In an open path this count reaches the result only through a stroke. A fill reads the
        // points from the figures instead and drops the count.
        CountUnread(record.run == PenRun::Lines ? UnreadKind::Polyline : UnreadKind::Curve);
        // A curve takes two control points and an end, so 6 points are two curves, while 7 are
        // refused and leave the current point where it was.
        if (record.points.empty() || (curves && record.points.size() % kPointsPerCurve != 0)) {
            if (PathIsOpen()) {
                path_->plain = false;  // a record that the device refuses
            }
            return;
        }
        if (PathIsOpen() && record.run == PenRun::Lines) {
            path_->figures.AddLines(state_.currentPoint, record.points);
        } else if (PathIsOpen() && curves) {
            path_->figures.AddCurves(state_.currentPoint, record.points);
        }
        // A mixed run gets here without adding to the figures, yet later lines must still start
        // from its last point.
        state_.currentPoint = record.points.back();
    }

    // Makes no object, but must find where the arc ends, because the next line starts there.
    void Handle(const ArcToRecord& record) {
        CountUnread(UnreadKind::Curve);
        const FigureBox box = Restored(record.box);
        const auto [a, b] = HalfAxesOf(box);
        const Point centre = CentreOf(box);
        const Point towards = AsPoint(record.end) - centre;
        // Where the ray through the end meets the ellipse.
        const double angle = std::atan2(b == 0.0 ? 0.0 : towards.y / b, a == 0.0 ? 0.0 : towards.x / a);
        // The recorded end gives just a direction. With half axes 100 and 50 around (100, 50), an
        // end at (100, 200) gives a quarter turn and the point (100, 100).
        state_.currentPoint = ToCanvasPoint(centre + Point{a * std::cos(angle), b * std::sin(angle)});
    }

    void Handle(const AngleArcRecord& record) {
        CountUnread(UnreadKind::Curve);
        const double angle = DegToRad(static_cast<double>(record.startAngle) + record.sweepAngle);
        // The sine is negated because y grows downwards while angles run counter-clockwise: centre
        // (100, 100), radius 50, start 0 and sweep 90 end at (100, 50).
        const Point end{std::cos(angle), -std::sin(angle)};
        state_.currentPoint = ToCanvasPoint(AsPoint(record.centre) + end * static_cast<double>(record.radius));
    }

    // Of the drawing state just the point is kept. Pen, brush, font and extents stay as they are
    // when a state is restored.
    void Handle(const SaveStateRecord&) { keptPoints_.push_back(state_.currentPoint); }

    void Handle(const RestoreStateRecord& record) {
        const auto kept = static_cast<std::int64_t>(keptPoints_.size());
        // Negative numbers count back from the newest: with 3 kept, -1 means the third and -3 the
        // first. Positive ones count from the oldest, starting at 1.
        const std::int64_t which = record.which < 0 ? kept + record.which + 1 : record.which;
        // Anything outside the kept states, 0 included, is ignored, which also keeps the index
        // below in bounds.
        if (which >= 1 && which <= kept) {
            state_.currentPoint = keptPoints_[which - 1];
            // The restored state goes, along with those kept after it: restoring 2 of 3 leaves 1.
            keptPoints_.resize(which - 1);
        }
    }

    void Handle(const UnreadRecord& record) { CountUnread(record.kind); }

    void Handle(const PathRecord& record) {
        switch (record.step) {
        // Beginning again drops a path that was not used. Dividing by the scale turns the
        // tolerance from editor units into metafile units, in which the curves are cut.
        case PathStep::Begin: path_.emplace(kShapeTolerance / placement_.scale, placement_, emit_ != nullptr); break;
        case PathStep::End:
            if (path_) {
                path_->ended = true;
            }
            break;
        case PathStep::CloseFigure:
            if (PathIsOpen()) {
                path_->figures.EndFigure();
            }
            break;
        case PathStep::Fill:
        // Both steps make at most a region. The waiting tracks and arcs are discarded with the
        // path.
        case PathStep::StrokeAndFill: UsePath(&Interpreter::Fill); break;
        case PathStep::Stroke: UsePath(&Interpreter::Stroke); break;
        case PathStep::Widen:
            // Once widened, the path counts as one unread path whether it is then stroked or
            // filled.
            if (PathIsEnded()) {
                path_->plain = false;
                path_->widened = true;
            }
            break;
        case PathStep::Flatten: break;  // curves are cut into chords in any case
        case PathStep::Abort:
        // Dropping the path also drops the unread counts collected in it.
        case PathStep::Clip: path_.reset(); break;
        }
    }

    void Handle(const PolylineRecord& record) {
        if (!record.hasShortPoints) {
            CountUnread(UnreadKind::Polyline);
            return;
        }
        // Starting at 1 makes one track fewer than there are points, and none for an empty or
        // single-point record.
        for (std::size_t i = 1; i < record.points.size(); ++i) {
            AddTrack(AsPoint(record.points[i - 1]), AsPoint(record.points[i]));
        }
    }

    void Handle(const PolygonRecord& record) {
        // A region's contour must not be empty: the code that builds regions takes remainders by
        // its size.
        if (record.points.empty()) {
            return;
        }
        RegionProperties region{.layer = placement_.layer};
        region.contour.reserve(record.points.size());
        for (const CanvasPoint point : record.points) {
            // Done in a counting run as well, because this conversion is what throws for a point
            // off the board.
            region.contour.push_back(ToBoard(AsPoint(point)));
        }
        Emit(std::move(region));
    }

    void Handle(const RectangleRecord& record) {
        if (state_.filled) {
            const FigureBox box = Restored(record.box);
            Emit(FillProperties{.corner1 = ToBoard({box.right, box.bottom}),
                                .corner2 = ToBoard({box.left, box.top}),
                                .layer = placement_.layer});
        }
    }

    void Handle(const EllipseRecord& record) {
        const FigureBox box = Restored(record.box);
        const auto [a, b] = HalfAxesOf(box);
        // The half axes are compared in editor units: at a scale of 10000, 20 and 20.5 differ by
        // 5000 and the ellipse is skipped, while 20 and 20.4 pass.
        if (std::abs(b - a) * placement_.scale >= kRoundnessLimit) {
            return;
        }
        if (state_.filled) {
            // The larger half axis is the reach, so the range check covers the pad's whole extent.
            Emit(PadProperties{.location = ToBoard(CentreOf(box), std::max(a, b)),
                               .xSize = ToLength(2.0 * a),
                               .ySize = ToLength(2.0 * b),
                               .layer = placement_.layer});
        } else {
            AddArc(CentreOf(box), (a + b) / 2.0, 0.0, kFullTurn);
        }
    }

    void Handle(const ArcRecord& record) {
        const FigureBox box = Restored(record.box);
        const auto [a, b] = HalfAxesOf(box);
        const double radius = RoundHalfEven((a + b) / 2.0);
        const Point centre = Rounded(CentreOf(box));
        const Point from = AsPoint(record.start) - centre;
        const Point to = AsPoint(record.end) - centre;

        // Points on one ray mean a full circle, where equal angles would give an arc without
        // sweep. From the centre, (10, 0) and (20, 0) have cross product 0 and dot product 200, so
        // they match; (10, 0) and (-10, 0) have dot product -100 and stay a half circle. The
        // equality test covers two points at the centre itself, whose dot product is 0.
        const bool endsOnOneRay = from == to || (CrossProduct(from, to) == 0.0 && DotProduct(from, to) > 0.0);
        if (endsOnOneRay) {
            AddArc(centre, radius, 0.0, kFullTurn);
        } else {
            AddArc(centre, radius, DirectionAngle(from), DirectionAngle(to));
        }
        if (record.isPie) {
            // The sides of the pie run from the recorded points, which need not lie on the circle.
            AddTrack(AsPoint(record.start), centre);
            AddTrack(AsPoint(record.end), centre);
        }
    }

    void Handle(const RoundRectRecord& record) {
        auto [left, top, right, bottom] = RestoredBox(record.box, 0);
        // From here on top must be the larger y, for the corner height is subtracted from top and
        // added to bottom.
        if (HasTopAtLowerY(record.box)) {
            std::swap(top, bottom);
        }
        // The record holds the full size of the corner ellipse, so a corner 20 wide insets the
        // horizontal sides by 10 at both ends.
        const double hx = std::abs(record.corner.x / 2.0);
        const double hy = std::abs(record.corner.y / 2.0);
        AddTrack({left + hx, top}, {right - hx, top});
        AddTrack({right, top - hy}, {right, bottom + hy});
        AddTrack({left + hx, bottom}, {right - hx, bottom});
        AddTrack({left, top - hy}, {left, bottom + hy});
        AddArc({left + hx, bottom + hy}, hx, kHalfTurn, kThreeQuarterTurn);
        AddArc({left + hx, top - hy}, hx, kQuarterTurn, kHalfTurn);
        AddArc({right - hx, bottom + hy}, hx, kThreeQuarterTurn, 0.0);
        AddArc({right - hx, top - hy}, hx, 0.0, kQuarterTurn);
    }

    void Handle(const TextRecord& record) {
        const double radians = DegToRad(state_.fontRotation);
        // Shifts the reference point by the descent, along the text's own vertical: with descent
        // 5, rotation 0 shifts by (0, 5) and 90 by (5, 0).
        const Point toBaseline = Rounded(Point{std::sin(radians), std::cos(radians)} * state_.fontDescent);
        // A character is about as wide as it is high.
        const double length = static_cast<double>(record.text.size()) * state_.fontHeight;
        // The length serves as the reach of the range check alone, in all directions: 4 characters
        // of height 12 must have 48 units free around them. Subtracting from a full turn makes the
        // angle counter-clockwise again, so 270 gives 90, and 0 gives 360.
        Emit(TextProperties{.location = ToBoard(AsPoint(record.reference) + toBaseline, length),
                            .size = ToLength(state_.fontHeight),
                            .width = ToLength(state_.penWidth),
                            .rotation = kFullTurn - state_.fontRotation,
                            .layer = placement_.layer,
                            .text = ToUtf8(record.text)});
    }

    FontMetrics GetMetafileFontMetrics(const LogicalFont& font) {
        try {
            return MeasureFont({.name = font.name, .height = font.height});
        } catch (const FontError&) {
            // Stays set for the rest of the run, even if a later font can be measured.
            fontFailed_ = true;
            return {};
        }
    }

    // Without a path both this and PathIsEnded are false, so they are not opposites.
    bool PathIsOpen() const { return path_ && !path_->ended; }
    bool PathIsEnded() const { return path_ && path_->ended; }

    /// Waits in an open path for the record that uses it.
    void Emit(MetafileObject object) {
        if (!PathIsOpen()) {
            Made(object);
            return;
        }
        // Counted even when the object is not kept, so that a counting run and a drawing run reach
        // the same totals. It must come before the move below.
        ++path_->strokeTally[object.index()];
        if (!emit_) {
            return;
        }
        // With a most of 2, the first two objects are kept, and the third empties the list, as
        // does each one after it.
        if (Total(path_->strokeTally) <= mostStrokes_) {
            path_->strokes.push_back(std::move(object));
        } else {
            path_->strokes = {};
        }
    }

    void Made(const MetafileObject& object) {
        // The variant's index is also the place in the tally, so the order of types in
        // MetafileObject decides what each count means.
        ++made_[object.index()];
        if (emit_) {
            (*emit_)(object);
        }
    }

    void CountUnread(UnreadKind kind) { ++CountOf(PathIsOpen() ? path_->unread : unread_, kind); }

    /// A path is used once, and only after it ends.
    void UsePath(void (Interpreter::*use)(Path&)) {
        if (PathIsEnded()) {
            // The path is taken out before it is used, so a second use finds none, even when the
            // first one throws. A path that is still open is left alone.
            Path path = std::move(*path_);
            path_.reset();
            (this->*use)(path);
        }
    }

    void Stroke(Path& path) {
        if (path.widened) {
            ++CountOf(unread_, UnreadKind::Path);
            return;
        }
        // A counting run need not throw: adding the tally takes its total past the most, and the
        // check after the record stops it.
        if (emit_ && Total(path.strokeTally) > mostStrokes_) {
            throw MetafileError(fmt::format("A stroked path of the metafile makes more than {} objects", mostStrokes_));
        }
        // Added as a whole, since a counting run has no stored strokes to go through. The strokes
        // then go straight to the handler, because Made would count them twice.
        std::ranges::transform(made_, path.strokeTally, made_.begin(), std::plus());
        if (emit_) {
            std::ranges::for_each(path.strokes, *emit_);
        }
        unread_ = Sum(unread_, path.unread);
    }

    void Fill(Path& path) {
        const std::int64_t figures = path.figures.FigureCount();
        // Counts as a single unread path, whatever unread records it holds.
        if (!path.plain || figures > 1) {
            ++CountOf(unread_, UnreadKind::Path);
            return;
        }
        // A path without lines or curves has nothing to fill and is not reported as unread.
        if (figures == 0) {
            return;
        }
        // Throws if the figure left the board, in a counting run too, for that is noted even when
        // corners are not kept.
        FigureCorners corners = std::move(path.figures).TakeOnlyFigure();
        // Repeated corners and a closing one are already left out of this number, so a line drawn
        // there and back has just 2.
        if (corners.Count() < static_cast<std::size_t>(kFewestCorners)) {
            return;
        }
        RegionProperties region{.layer = placement_.layer};
        if (emit_) {
            region.contour = std::move(corners).Take();  // a count only counts the region
        }
        Made(std::move(region));
    }

    // The rest takes metafile units.

    void AddTrack(Point start, Point end) {
        Emit(TrackProperties{.start = ToBoard(start, PenRadius()),
                             .end = ToBoard(end, PenRadius()),
                             .width = ToLength(state_.penWidth),
                             .layer = placement_.layer});
    }

    void AddArc(Point centre, double radius, double startAngle, double endAngle) {
        // The reach covers the full circle and half the pen, so even a quarter arc is refused when
        // its whole circle would leave the board.
        Emit(ArcProperties{.centre = ToBoard(centre, radius + PenRadius()),
                           .radius = ToLength(radius),
                           .width = ToLength(state_.penWidth),
                           .startAngle = startAngle,
                           .endAngle = endAngle,
                           .layer = placement_.layer});
    }

    double PenRadius() const { return state_.penWidth / 2.0; }

    // Uses the extents as they stand at this record, so a mapping record affects the boxes that
    // come after it.
    FigureBox Restored(const CanvasRect& stored) const {
        return RestoredBox(stored, ExtentRatio(state_.windowWidth, state_.viewportWidth));
    }

    TCoord ToLength(double length) const { return RoundToCoord(length * placement_.scale); }

    /// Throws unless all that lies within `reach` of the point is in range too.
    TCoordPoint ToBoard(Point point, double reach = 0.0) const {
        const Point onBoard = OnBoard(point, placement_);
        const Point margin = Point{reach, reach} * placement_.scale;
        // The results of these two calls are dropped on purpose: they are made for their throw.
        // The two opposite corners hold the lowest and highest x and y, so they stand for the
        // whole square. A reach of 5 at scale 10000 tests 50000 editor units either way.
        ToCoordPoint(onBoard - margin);
        ToCoordPoint(onBoard + margin);
        return ToCoordPoint(onBoard);
    }

    // Lent by the caller, like the handler, so both must outlive the interpreter.
    const MetafilePlacement& placement_;
    const MetafileObjectHandler* emit_;
    std::int64_t mostStrokes_;
    // Holds what was really made. Objects waiting in a path are added when it is stroked.
    ObjectTally made_{};
    MetafileDrawingState state_;
    bool fontFailed_ = false;
    UnreadCounts unread_{};
    std::optional<Path> path_;
    std::vector<CanvasPoint> keptPoints_;  ///< With each kept state of the device.
};

/// Thrown by a count that has passed its most, to leave the records that follow unread.
struct CountPassed {};

template <typename AfterRecord>
void Interpret(ByteView emf, Interpreter& interpreter, AfterRecord afterRecord) {
    try {
        // CountPassed is not a std::range_error, so it passes the handler below and reaches the
        // counting function.
        ReadEmfRecords(emf, [&](const MetafileRecord& record) {
            interpreter.MetafileRecordProc(record);
            afterRecord();
        });
    } catch (const std::range_error&) {
        throw MetafileError("The metafile leaves the board's coordinate range");
    }
}

}  // namespace

Interpretation InterpretMetafile(ByteView emf, const MetafilePlacement& placement, const MetafileDrawingState& state,
                                 const MetafileObjectHandler& handle, std::int64_t mostStrokes) {
    Interpreter interpreter(placement, state, &handle, mostStrokes);
    Interpret(emf, interpreter, [] {});
    return interpreter.Result();
}

MetafileCount CountMetafileObjects(ByteView emf, const MetafilePlacement& placement, const MetafileDrawingState& state,
                                   std::int64_t most) {
    Interpreter interpreter(placement, state, nullptr, most);
    MetafileCount count;
    try {
        Interpret(emf, interpreter, [&] {
            // Checked between records, so the total can pass the most by more than one: with a
            // most of 10, a polyline of 50 points counts 49 before the stop.
            if (Total(interpreter.Tally()) > most) {
                throw CountPassed();
            }
        });
    } catch (const CountPassed&) {
        count.stopped = true;
    }
    // Filled in after a stop as well, so the caller can report what was counted up to then.
    count.objects = interpreter.Tally();
    count.interpretation = interpreter.Result();
    return count;
}

}  // namespace quorvel
