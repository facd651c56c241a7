// A board with short ways to draw on one layer and to read back what is left there.
#pragma once

#include <ostream>
#include <vector>

#include "outlining/checks/vocabulary.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"

namespace quorvel {

inline void PrintTo(const ArcSpan& span, std::ostream* out) {
    *out << span.start << " to " << span.end;
}

}  // namespace quorvel

namespace quorvel::test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct OutlineCheckTest : EditorTest {
    static constexpr TV7_Layer kLayer = eV6_Mechanical1;
    static constexpr TCoord kRadius = Mils(100);
    /// Far enough from the axes that no two points have equal magnitudes.
    static constexpr TCoord kMid = Mils(1000);

    auto Track(TCoordPoint from, TCoordPoint to) { return AddTrack(board, kLayer, from, to); }
    auto Arc(double start, double end, TCoord radius = kRadius, TCoordPoint offset = {}) {
        return AddArc(board, kLayer, {kMid + offset.X, kMid + offset.Y}, radius, start, end);
    }

    /// Four tracks; the last ends `gap` short of where the first starts.
    auto Square(TCoord gap) {
        auto tracks = AddTrackLoop(board, kLayer, RectangleRing(kMid, kMid, 2 * kMid, 2 * kMid));
        tracks.back()->SetState_Y2(kMid + gap);
        return tracks;
    }

    /// Goes on with an empty board, for the next case of a table.
    void NewBoard() {
        board = server.NewBoard();
        messages.Clear();
    }

    std::vector<ArcSpan> Spans() const {
        std::vector<ArcSpan> spans;
        for (const ArcPtr& arc : ObjectsOf<IPCB_Arc>(board)) {
            spans.push_back(SpanOf(*arc));
        }
        return spans;
    }

    /// Each track as its two ends.
    std::vector<Ring> Lines() const {
        std::vector<Ring> lines;
        for (const TrackPtr& track : ObjectsOf<IPCB_Track>(board)) {
            lines.push_back({StartOf(track), EndOf(track)});
        }
        return lines;
    }

    std::vector<PrimitivePtr> Selected() const {
        std::vector<PrimitivePtr> objects = ObjectsOf(board);
        std::erase_if(objects, [](const PrimitivePtr& object) { return !object->GetState_Selected(); });
        return objects;
    }

    static TCoordPoint StartOf(const PrimitivePtr& object) { return GetPrimitiveEndPoints(object).value().start; }
    static TCoordPoint EndOf(const PrimitivePtr& object) { return GetPrimitiveEndPoints(object).value().end; }

    TStringList messages;
};

}  // namespace quorvel::test
