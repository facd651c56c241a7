/*
 * Checks the loop records written for outlines and keepouts: a start point with angle 0, then the
 * end of each edge with its sweep. Coordinates are divided by the factor, and records are appended
 * to what the list already holds.
 */
#include "geometry/report/idf_records.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace quorvel {
namespace {

TEST(IdfRecords, EachLoopOpensWithAngleZeroAndEachEdgeEndsWithItsOwn) {
    TBoardOutlineObjectList outline;
    outline.AddArcExt({20, 0}, {0, 20}, {0, 0}, 20, 0, 90, false);
    outline.AddLine({0, 20}, {0, 10});
    outline.AddArcExt({0, 10}, {20, 0}, {20, 10}, 20, 180, 270, true);
    outline.AddCircle({100, 200}, 50);
    outline.Last().LoopLabel = 1;

    TStringList records{"kept"};
    // The clockwise arc from 180 to 270 degrees sweeps -270. The circle opens at its centre, (100,
    // 200) / 10, and closes at the rim point (150, 200) / 10 with 360.
    FormatForIDF(outline, records, 10, ';');
    EXPECT_THAT(records, testing::ElementsAre("kept", "0;2.00000;0.00000;0.00000", "0;0.00000;2.00000;90.00000",
                                              "0;0.00000;1.00000;0.00000", "0;2.00000;0.00000;-270.00000",
                                              "1;10.00000;20.00000;0.00000", "1;15.00000;20.00000;360.00000"));
    FormatForIdfKeepout(outline, records, 10);
    EXPECT_EQ(records.Last(), "1 15.00000 20.00000 360.00000");
}

TEST(IdfRecords, AFactorOfZeroIsRefused) {
    TStringList records;
    // The refusal comes before a record is written.
    EXPECT_THROW(FormatForIDF({TOutlineObject(etLine, {0, 0}, {1, 1})}, records, 0, ' '), std::invalid_argument);
    EXPECT_TRUE(records.empty());
}

}  // namespace
}  // namespace quorvel
