/*
 * Checks which objects InterpretMetafile makes of drawing records, and that CountMetafileObjects
 * comes to the same totals. The tests build small metafiles from lists of records with MakeEmf,
 * interpret them and compare the objects, turned into lines of text by Describer, in the order in
 * which they arrive. Several tables of cases also go through ExpectCountAgrees, which compares
 * objects, state and unread counts of the two functions. The state that one interpretation returns
 * can start the next.
 */
#include "transfer/paste/interpreter.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <limits>

#include "platform/metafile/conversion.h"
#include "tests/support/metafiles.h"

namespace quorvel {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Away from zero and different in X and Y, so an origin that is left out or swapped shows in the
// described positions. At 10,000 coordinates to a mil it is (1000,2000) mils.
constexpr TCoordPoint kOrigin{10'000'000, 20'000'000};
constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

/// An object in a line of text, in mils from the origin.
struct Describer {
    static std::string At(TCoordPoint point) {
        return fmt::format("({},{})", CoordToMils(point.X - kOrigin.X), CoordToMils(point.Y - kOrigin.Y));
    }

    std::string operator()(const TrackProperties& track) const {
        return fmt::format("track {} {} w{}", At(track.start), At(track.end), CoordToMils(track.width));
    }
    // Angles run counter-clockwise from 0 at the right, so an arc that crosses 0 has an end below
    // its start, as in 270-0.
    std::string operator()(const ArcProperties& arc) const {
        return fmt::format("arc {} r{} {:.0f}-{:.0f} w{}", At(arc.centre), CoordToMils(arc.radius), arc.startAngle,
                           arc.endAngle, CoordToMils(arc.width));
    }
    std::string operator()(const PadProperties& pad) const {
        return fmt::format("pad {} {}x{}", At(pad.location), CoordToMils(pad.xSize), CoordToMils(pad.ySize));
    }
    std::string operator()(const FillProperties& fill) const {
        return fmt::format("fill {} {}", At(fill.corner1), At(fill.corner2));
    }
    std::string operator()(const TextProperties& text) const {
        return fmt::format("text {} h{} w{} at {} {}", At(text.location), CoordToMils(text.size),
                           CoordToMils(text.width), text.rotation, text.text);
    }
    std::string operator()(const RegionProperties& region) const {
        std::string line = "region";
        for (const TCoordPoint point : region.contour) {
            line += ' ' + At(point);
        }
        return line;
    }
};

// Gives one line for each object in order of arrival. A MetafileError passes through to the
// caller, which the tests of refusals rely on.
std::vector<std::string> Objects(ByteView emf, const MetafileDrawingState& state = {}) {
    std::vector<std::string> lines;
    InterpretMetafile(emf, {.origin = kOrigin}, state,
                      [&](const MetafileObject& object) { lines.push_back(std::visit(Describer(), object)); });
    return lines;
}

/// The count's result, which must be the interpretation's, or its refusal.
void ExpectCountAgrees(ByteView emf, const std::string& what) {
    const auto interpret = [&] {
        ObjectTally made{};
        const Interpretation result = InterpretMetafile(emf, {.origin = kOrigin}, {},
                                                        [&](const MetafileObject& object) { ++made[object.index()]; });
        return std::pair(made, result);
    };
    const auto count = [&] { return CountMetafileObjects(emf, {.origin = kOrigin}, {}, kMost); };
    try {
        // The interpretation runs first: when it refuses the metafile, control goes straight to
        // the handler, where the count is run for the first time and must be refused with the same
        // message.
        const auto [made, interpretation] = interpret();
        const MetafileCount counted = count();
        EXPECT_EQ(counted.objects, made) << what;
        EXPECT_FALSE(counted.stopped) << what;
        EXPECT_EQ(counted.interpretation.state, interpretation.state) << what;
        EXPECT_EQ(counted.interpretation.unread, interpretation.unread) << what;
        EXPECT_EQ(counted.interpretation.fontFailed, interpretation.fontFailed) << what;
    } catch (const MetafileError& refusal) {
        EXPECT_THAT(count, ThrowsMessage<MetafileError>(refusal.what())) << what;
    }
}

Emr PenOf(int width) {
    return {kEmrPen, {1, 0, width, 0, 0}};
}

// The orientation is in tenths of a degree and is cut to whole ones: 909 gives 90. Whole turns are
// taken off, so kMost leaves 84 and kLeast leaves -84, which becomes 276. A turn of 0 or 7200 is
// reported as 360.
Emr Arial(int height, int orientation) {
    Emr font{kEmrFont, {1, height, 0, 0, orientation, 400, 0, 0, Shorts('A', 'r'), Shorts('i', 'a'), Shorts('l', 0)}};
    // A handle and a LOGFONTW of 92 bytes make 24 fields; the added zeros fill up the 32
    // characters of the face name.
    font.fields.resize(24);
    return font;
}

// Style 0 is a solid brush. Under it a rectangle becomes a fill and a round ellipse a pad; with no
// brush made, such an ellipse is an arc.
const Emr kSolid{kEmrBrush, {2, 0, 0, 0}};
const Emr kHatched{kEmrBrush, {2, 2, 0, 0}};
// The ratio is 1099 / 100, cut to 10. Boxes are stored short by it: an ellipse from 0 to 30 across
// and from 40 down to 10 grows to right 40 and bottom 0, a pad of 40 by 40. In a box smaller than
// the ratio the edges have crossed: with left 0, right -4, top 6 and bottom 10, the same step of
// 10 leads back to right 6 and bottom 0, a pad of 6 by 6.
const Emr kWindow{kEmrWindowExtent, {1099, -50}};
const Emr kViewport{kEmrViewportExtent, {100, 100}};  // with kWindow, an extent ratio of 10
// The string starts at byte 52, after a record header of 8 bytes and eleven fields of 4. Its
// length is 3, so the fourth character must not be read. From the reference point (50,60) an
// upright text lands 21 higher, at (50,81), and one turned by 90 degrees 21 to the left, at
// (29,60).
const Emr kAbc{kEmrText, {0, 0, 0, 0, 1, 0, 0, 50, 60, 3, 52, Shorts('a', 'b'), Shorts('c', 'x')}};

TEST(MetafileInterpreter, TheSampleDrawingArrivesInEitherFormat) {
    // The round rectangle's stored edges are taken as they are, a pixel short.
    const std::vector<std::string> drawing{
        "track (100,100) (500,100) w10",       "track (500,100) (500,300) w10",
        "track (600,100) (700,300) w20",       "track (700,300) (800,100) w20",
        "track (800,100) (900,300) w20",       "arc (500,600) r100 0-360 w8",
        "track (740,699) (1059,699) w8",       "track (1099,659) (1099,540) w8",
        "track (740,500) (1059,500) w8",       "track (700,659) (700,540) w8",
        "arc (740,540) r40 180-270 w8",        "arc (740,659) r40 90-180 w8",
        "arc (1059,540) r40 270-0 w8",         "arc (1059,659) r40 0-90 w8",
        "arc (1300,600) r100 0-90 w8",         "arc (1600,600) r100 0-90 w8",
        "track (1700,600) (1600,600) w8",      "track (1600,700) (1600,600) w8",
        "text (100,821) h79 w8 at 360 Rev µ7", "region (1000,100) (1300,100) (1150,350)",
        "fill (1800,300) (1400,100)",          "pad (200,600) 200x200"};
    const Bytes emf = SampleMetafile("shapes.emf");
    EXPECT_THAT(Objects(emf), ElementsAreArray(drawing));
    EXPECT_THAT(Objects(WmfToEmf(EmfToWmf(emf))), ElementsAreArray(drawing));

    // This file has its boxes the other way up.
    std::vector<std::string> fromWmf = drawing;
    // Elements 6 to 13 are the round rectangle's four edges and four corners, which lie one mil
    // higher here, at 700 and 501 rather than 699 and 500.
    std::ranges::copy(
        std::array{"track (740,700) (1059,700) w8", "track (1099,660) (1099,541) w8", "track (740,501) (1059,501) w8",
                   "track (700,660) (700,541) w8", "arc (740,541) r40 180-270 w8", "arc (740,660) r40 90-180 w8",
                   "arc (1059,541) r40 270-0 w8", "arc (1059,660) r40 0-90 w8"},
        fromWmf.begin() + 6);
    fromWmf[20] = "fill (1800,100) (1400,300)";
    EXPECT_THAT(Objects(WmfToEmf(SampleMetafile("shapes.wmf"))), ElementsAreArray(fromWmf));
}

// What is drawn inside a path arrives only when a later record uses the path. In the first one the
// points (0,0), (10,0), (10,10), (10,10), (0,0) give a region of three, as the repeated point and
// the closing one are dropped, and the line drawn after the path's end arrives before that region.
// Two figures or a polygon in a filled path make nothing, nor does a path that was widened,
// aborted, used for clipping or not yet ended.
TEST(MetafileInterpreter, RecordsBecomeObjects) {
    struct Case {
        const char* what;
        // The records of a case share one state. Curves and long polylines drawn from the pen make
        // no object, yet the next line starts at their last point. An arc ends on its ellipse and
        // not at the given point: with half axes of 10 and 20, the ray through (3,3) meets it at
        // 8.94, rounded to (9,9).
        std::vector<Emr> records;
        std::vector<std::string> objects;
    };
    // A negative restore counts back from the last save, so -2 returns to (1,2), kept by the
    // first; the -1 after it finds nothing kept and leaves the pen alone. A positive one counts
    // from the oldest, so 1 returns to (9,9). Arc angles are those of the given points seen from
    // the centre: (-5,5) is at 135 degrees, (5,-5) at 315, and a point on the centre counts as 90.
    // (3,4) and (6,8) share a ray, hence the full circle.
    const std::vector<Case> cases{
        {"the last pen created counts, by its low 16 bits",
         {PenOf(3), {kEmrPen, {2, 0, 0x10007, 0, 0}}, {kEmrSelect, {1}}, {kEmrLineTo, {-5, 6}}},
         {"track (0,0) (-5,6) w7"}},
        {"a polyline leaves the current point",
         {{kEmrMoveTo, {1, 2}}, {kEmrPolyline16, {0, 0, 0, 0, 2, Shorts(-3, 4), Shorts(5, -6)}}, {kEmrLineTo, {7, 8}}},
         {"track (-3,4) (5,-6) w0", "track (1,2) (7,8) w0"}},
        {"long points are read in polygons only",
         {{kEmrPolyline, {0, 0, 0, 0, 2, 0, 0, 9, 9}}, {kEmrPolygon, {0, 0, 0, 0, 3, 0, 0, 40000, 0, 0, 9}}},
         {"region (0,0) (40000,0) (0,9)"}},
        {"too few points", {{kEmrPolyline16, {0, 0, 0, 0, 1, 0}}, {kEmrPolygon16, {0, 0, 0, 0, 0}}}, {}},
        {"a rectangle that is not solid", {kSolid, kHatched, {kEmrRectangle, {0, 9, 9, 0}}}, {}},
        {"an ellipse that is not round", {{kEmrEllipse, {0, 20, 21, 0}}, kSolid, {kEmrEllipse, {0, 20, 21, 0}}}, {}},
        {"no viewport gives a ratio of 0",
         {kWindow, {kEmrEllipse, {0, 21, 21, 0}}},
         {"arc (10.5,10.5) r10.5 0-360 w0"}},
        {"boxes grow by the ratio in either order, and when smaller than it",
         {kWindow,
          kViewport,
          kSolid,
          {kEmrEllipse, {0, 40, 30, 10}},
          {kEmrEllipse, {0, 0, 30, 30}},
          {kEmrEllipse, {0, 6, -4, 10}},
          {kEmrRectangle, {0, 40, 50, 10}}},
         {"pad (20,20) 40x40", "pad (20,20) 40x40", "pad (3,3) 6x6", "fill (60,0) (0,40)"}},
        {"angles by quadrant, straight down and from the centre",
         {{kEmrArc, {-9, 9, 9, -9, -5, 5, 5, -5}},
          {kEmrArc, {-9, 9, 9, -9, 0, 0, 0, -7}},
          {kEmrArc, {-9, 9, 9, -9, -5, -5, -5, 0}}},
         {"arc (0,0) r9 135-315 w0", "arc (0,0) r9 90-270 w0", "arc (0,0) r9 225-180 w0"}},
        {"ends on one ray mean a circle",
         {{kEmrArc, {-9, 9, 9, -9, 0, 9, 0, 9}}, {kEmrArc, {-9, 9, 9, -9, 3, 4, 6, 8}}},
         {"arc (0,0) r9 0-360 w0", "arc (0,0) r9 0-360 w0"}},
        {"curves and polylines that are not drawn still move the pen",
         {{kEmrPolyBezierTo16, {0, 0, 0, 0, 3, Shorts(30, 40), Shorts(70, 40), Shorts(100, 0)}},
          {kEmrLineTo, {100, 100}},
          {kEmrPolylineTo, {0, 0, 0, 0, 2, 5, 5, 120, 100}},
          {kEmrLineTo, {120, 0}},
          {kEmrPolyBezierTo, {0, 0, 0, 0, 3, 1, 1, 2, 2, -40, 0}},
          {kEmrLineTo, {-40, 10}},
          {kEmrPolyDraw16, {0, 0, 0, 0, 2, Shorts(1, 1), Shorts(-7, 3), 0x0206}},
          {kEmrLineTo, {0, 0}}},
         {"track (100,0) (100,100) w0", "track (120,100) (120,0) w0", "track (-40,0) (-40,10) w0",
          "track (-7,3) (0,0) w0"}},
        {"curves that the device refuses leave the pen",
         {{kEmrMoveTo, {1, 1}},
          {kEmrPolyBezierTo16, {0, 0, 0, 0, 2, Shorts(30, 40), Shorts(70, 40)}},
          {kEmrLineTo, {2, 2}}},
         {"track (1,1) (2,2) w0"}},
        {"an arc drawn from the pen ends it where the arc ends",
         {{kEmrArcTo, {-10, 10, 10, -10, 10, 0, 0, -5}},
          {kEmrLineTo, {0, 0}},
          {kEmrArcTo, {-10, 20, 10, -20, 10, 0, 3, 3}},
          {kEmrLineTo, {0, 0}},
          {kEmrAngleArc, {0, 0, 20, std::bit_cast<std::int32_t>(30.0F), std::bit_cast<std::int32_t>(60.0F)}},
          {kEmrLineTo, {5, 5}}},
         {"track (0,-10) (0,0) w0", "track (9,9) (0,0) w0", "track (0,-20) (5,5) w0"}},
        {"restoring a kept state brings back its point",
         {{kEmrMoveTo, {1, 2}},
          {kEmrSaveDc, {}},
          {kEmrMoveTo, {5, 5}},
          {kEmrSaveDc, {}},
          {kEmrMoveTo, {7, 7}},
          {kEmrRestoreDc, {-2}},
          {kEmrLineTo, {3, 4}},
          {kEmrRestoreDc, {-1}},
          {kEmrLineTo, {9, 9}},
          {kEmrSaveDc, {}},
          {kEmrSaveDc, {}},
          {kEmrMoveTo, {0, 0}},
          {kEmrRestoreDc, {1}},
          {kEmrLineTo, {8, 8}}},
         {"track (1,2) (3,4) w0", "track (3,4) (9,9) w0", "track (9,9) (8,8) w0"}},
        {"a filled path of lines is a region, and a stroked one makes what its records make",
         {{kEmrBeginPath, {}},
          {kEmrMoveTo, {0, 0}},
          {kEmrLineTo, {10, 0}},
          {kEmrPolylineTo16, {0, 0, 0, 0, 3, Shorts(10, 10), Shorts(10, 10), Shorts(0, 0)}},
          {kEmrCloseFigure, {}},
          {kEmrEndPath, {}},
          {kEmrLineTo, {0, 5}},
          {kEmrStrokeAndFillPath, {0, 0, 0, 0}},
          {kEmrBeginPath, {}},
          {kEmrLineTo, {0, 9}},
          {kEmrArc, {-9, 9, 9, -9, 9, 0, 0, 9}},
          {kEmrPolyBezierTo16, {0, 0, 0, 0, 3, Shorts(1, 1), Shorts(2, 2), Shorts(3, 3)}},
          {kEmrEndPath, {}},
          {kEmrStrokePath, {0, 0, 0, 0}}},
         {"track (0,0) (0,5) w0", "region (0,0) (10,0) (10,10)", "track (0,5) (0,9) w0", "arc (0,0) r9 0-90 w0"}},
        {"a filled path of other figures, or a path used otherwise, makes nothing",
         {{kEmrBeginPath, {}},
          {kEmrLineTo, {10, 0}},
          {kEmrLineTo, {0, 10}},
          {kEmrMoveTo, {20, 0}},
          {kEmrLineTo, {30, 0}},
          {kEmrLineTo, {20, 9}},
          {kEmrEndPath, {}},
          {kEmrFillPath, {0, 0, 0, 0}},
          {kEmrBeginPath, {}},
          {kEmrLineTo, {10, 0}},
          {kEmrPolygon16, {0, 0, 0, 0, 3, 0, Shorts(1, 0), Shorts(0, 1)}},
          {kEmrEndPath, {}},
          {kEmrFillPath, {0, 0, 0, 0}},
          {kEmrBeginPath, {}},
          {kEmrLineTo, {10, 0}},
          {kEmrLineTo, {0, 10}},
          {kEmrEndPath, {}},
          {kEmrWidenPath, {}},
          {kEmrStrokePath, {0, 0, 0, 0}},
          {kEmrBeginPath, {}},
          {kEmrLineTo, {10, 0}},
          {kEmrAbortPath, {}},
          {kEmrFillPath, {0, 0, 0, 0}},
          {kEmrBeginPath, {}},
          {kEmrLineTo, {10, 0}},
          {kEmrEndPath, {}},
          {kEmrSelectClipPath, {1}},
          {kEmrStrokePath, {0, 0, 0, 0}},
          {kEmrBeginPath, {}},
          {kEmrLineTo, {10, 0}},
          {kEmrFillPath, {0, 0, 0, 0}},
          {kEmrEndPath, {}}},
         {}},
        {"a turned text of odd length", {Arial(-100, 909), kAbc}, {"text (29,60) h79 w0 at 90 abc"}},
        {"turns past a full circle either way come within one",
         {Arial(-100, kMost), kAbc, Arial(-100, -900), kAbc, Arial(-100, kLeast), kAbc, Arial(-100, 7200), kAbc},
         {"text (29,62) h79 w0 at 84 abc", "text (71,60) h79 w0 at 270 abc", "text (71,62) h79 w0 at 276 abc",
          "text (50,81) h79 w0 at 360 abc"}},
    };
    for (const auto& [what, records, objects] : cases) {
        EXPECT_THAT(Objects(MakeEmf(records)), ElementsAreArray(objects)) << what;
        ExpectCountAgrees(MakeEmf(records), what);
    }
}

TEST(MetafileInterpreter, AFilledPathCutsItsCurvesIntoChordsThatKeepCloseToThem) {
    // A quarter of a circle of 1000 mils as one cubic curve, which strays from the circle by at most 0.27 mil.
    constexpr double kRadius = 1000.0;
    constexpr double kCurveError = 0.27;
    // How far the middle of a chord may lie from the curve. At a radius of 1000 mils, 0.1 mil
    // takes about 56 chords for the quarter circle, well between the limits of 10 and 200 points;
    // ten chords would stray by about 3 mils.
    constexpr double kChordError = 0.1;
    const int control = static_cast<int>(std::lround(0.5523 * kRadius));
    const std::vector<Emr> records{
        {kEmrBeginPath, {}},
        {kEmrMoveTo, {0, 0}},
        {kEmrLineTo, {1000, 0}},
        {kEmrPolyBezierTo16, {0, 0, 0, 0, 3, Shorts(1000, control), Shorts(control, 1000), Shorts(0, 1000)}},
        {kEmrCloseFigure, {}},
        {kEmrEndPath, {}},
        {kEmrFillPath, {0, 0, 0, 0}}};
    std::vector<RegionProperties> regions;
    InterpretMetafile(MakeEmf(records), {}, {},
                      [&](const MetafileObject& object) { regions.push_back(std::get<RegionProperties>(object)); });
    ASSERT_EQ(regions.size(), 1u);
    const std::vector<TCoordPoint>& contour = regions[0].contour;
    ASSERT_GT(contour.size(), 10u);
    ASSERT_LT(contour.size(), 200u) << "no more chords than the error needs";
    EXPECT_EQ(contour[0], (TCoordPoint{0, 0}));
    EXPECT_EQ(contour[1], (TCoordPoint{1000 * kCoordsPerMil, 0}));
    EXPECT_EQ(contour.back(), (TCoordPoint{0, 1000 * kCoordsPerMil}));
    const auto fromCentre = [](double x, double y) { return std::hypot(x, y) / kCoordsPerMil; };
    for (std::size_t i = 2; i < contour.size(); ++i) {
        const TCoordPoint a = contour[i - 1];
        const TCoordPoint b = contour[i];
        EXPECT_NEAR(fromCentre(b.X, b.Y), kRadius, kCurveError) << i;
        // The middle of a chord strays the most, so the chord error comes on top of the curve's
        // own. The end points alone would not show chords that are too long.
        EXPECT_NEAR(fromCentre((a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0), kRadius, kCurveError + kChordError) << i;
    }
}

TEST(MetafileInterpreter, CountsTheDrawingRecordsThatItDoesNotRead) {
    const Emr curve{kEmrPolyBezierTo16, {0, 0, 0, 0, 3, Shorts(1, 1), Shorts(2, 2), Shorts(3, 0)}};
    const Emr line{kEmrLineTo, {0, 5}};
    const Emr begin{kEmrBeginPath, {}};
    const Emr end{kEmrEndPath, {}};
    const Emr fill{kEmrFillPath, {0, 0, 0, 0}};
    struct Case {
        const char* what;
        std::vector<Emr> records;
        // In a path the use decides: a stroke counts its curves one by one, a fill that is not
        // read counts once as a path whatever it holds, and a path that is aborted or still unused
        // at the end counts nothing.
        UnreadCounts unread;  // curves, polylines, paths, poly-polygons, bitmaps, ANSI texts, others
    };
    const std::vector<Case> cases{
        {"what is read", {line, {kEmrPolyline16, {0, 0, 0, 0, 2, 0, Shorts(1, 1)}}}, {}},
        {"curves",
         {{kEmrPolyBezier16, {0, 0, 0, 0, 4, 0, 0, 0, 0}},
          curve,
          {kEmrArcTo, {-9, 9, 9, -9, 9, 0, 0, 9}},
          {kEmrAngleArc, {0, 0, 5, 0, 0}},
          {kEmrPolyDraw16, {0, 0, 0, 0, 1, Shorts(1, 1), 2}}},
         {5, 0, 0, 0, 0, 0, 0}},
        {"polylines",
         {{kEmrPolyline, {0, 0, 0, 0, 2, 0, 0, 9, 9}}, {kEmrPolylineTo, {0, 0, 0, 0, 1, 9, 9}}},
         {0, 2, 0, 0, 0, 0, 0}},
        {"the rest",
         {{kEmrPolyPolygon16, {0, 0, 0, 0, 1, 3, 3, 0, Shorts(1, 0), Shorts(0, 1)}},
          {kEmrStretchDibits, std::vector<std::int32_t>(20)},
          {kEmrAnsiText, {0, 0, 9, 9, 1, 0, 0, 5, 5, 1, 76, 0, 0, 0, 0, 0, 0, Shorts('A', 0)}},
          {EmrType{71}, {0, 0, 0, 0, 0, 0}}},
         {0, 0, 0, 1, 1, 1, 1}},
        {"a filled path that is read counts nothing", {begin, line, curve, end, fill}, {}},
        {"one that is not counts once",
         {begin, line, curve, {kEmrMoveTo, {7, 7}}, line, curve, end, fill},
         {0, 0, 1, 0, 0, 0, 0}},
        {"a stroke counts its curves",
         {begin, line, curve, curve, end, {kEmrStrokePath, {0, 0, 0, 0}}},
         {2, 0, 0, 0, 0, 0, 0}},
        {"a path that is not used counts nothing", {begin, curve, {kEmrAbortPath, {}}, begin, curve, end}, {}},
    };
    for (const auto& [what, records, unread] : cases) {
        EXPECT_EQ(InterpretMetafile(MakeEmf(records), {}, {}, [](const MetafileObject&) {}).unread, unread) << what;
    }
}

// The first metafile draws nothing, but its state shows in the second: the line starts at (1,2)
// with width 4, the ellipse is solid and grows by the ratio of 10, and the text takes the font and
// the pen's width.
TEST(MetafileInterpreter, TheDrawingStateCarriesOver) {
    const Bytes first = MakeEmf({PenOf(4), kSolid, kWindow, kViewport, Arial(-100, 0), {kEmrMoveTo, {1, 2}}});
    const Bytes second = MakeEmf({{kEmrLineTo, {3, 4}}, {kEmrEllipse, {0, 40, 30, 10}}, kAbc});
    EXPECT_THAT(Objects(second, InterpretMetafile(first, {}, {}, [](const MetafileObject&) {}).state),
                ElementsAre("track (1,2) (3,4) w4", "pad (20,20) 40x40", "text (50,81) h79 w4 at 360 abc"));
}

TEST(MetafileInterpreter, WhatLeavesTheCoordinateRangeIsRefused) {
    // A coordinate reaches 2,147,483,647, about 214,748 mils. A line to 214,000 fits until the
    // origin's 1000 are added; 429,497 mils would wrap in 32 bits to 2,704 coordinates, a quarter
    // of a mil. Widths, radii and sizes count too: a pen of 60,000 carries a line at 200,000 out
    // to 230,000, an arc centred at 200,000 with radius 100,000 reaches 300,000, and the solid
    // ellipse would be a pad 300,000 across.
    const std::vector<std::vector<Emr>> cases{
        {{kEmrLineTo, {214'000, 0}}},  // only with the origin
        {{kEmrLineTo, {429'497, 0}}},  // would wrap round to near the origin
        {PenOf(60'000), {kEmrLineTo, {200'000, 0}}},
        {{kEmrArc, {100'000, 100'000, 300'000, -100'000, 0, 0, 0, 1}}},
        {kSolid, {kEmrEllipse, {-150'000, 150'000, 150'000, -150'000}}},
        {{kEmrWindowExtent, {kLeast, 1}}, {kEmrViewportExtent, {-1, 1}}, kSolid, {kEmrRectangle, {0, 0, kMost, 0}}},
        {{kEmrRoundRect, {0, 9, 9, 0, kLeast, kMost}}},
        {Arial(kLeast, 0), kAbc},
        {Arial(-100'000, 0), kAbc},
        // A curve far out in the one figure of a path that is filled.
        {{kEmrBeginPath, {}},
         {kEmrLineTo, {10, 0}},
         {kEmrPolyBezierTo, {0, 0, 0, 0, 3, 10, 400'000, 0, 400'000, 0, 10}},
         {kEmrEndPath, {}},
         {kEmrFillPath, {0, 0, 0, 0}}},
    };
    // Negating kLeast, or dividing it by -1, does not fit an int, yet must end in this refusal.
    // The far curve reaches about 300,000 mils at its middle, three quarters of its control
    // points' 400,000.
    for (const std::vector<Emr>& records : cases) {
        EXPECT_THAT([&] { Objects(MakeEmf(records)); }, ThrowsMessage<MetafileError>(HasSubstr("coordinate range")))
            << records.back();
        ExpectCountAgrees(MakeEmf(records), testing::PrintToString(records.back()));
    }
}

TEST(MetafileInterpreter, AFarCurveInAPathIsRefusedOnlyWhereItWouldBeFilled) {
    const auto path = [](std::initializer_list<Emr> figures, EmrType use) {
        std::vector<Emr> records{{kEmrBeginPath, {}}};
        records.insert(records.end(), figures);
        records.insert(records.end(), {{kEmrEndPath, {}}, {use, {0, 0, 0, 0}}});
        return MakeEmf(records);
    };
    const Emr line{kEmrLineTo, {10, 0}};
    // When this curve is read, neither the use of the path nor a second figure after it is known
    // yet, so a refusal has to wait for the record that fills the path.
    const Emr farCurve{kEmrPolyBezierTo, {0, 0, 0, 0, 3, 10, 400'000, 0, 400'000, 0, 10}};
    const Emr move{kEmrMoveTo, {0, 0}};
    // Stroked, the curve is not read; filled with a second figure before or after it, the path is not.
    const std::pair<Bytes, std::vector<std::string>> cases[] = {
        {path({line, farCurve}, kEmrStrokePath), {"track (0,0) (10,0) w0"}},
        {path({line, farCurve, move, line}, kEmrFillPath), {}},
        {path({line, move, line, farCurve}, kEmrFillPath), {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_THAT(Objects(cases[i].first), ElementsAreArray(cases[i].second)) << i;
        ExpectCountAgrees(cases[i].first, fmt::format("far curve {}", i));
    }
}

TEST(MetafileInterpreter, APathOfMoreStrokesThanTheMostKeepsNoneAndIsFilledButNeverStroked) {
    const auto path = [](EmrType use) {
        return MakeEmf({{kEmrBeginPath, {}},
                        {kEmrLineTo, {10, 0}},
                        {kEmrLineTo, {10, 10}},
                        {kEmrLineTo, {0, 10}},
                        {kEmrLineTo, {0, 0}},
                        {kEmrEndPath, {}},
                        {use, {0, 0, 0, 0}}});
    };
    std::vector<std::string> objects;
    const auto describe = [&](const MetafileObject& object) { objects.push_back(std::visit(Describer(), object)); };
    // The last argument is the most objects allowed. The path has four strokes, but filled it
    // makes one region and is accepted; the line back to (0,0) adds no point to the contour.
    InterpretMetafile(path(kEmrFillPath), {.origin = kOrigin}, {}, describe, 3);
    EXPECT_THAT(objects, ElementsAre("region (0,0) (10,0) (10,10) (0,10)"));
    EXPECT_THAT([&] { InterpretMetafile(path(kEmrStrokePath), {.origin = kOrigin}, {}, describe, 3); },
                ThrowsMessage<MetafileError>(HasSubstr("more than 3 objects")));
    EXPECT_TRUE(CountMetafileObjects(path(kEmrStrokePath), {.origin = kOrigin}, {}, 3).stopped);
    EXPECT_EQ(Objects(path(kEmrStrokePath)).size(), 4);
}

TEST(MetafileInterpreter, TheCountStopsOnceItPassesTheMost) {
    std::vector<Emr> records{kSolid, {kEmrRectangle, {0, 9, 9, 0}}, {kEmrBeginPath, {}}};
    records.insert(records.end(), 10, {kEmrLineTo, {5, 5}});
    records.insert(records.end(), {{kEmrEndPath, {}}, {kEmrStrokePath, {0, 0, 0, 0}}, PenOf(3)});
    records.insert(records.end(), 3, {kEmrRectangle, {0, 9, 9, 0}});
    const Bytes emf = MakeEmf(records);
    const struct {
        // A total equal to the most does not stop the count, only one above it. The records make 1
        // + 10 + 3 = 14 objects, so 14 runs to the end, while 12 stops at 13, on the second of the
        // last three rectangles.
        std::int64_t most;
        bool stopped;
        ObjectTally objects;
        // Shows how far the count got: the pen of width 3 comes after the stroke, so 0 means that
        // it stopped before that.
        std::uint16_t penWidth;
    } cases[] = {
        {0, true, {0, 0, 0, 1, 0, 0}, 0},   // at the first rectangle
        {1, true, {10, 0, 0, 1, 0, 0}, 0},  // at the stroke, which gives the path's ten tracks at once
        {12, true, {10, 0, 0, 3, 0, 0}, 3},
        {14, false, {10, 0, 0, 4, 0, 0}, 3},
    };
    for (const auto& [most, stopped, objects, penWidth] : cases) {
        const MetafileCount count = CountMetafileObjects(emf, {.origin = kOrigin}, {}, most);
        EXPECT_EQ(count.stopped, stopped) << most;
        EXPECT_EQ(count.objects, objects) << most;
        EXPECT_EQ(count.interpretation.state.penWidth, penWidth) << most;
    }
}

}  // namespace
}  // namespace quorvel
