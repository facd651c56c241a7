#include "transfer/paste/interpreter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "base/text/text.h"
#include "board/coordinates.h"
#include "geometry/vector_math.h"
#include "platform/fonts/fonts.h"
#include "platform/metafile/mapping.h"
#include "platform/metafile/reader.h"

namespace quorvel {
namespace {

/// An ellipse whose half axes differ by this many editor units is no circle, and is left out.
constexpr double kRoundnessLimit = 5000.0;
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

Point HalfAxesOf(const FigureBox& box) {
    return {std::abs(box.right - box.left) / 2.0, std::abs(box.top - box.bottom) / 2.0};
}

/// Works in reals and converts last, so a value too large for the board throws std::range_error and never wraps.
class Interpreter {
public:
    Interpreter(const MetafilePlacement& placement, const MetafileDrawingState& state,
                const MetafileObjectHandler& emit)
        : placement_(placement), emit_(emit), state_(state) {}

    Interpretation Result() const { return {state_, fontFailed_}; }

    void MetafileRecordProc(const MetafileRecord& record) {
        std::visit([this](const auto& typed) { Handle(typed); }, record);
    }

private:
    void Handle(const ModeRecord&) {}
    void Handle(const SelectToolRecord&) {}
    void Handle(const DeleteToolRecord&) {}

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
    void Handle(const Brush& brush) { state_.filled = brush.style == Brush::kSolid; }

    void Handle(const LogicalFont& font) {
        const FontMetrics metrics = GetMetafileFontMetrics(font);
        const int height = metrics.height - metrics.internalLeading - metrics.descent;
        state_.fontHeight = height == 0 ? kDefaultFontHeight : height;
        state_.fontDescent = metrics.descent;
        // Any whole number of turns is left out, so that a text is made with a rotation of at most one turn.
        const int degrees = font.orientation / kTenthsPerDegree % kDegreesPerTurn;
        state_.fontRotation = (kDegreesPerTurn - degrees) % kDegreesPerTurn;
    }

    void Handle(const MoveToRecord& record) { state_.currentPoint = record.point; }

    void Handle(const LineToRecord& record) {
        AddTrack(AsPoint(state_.currentPoint), AsPoint(record.point));
        state_.currentPoint = record.point;
    }

    void Handle(const PolylineRecord& record) {
        if (!record.hasShortPoints) {
            return;
        }
        for (std::size_t i = 1; i < record.points.size(); ++i) {
            AddTrack(AsPoint(record.points[i - 1]), AsPoint(record.points[i]));
        }
    }

    void Handle(const PolygonRecord& record) {
        if (record.points.empty()) {
            return;
        }
        RegionProperties region{.layer = placement_.layer};
        region.contour.reserve(record.points.size());
        for (const CanvasPoint point : record.points) {
            region.contour.push_back(ToBoard(AsPoint(point)));
        }
        emit_(std::move(region));
    }

    void Handle(const RectangleRecord& record) {
        if (state_.filled) {
            const FigureBox box = Restored(record.box);
            emit_(FillProperties{.corner1 = ToBoard({box.right, box.bottom}),
                                 .corner2 = ToBoard({box.left, box.top}),
                                 .layer = placement_.layer});
        }
    }

    void Handle(const EllipseRecord& record) {
        const FigureBox box = Restored(record.box);
        const auto [a, b] = HalfAxesOf(box);
        if (std::abs(b - a) * placement_.scale >= kRoundnessLimit) {
            return;
        }
        if (state_.filled) {
            emit_(PadProperties{.location = ToBoard(CentreOf(box), std::max(a, b)),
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

        const bool endsOnOneRay = from == to || (CrossProduct(from, to) == 0.0 && DotProduct(from, to) > 0.0);
        if (endsOnOneRay) {
            AddArc(centre, radius, 0.0, kFullTurn);
        } else {
            AddArc(centre, radius, DirectionAngle(from), DirectionAngle(to));
        }
        if (record.isPie) {
            AddTrack(AsPoint(record.start), centre);
            AddTrack(AsPoint(record.end), centre);
        }
    }

    void Handle(const RoundRectRecord& record) {
        auto [left, top, right, bottom] = RestoredBox(record.box, 0);
        if (HasTopAtLowerY(record.box)) {
            std::swap(top, bottom);
        }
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
        const Point toBaseline = Rounded(Point{std::sin(radians), std::cos(radians)} * state_.fontDescent);
        // A character is about as wide as it is high.
        const double length = static_cast<double>(record.text.size()) * state_.fontHeight;
        emit_(TextProperties{.location = ToBoard(AsPoint(record.reference) + toBaseline, length),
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
            fontFailed_ = true;
            return {};
        }
    }

    // The rest takes metafile units.

    void AddTrack(Point start, Point end) {
        emit_(TrackProperties{.start = ToBoard(start, PenRadius()),
                              .end = ToBoard(end, PenRadius()),
                              .width = ToLength(state_.penWidth),
                              .layer = placement_.layer});
    }

    void AddArc(Point centre, double radius, double startAngle, double endAngle) {
        emit_(ArcProperties{.centre = ToBoard(centre, radius + PenRadius()),
                            .radius = ToLength(radius),
                            .width = ToLength(state_.penWidth),
                            .startAngle = startAngle,
                            .endAngle = endAngle,
                            .layer = placement_.layer});
    }

    double PenRadius() const { return state_.penWidth / 2.0; }

    FigureBox Restored(const CanvasRect& stored) const {
        return RestoredBox(stored, ExtentRatio(state_.windowWidth, state_.viewportWidth));
    }

    TCoord ToLength(double length) const { return RoundToCoord(length * placement_.scale); }

    /// Throws unless all that lies within `reach` of the point is in range too.
    TCoordPoint ToBoard(Point point, double reach = 0.0) const {
        const Point onBoard = Rounded(point * placement_.scale) + ToPoint(placement_.origin);
        const Point margin = Point{reach, reach} * placement_.scale;
        ToCoordPoint(onBoard - margin);
        ToCoordPoint(onBoard + margin);
        return ToCoordPoint(onBoard);
    }

    const MetafilePlacement& placement_;
    const MetafileObjectHandler& emit_;
    MetafileDrawingState state_;
    bool fontFailed_ = false;
};

}  // namespace

Interpretation InterpretMetafile(ByteView emf, const MetafilePlacement& placement, const MetafileDrawingState& state,
                                 const MetafileObjectHandler& handle) {
    Interpreter interpreter(placement, state, handle);
    try {
        ReadEmfRecords(emf, [&](const MetafileRecord& record) { interpreter.MetafileRecordProc(record); });
    } catch (const std::range_error&) {
        throw MetafileError("The metafile leaves the board's coordinate range");
    }
    return interpreter.Result();
}

}  // namespace quorvel
