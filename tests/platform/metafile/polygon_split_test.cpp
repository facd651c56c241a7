/*
 * Checks that figures with more points than one WMF record takes are split in the conversion from
 * EMF to WMF without changing what is drawn. A figure is drawn on a TMetafileCanvas, its EMF bytes
 * go through EmfToWmf, and the records of the result are read back through a handler. Polygon
 * pieces are compared with their polygon by winding numbers at random points and by total area.
 * Polylines are joined again and compared point by point. The splitting functions are also called
 * directly, with a limit of 4, so that short results suffice.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <random>

#include "platform/metafile/canvas.h"
#include "platform/metafile/conversion.h"
#include "platform/metafile/polygon_split.h"
#include "platform/metafile/reader.h"
#include "tests/support/boost_geometry.h"

namespace quorvel {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

// The largest signed 16-bit number, 2^15 - 1; a WMF polygon record counts its points in such a
// field.
constexpr std::size_t kMostWmfPoints = 32767;

/// A pour's edge: a disc whose rim waves widely and finely, 100,000 points within 16 bits.
std::vector<CanvasPoint> WavyDisc() {
    constexpr int kCount = 100'000;
    std::vector<CanvasPoint> points;
    for (int i = 0; i < kCount; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / kCount;
        // The radius lies between 0.73 and 1.27 times 12,000, so round a centre at 16,000 the
        // coordinates stay between 760 and 31,240.
        const double radius = 12'000.0 * (1.0 + 0.25 * std::sin(7.0 * angle) + 0.02 * std::sin(997.0 * angle));
        points.push_back({static_cast<int>(std::lround(16'000.0 + radius * std::cos(angle))),
                          static_cast<int>(std::lround(16'000.0 + radius * std::sin(angle)))});
    }
    return points;
}

/// 16,000 teeth side by side, each one unit wide and 30,000 high: every cut across them meets all their edges.
std::vector<CanvasPoint> Comb(bool turned) {
    // Two corners of the base, then four points for each tooth: 64,002 in all. The edge from the
    // last tooth, at (31,999, 0), to the first corner closes the ring.
    std::vector<CanvasPoint> points{{32'000, -100}, {0, -100}};
    for (int x = 0; x < 32'000; x += 2) {
        for (const CanvasPoint point : {CanvasPoint{x, 0}, {x, 30'000}, {x + 1, 30'000}, {x + 1, 0}}) {
            points.push_back(turned ? CanvasPoint{point.y, point.x} : point);
        }
    }
    if (turned) {
        // The loop has turned only the teeth, so the base corners follow here. Exchanging x and y
        // mirrors the ring, which then runs round the other way.
        std::swap(points[0].x, points[0].y);
        std::swap(points[1].x, points[1].y);
    }
    return points;
}

using BoostRing = boost::geometry::model::ring<boost::geometry::model::d2::point_xy<double>>;

// Needs at least one point. The sign is dropped because it depends on which way the ring runs.
double AreaOf(std::span<const CanvasPoint> points) {
    BoostRing ring;
    for (const CanvasPoint point : points) {
        ring.push_back({static_cast<double>(point.x), static_cast<double>(point.y)});
    }
    // Boost's ring is closed by default: its first point has to stand at the end again.
    ring.push_back(ring.front());
    return std::abs(boost::geometry::area(ring));
}

/// How often the polygon winds round the point, counter-clockwise counting as positive.
int WindingNumber(std::span<const CanvasPoint> ring, double x, double y) {
    // Counts the edges that cross the height y to the right of the point, upward as +1 and
    // downward as -1. In the square (0,0), (2,0), (2,2), (0,2), the point (0.37, 0.61) has only
    // the rising edge at x = 2 to its right, which gives 1.
    int winding = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const CanvasPoint a = ring[i];
        const CanvasPoint b = ring[(i + 1) % ring.size()];
        const double side = (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
        // An edge owns its lower end but not its upper one, so a vertex at exactly this height is
        // not counted twice.
        if (a.y <= y && b.y > y && side > 0) {
            ++winding;
        } else if (a.y > y && b.y <= y && side < 0) {
            --winding;
        }
    }
    return winding;
}

/// Each polygon of the file, and whether a record other than a polygon came between them.
struct Polygons {
    std::vector<std::vector<CanvasPoint>> rings;
    // Set by any other record after the first polygon, including one that follows the last.
    bool interrupted = false;
};

template <typename Read>
Polygons PolygonsOf(ByteView file, Read read) {
    Polygons polygons;
    read(file, [&](const MetafileRecord& record) {
        if (const auto* polygon = std::get_if<PolygonRecord>(&record)) {
            polygons.rings.push_back(polygon->points);
        } else if (!polygons.rings.empty()) {
            polygons.interrupted = true;
        }
    });
    return polygons;
}

/// Points off every integer line, so that none lies on an edge or a cut.
void ExpectSameCover(std::span<const CanvasPoint> polygon, const std::vector<std::vector<CanvasPoint>>& pieces) {
    // The fixed seed repeats the points in every run. The range reaches past the figures, so that
    // points outside are tried too.
    std::mt19937 random(3);
    std::uniform_int_distribution<int> coordinate(-200, 32'200);
    for (int sample = 0; sample < 300; ++sample) {
        const double x = coordinate(random) + 0.37;
        const double y = coordinate(random) + 0.61;
        int sum = 0;
        int covering = 0;
        for (const auto& piece : pieces) {
            const int winding = WindingNumber(piece, x, y);
            sum += winding;
            covering += winding != 0 ? 1 : 0;
        }
        // The signed sum finds gaps and pieces that run the wrong way. The count below finds
        // overlaps whose windings cancel out, such as +1 and -1 outside the polygon.
        ASSERT_EQ(sum, WindingNumber(polygon, x, y)) << x << ", " << y;
        ASSERT_LE(covering, 1) << "the pieces overlap at " << x << ", " << y;
    }
    // 300 points can miss a thin sliver, which the total area shows.
    double pieceArea = 0.0;
    for (const auto& piece : pieces) {
        pieceArea += AreaOf(piece);
    }
    EXPECT_NEAR(pieceArea, AreaOf(polygon), 1e-6 * AreaOf(polygon));
}

TEST(PolygonSplit, APolygonTooLongForAWmfRecordArrivesInPiecesThatCoverTheSame) {
    for (const auto& polygon : {WavyDisc(), Comb(false), Comb(true)}) {
        TMetafileCanvas canvas({});
        canvas.Use(Pen{.colour = 0x123456});
        canvas.Use(Brush{.colour = 0x123456});
        canvas.Polygon(polygon);
        canvas.LineTo({5, 5});
        const Bytes emf = std::move(canvas).Finish();
        const Bytes wmf = EmfToWmf(emf);

        const Polygons drawn = PolygonsOf(emf, &ReadEmfRecords);
        ASSERT_THAT(drawn.rings, ElementsAre(polygon));
        const Polygons pieces =
            PolygonsOf(wmf, [](ByteView file, const RecordHandler& handle) { ReadWmfRecords(file, handle); });
        // The division rounds down: the disc's 100,000 points need more than 3 pieces, the comb's
        // 64,002 more than 1.
        EXPECT_GT(pieces.rings.size(), polygon.size() / kMostWmfPoints);
        EXPECT_THAT(pieces.rings, Each(SizeIs(testing::Le(kMostWmfPoints))));
        ExpectSameCover(polygon, pieces.rings);
        EXPECT_TRUE(pieces.interrupted) << "the line follows the pieces";
    }
}

TEST(PolygonSplit, PiecesAreDrawnTogetherWithTheToolsOfThePolygon) {
    TMetafileCanvas canvas({});
    canvas.Use(Pen{.width = 3, .colour = 0x123456});
    canvas.Use(Brush{.colour = 0x654321});
    canvas.Polygon(WavyDisc());
    const Bytes wmf = EmfToWmf(std::move(canvas).Finish());

    std::vector<std::string> kinds;
    ReadWmfRecords(wmf, [&](const MetafileRecord& record) {
        if (std::holds_alternative<PolygonRecord>(record)) {
            // Neighbouring polygon records make one entry, however many pieces there are. A tool
            // created between two pieces would lead to a second "polygon" entry.
            if (kinds.empty() || kinds.back() != "polygon") {
                kinds.push_back("polygon");
            }
        } else if (const auto* tool = std::get_if<CreateToolRecord>(&record)) {
            kinds.push_back(std::holds_alternative<Pen>(tool->tool) ? "pen" : "brush");
        }
    });
    EXPECT_THAT(kinds, ElementsAre("pen", "brush", "polygon"));
}

TEST(PolygonSplit, AFigureThatFitsStaysAsItIsAndALongLineGoesOnWhereItStopped) {
    // With 3 points under a limit of 4, even the doubled point has to stay.
    const std::vector<CanvasPoint> small{{0, 0}, {0, 0}, {5, 0}};
    EXPECT_THAT(SplitPolygon(small, 4), ElementsAre(small));

    std::vector<CanvasPoint> line;
    for (int i = 0; i < 10; ++i) {
        line.push_back({i, i * i});
    }
    // Each piece begins with the last point of the one before and so adds 3 new points: 4 + 3 + 3
    // = 10.
    EXPECT_THAT(SplitPolyline(line, 4), ElementsAre(ElementsAre(line[0], line[1], line[2], line[3]),
                                                    ElementsAre(line[3], line[4], line[5], line[6]),
                                                    ElementsAre(line[6], line[7], line[8], line[9])));
    // 4 + 3 = 7 comes out even, so no third piece holding just the shared point may follow.
    EXPECT_THAT(SplitPolyline(std::span(line).first(7), 4), SizeIs(2));

    TMetafileCanvas canvas({});
    std::vector<CanvasPoint> longLine;
    for (int i = 0; i < 70'000; ++i) {
        longLine.push_back({i % 30'000, i / 30'000});
    }
    canvas.Polyline(longLine);
    std::vector<CanvasPoint> joined;
    ReadWmfRecords(EmfToWmf(std::move(canvas).Finish()), [&](const MetafileRecord& record) {
        if (const auto* run = std::get_if<PolylineRecord>(&record)) {
            ASSERT_LE(run->points.size(), kMostWmfPoints);
            // Leaves out the first point of each later run, which repeats the end of the run
            // before.
            joined.insert(joined.end(), run->points.begin() + (joined.empty() ? 0 : 1), run->points.end());
        }
    });
    EXPECT_EQ(joined, longLine);
}

TEST(PolygonSplit, APolygonThatNoCutShortensIsRefused) {
    std::vector<CanvasPoint> tangle;
    for (int i = 0; i < 40'000; ++i) {
        // Goes round the four corners of one unit square 10,000 times, so no integer line runs
        // between the points to part them.
        tangle.push_back({i % 2, i / 2 % 2});
    }
    TMetafileCanvas canvas({});
    canvas.Polygon(tangle);
    // Only finishing and converting may throw; drawing the tangle on the canvas has to succeed.
    EXPECT_THROW(EmfToWmf(std::move(canvas).Finish()), MetafileError);
}

}  // namespace
}  // namespace quorvel
