#include <gmock/gmock.h>

#include <random>

#include "tests/support/boards.h"
#include "tests/support/copper.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using namespace standin;
using testing::UnorderedElementsAre;

constexpr TCoord kGap = 100;
constexpr TCoord kSide = Mils(1000);

class StandinPour : public testing::Test {
protected:
    StandinPour() { Reset(); }

    // The random test calls this in every round, so that obstacles of earlier rounds are gone; the
    // rule belongs to the board and has to be added anew.
    void Reset() {
        board = server.NewBoard();
        AddRule(board, {.gap = kGap});
        polygon = AddPolygon(board, eV6_TopLayer, RectangleRing(0, 0, kSide, kSide));
        polygon->Edit().arcApproximation = 5000;
    }

    void Pour(TPolyHatchStyle hatch) {
        polygon->Edit().hatch = hatch;
        board->DispatchMessage(polygon, nullptr, BoardMessage::Repour, nullptr);
    }

    /// All that the polygon holds, as lines and arcs.
    TBoardOutlineObjectList Edge() const {
        const auto at = [](TCoordPoint point) { return Point{1.0 * point.X, 1.0 * point.Y}; };
        TBoardOutlineObjectList edge;
        for (const auto& track : ObjectsOf<PcbTrack>(polygon)) {
            edge.AddLine(at({track->Data().x1, track->Data().y1}), at({track->Data().x2, track->Data().y2}));
        }
        for (const auto& object : ObjectsOf<PcbArc>(polygon)) {
            const ArcData& arc = object->Data();
            edge.AddArc(at(StartOf(arc)), at(EndOf(arc)), at({arc.x, arc.y}), arc.radius, arc.start, arc.end);
        }
        for (const auto& region : ObjectsOf<PcbRegion>(polygon)) {
            std::vector<Ring> rings = region->Data().holes;
            rings.push_back(region->Data().contour);
            for (const Ring& ring : rings) {
                // Holes and contour count alike, each closed by the modulo: a ring of four corners
                // gives the edges 0-1, 1-2, 2-3 and 3-0.
                for (std::size_t i = 0; i < ring.size(); ++i) {
                    edge.AddLine(at(ring[i]), at(ring[(i + 1) % ring.size()]));
                }
            }
        }
        return edge;
    }

    // Drops the sides of the square, told by a first end that lies on a corner. Finding just 4
    // also shows that no sides of an earlier pour are left.
    TBoardOutlineObjectList EdgeWithoutFrame() const {
        TBoardOutlineObjectList edge = Edge();
        EXPECT_EQ(edge.DeleteIf([](const TOutlineObject& line) {
            return line.Element == etLine && (line.X1 == 0 || line.X1 == kSide) && (line.Y1 == 0 || line.Y1 == kSide);
        }),
                  4);
        return edge;
    }

    /// Centre x, radius, start and end.
    std::vector<std::tuple<TCoord, TCoord, double, double>> Arcs() const {
        std::vector<std::tuple<TCoord, TCoord, double, double>> arcs;
        for (const auto& arc : ObjectsOf<PcbArc>(polygon)) {
            arcs.emplace_back(arc->Data().x, arc->Data().radius, arc->Data().start, arc->Data().end);
        }
        return arcs;
    }

    /// Objects of every kind. On a coarse grid many of them share ends, circles and edges, or just touch.
    void Scatter(std::mt19937& random, TCoord grid) {
        const auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
        // Rounds down to whole grid steps: with a grid of 20 mils, 350 to 650 becomes 17 to 32
        // steps, that is 340 to 640 mils.
        const auto length = [&](double low, double high) { return grid * pick(Mils(low) / grid, Mils(high) / grid); };
        const auto place = [&] { return TCoordPoint{length(350, 650), length(350, 650)}; };
        const auto angle = [&] { return grid > 1 ? 45.0 * pick(0, 7) : pick(0, 35999) / 100.0; };
        for (int i = 0; i < 8; ++i) {
            const TCoordPoint bend = place();
            // In one case of four the gap is taken off both sides in advance, so that half the
            // width plus the gap is a round figure again: (Mils(10) - 200) / 2 + 100 = Mils(5).
            const TCoord width = Mils(10) * pick(1, 2) - (pick(0, 3) == 0 ? 2 * kGap : 0);
            AddTrack(board, eV6_TopLayer, place(), bend, width);
            AddTrack(board, eV6_TopLayer, {bend.X + pick(0, 1) * pick(-30, 30), bend.Y}, place(), width);
            Add<PcbArc>(board, eV6_TopLayer, {bend.X, bend.Y, length(0, 80), angle(), angle(), width});
            const TCoordPoint at = place();
            const PadCopper copper = {static_cast<TShape>(pick(1, 4)), length(20, 60), length(20, 60)};
            Add<PcbPad>(board, eV6_TopLayer, {.x = at.X, .y = at.Y, .rotation = angle(), .top = copper});
        }
        AddFill(board, eV6_TopLayer, {Mils(400), Mils(400), length(420, 460), length(420, 460)}, angle());
    }

    Copper Obstacles() const {
        return {*board, kGap, [](const PcbObject& object) { return object.IsFree(); }};
    }

    PcbServer server;
    std::shared_ptr<PcbBoard> board;
    std::shared_ptr<PcbPolygon> polygon;
};

