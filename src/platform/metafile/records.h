// The records of a metafile as plain values, the same for both formats: enhanced (EMF) and 16-bit (WMF).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "base/numbers.h"

namespace quorvel {

/// A metafile is damaged, or holds what cannot be carried to where it is going.
struct MetafileError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A point or an extent, in logical units unless said otherwise.
struct CanvasPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(const CanvasPoint&) const = default;
};

/// The edges are in no fixed order: under a y-up mapping the top is the larger value.
struct CanvasRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool operator==(const CanvasRect&) const = default;
};

struct Pen {
    static constexpr std::uint32_t kSolid = 0;
    static constexpr std::uint32_t kInvisible = 5;

    std::uint32_t style = kSolid;
    std::int32_t width = 0;  ///< 0 is the thinnest line that the device draws.
    TColor colour = 0;

    bool operator==(const Pen&) const = default;
};

struct Brush {
    static constexpr std::uint32_t kSolid = 0;
    static constexpr std::uint32_t kHollow = 1;

    std::uint32_t style = kSolid;
    TColor colour = 0;
    std::uint32_t hatch = 0;

    bool operator==(const Brush&) const = default;
};

struct LogicalFont {
    std::int32_t height = 0;       ///< As Font::height.
    std::int32_t escapement = 0;   ///< The turn of the line, in tenths of a degree.
    std::int32_t orientation = 0;  ///< The turn of each character, in tenths of a degree.
    std::int32_t weight = 0;
    bool italic = false;
    std::string name;

    bool operator==(const LogicalFont&) const = default;
};

using DrawingTool = std::variant<Pen, Brush, LogicalFont>;

/// A setting of the device that is one number.
enum class CanvasMode { Mapping, Background, PolygonFill, TextAlignment, TextColour, ArcDirection };

// Values of CanvasMode::Mapping and CanvasMode::ArcDirection.
inline constexpr std::uint32_t kIsotropicMapping = 7;
inline constexpr std::uint32_t kAnisotropicMapping = 8;
inline constexpr std::uint32_t kCounterClockwiseArcs = 1;
inline constexpr std::uint32_t kClockwiseArcs = 2;

/// The window (logical units) is mapped onto the viewport (device pixels).
enum class MappingPart { WindowOrigin, WindowExtent, ViewportOrigin, ViewportExtent };

struct ModeRecord {
    CanvasMode mode;
    std::uint32_t value;
};

struct MappingRecord {
    MappingPart part;
    CanvasPoint value;
};

struct CreateToolRecord {
    std::uint32_t handle;
    DrawingTool tool;
};

struct SelectToolRecord {
    std::uint32_t handle;
};

struct DeleteToolRecord {
    std::uint32_t handle;
};

struct MoveToRecord {
    CanvasPoint point;
};

struct LineToRecord {
    CanvasPoint point;
};

struct PolylineRecord {
    std::vector<CanvasPoint> points;
    bool hasShortPoints;  ///< Stored with 16-bit coordinates.
};

struct PolygonRecord {
    std::vector<CanvasPoint> points;
};

// The boxes are as stored; mapping.h says how an enhanced metafile stores them.

struct RectangleRecord {
    CanvasRect box;
};

struct EllipseRecord {
    CanvasRect box;
};

struct RoundRectRecord {
    CanvasRect box;
    CanvasPoint corner;  ///< Width and height of the ellipse that rounds each corner.
};

/// From the ray through `start` to the ray through `end`; all the way round when they are one.
struct ArcRecord {
    CanvasRect box;
    CanvasPoint start;
    CanvasPoint end;
    bool isPie = false;
};

struct TextRecord {
    CanvasPoint reference;
    std::u16string text;
};

/// What the pen draws from the current point through `points`, where it ends.
enum class PenRun {
    Lines,   ///< One line to each point.
    Curves,  ///< Cubic Bézier curves of three points each: two control points and an end.
    Mixed,   ///< Lines, curves and moves, by a type for each point that is not kept here.
};

struct PenRunRecord {
    PenRun run;
    std::vector<CanvasPoint> points;
};

/// A line from the current point to where the arc of ArcRecord starts, then that arc; the pen ends where it ends.
struct ArcToRecord {
    CanvasRect box;
    CanvasPoint start;
    CanvasPoint end;
};

/// A line from the current point to where the arc starts, then the arc. Angles are degrees; the arc ends at
/// (x + r cos a, y - r sin a) for a = start + sweep.
struct AngleArcRecord {
    CanvasPoint centre;
    std::uint32_t radius = 0;
    float startAngle = 0.0F;
    float sweepAngle = 0.0F;
};

/// The steps of a path: the figures that the records between Begin and End make are not drawn until a later
/// record fills or strokes them, and not at all when it aborts the path or clips to it.
enum class PathStep { Begin, End, CloseFigure, Fill, StrokeAndFill, Stroke, Abort, Clip, Flatten, Widen };

struct PathRecord {
    PathStep step;
};

/// Keeps the state of the device, the current point among it, for a later RestoreStateRecord.
struct SaveStateRecord {};

/// Below 0: so many states back from the last kept. Above: the state kept as that one, counting from 1.
struct RestoreStateRecord {
    std::int32_t which = -1;
};

/// The kinds of drawing records that have no type of their own here.
enum class UnreadKind { Curve, Polyline, Path, PolyPolygon, Bitmap, AnsiText, Other };
inline constexpr std::size_t kUnreadKinds = 7;

/// A drawing record that is passed over.
struct UnreadRecord {
    UnreadKind kind;
};

using MetafileRecord = std::variant<ModeRecord, MappingRecord, CreateToolRecord, SelectToolRecord, DeleteToolRecord,
                                    MoveToRecord, LineToRecord, PolylineRecord, PolygonRecord, RectangleRecord,
                                    EllipseRecord, RoundRectRecord, ArcRecord, TextRecord, PenRunRecord, ArcToRecord,
                                    AngleArcRecord, PathRecord, SaveStateRecord, RestoreStateRecord, UnreadRecord>;

/// The device whose pixels a picture's viewport counts. By default a screen of 96 pixels to the inch.
struct ReferenceDevice {
    CanvasPoint pixels{1920, 1440};
    CanvasPoint millimetres{508, 381};
};

/// Frames are measured in hundredths of a millimetre.
inline constexpr int kFrameUnitsPerMillimetre = 100;
inline constexpr int kFrameUnitsPerInch = 2540;

struct EmfHeader {
    CanvasRect frame;
    ReferenceDevice device;
    std::string creator;
    std::string description;
};

}  // namespace quorvel