// Half the track's width plus the gap is the radius of both caps; the right one runs from 270
// degrees through 0 to 90. The five pieces are the two caps, the two long sides of the track and
// the circle around the pad.
TEST_F(StandinPour, ACapIsAHalfCircleAndARoundPadOneArcWhateverItsHole) {
    AddTrack(board, eV6_TopLayer, {Mils(100), Mils(100)}, {Mils(300), Mils(100)}, Mils(10));
    AddPad(board, eV6_TopLayer, {Mils(500), Mils(500)}, Mils(60), Mils(60), eRounded, Mils(30));
    Pour(ePolyNoHatch);
    EXPECT_THAT(Arcs(), UnorderedElementsAre(std::tuple(Mils(100), Mils(5) + kGap, 90.0, 270.0),
                                             std::tuple(Mils(300), Mils(5) + kGap, 270.0, 90.0),
                                             std::tuple(Mils(500), Mils(30) + kGap, 0.0, 360.0)));
    EXPECT_EQ(EdgeWithoutFrame().Count(), 5);
}

TEST_F(StandinPour, TheEdgeOfRandomObjectsIsClosedAndTrue) {
    std::mt19937 random(1);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        Reset();
        Scatter(random, round % 2 == 0 ? 1 : Mils(20));
        const Copper copper = Obstacles();
        const double area = copper.Area();

        Pour(ePolyNoHatch);
        const TBoardOutlineObjectList curves = EdgeWithoutFrame();
        EXPECT_LE(copper.Straying(curves), 25.0);
        EXPECT_NEAR(EnclosedArea(curves, 3.5) / area, 1.0, 0.001);

        Pour(ePolySolid);
        const TBoardOutlineObjectList chords = EdgeWithoutFrame();
        // Chords only approximate a round edge, so they are allowed 5000, the polygon's
        // arcApproximation, and 2 % of the area, where the curves had 25 and 0.1 %.
        EXPECT_LE(copper.Straying(chords), 5000.0);
        EXPECT_NEAR(EnclosedArea(chords, 0.5) / area, 1.0, 0.02);
        for (const TOutlineObject& line : chords) {
            ASSERT_GE(std::hypot(line.X2 - line.X1, line.Y2 - line.Y1), 3000.0);
        }
    }
}

TEST_F(StandinPour, EachPieceIsARegionWithItsOwnHoles) {
    AddRegion(board, eV6_TopLayer, RectangleRing(Mils(100), Mils(100), Mils(900), Mils(900)),
              {RectangleRing(Mils(200), Mils(200), Mils(800), Mils(800))});
    AddArc(board, eV6_TopLayer, {Mils(500), Mils(500)}, Mils(100));
    AddPad(board, eV6_MultiLayer, {Mils(250), Mils(250)}, Mils(10), Mils(10));
    Pour(ePolySolid);

    std::vector<std::pair<TCoord, std::size_t>> leftAndHoles;
    for (const auto& region : ObjectsOf<PcbRegion>(polygon)) {
        leftAndHoles.emplace_back(region->Bounds().Left, region->Data().holes.size());
    }
    // The outer piece has the region as its hole. The piece within the region starts at the inner
    // edge plus the gap and has holes for the pad and the arc. The disc inside the arc starts near
    // 500 - 100 + 5 = 405 mils plus the gap; chords need not hit that exactly, hence the lower
    // bound.
    EXPECT_THAT(leftAndHoles, UnorderedElementsAre(testing::Pair(0, 1), testing::Pair(Mils(200) + kGap, 2),
                                                   testing::Pair(testing::Gt(Mils(405)), 0)));
}

TEST_F(StandinPour, ObjectsAreCutAtACurvedOutline) {
    const TCoordPoint centre = {Mils(500), Mils(500)};
    polygon->Edit().outline = {ArcSegment({Mils(900), Mils(500)}, {Mils(900), Mils(500)}, centre, false)};
    // The fill ends one gap short of the centre of the circular outline, so the pour keeps its
    // right half: one arc and one straight cut, two members. The pad lies about 537 mils from the
    // centre, outside the radius of 400, and leaves no mark.
    AddFill(board, eV6_TopLayer, {0, 0, Mils(500) - kGap, kSide});
    AddPad(board, eV6_TopLayer, {Mils(880), Mils(880)}, Mils(20), Mils(20));
    Pour(ePolyNoHatch);
    EXPECT_THAT(Arcs(), UnorderedElementsAre(std::tuple(Mils(500), Mils(400), 270.0, 90.0)));
    EXPECT_EQ(CountOf(polygon), 2);
}

TEST_F(StandinPour, OnlyOtherNetsOfItsLayerCountAndOnlyWhenItIsPoured) {
    const auto net = AddNet(board, "GND");
    polygon->EditCommon().net = net;
    AddPad(board, eV6_TopLayer, {Mils(100), Mils(100)}, Mils(20), Mils(20))->EditCommon().net = net;
    AddPad(board, eV6_BottomLayer, {Mils(200), Mils(100)}, Mils(20), Mils(20));
    const auto pad = AddPad(board, eV6_TopLayer, {Mils(300), Mils(100)}, Mils(20), Mils(20));
    Pour(ePolyNoHatch);
    // Removed after the pour, yet its arc is still expected: the polygon keeps its copper until it
    // is poured again. The other two pads leave no arc, as one shares the polygon's net and one is
    // on the bottom layer.
    board->RemovePCBObject(pad);
    EXPECT_THAT(Arcs(), UnorderedElementsAre(std::tuple(Mils(300), Mils(10) + kGap, 0.0, 360.0)));

    Pour(ePolyNoHatch);
    EXPECT_EQ(CountOf<PcbArc>(board), 0);
    board->RemovePCBObject(polygon);
    EXPECT_EQ(CountOf<PcbTrack>(board), 0);
}

}  // namespace
}  // namespace quorvel::test
