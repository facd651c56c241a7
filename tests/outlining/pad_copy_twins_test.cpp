// Pads and vias are copied to the work layer through one core. Here are the two copies from before they shared it,
// and random pads and vias, some drilled away, must come out alike through both.
#include <fmt/core.h>

#include <random>

#include "board/access/queries.h"
#include "board/create/primitives.h"
#include "outlining/outliner/feature_copy.h"
#include "tests/outlining/outliner_fixture.h"

namespace quorvel::test {
namespace {

using namespace standin;

// Size and shape are read for the feature layer alone, so a pad with other copper on another layer
// gives the copper of the side being copied. A pad drilled away there leaves nothing on the work
// layer.
void OldCopyPad(const FeatureCopy& copy, const IPCB_Pad& pad) {
    if (IsPadDrilledAway(pad, copy.featureLayer)) {
        return;
    }
    const TCoord xSize = pad.GetState_XStackSizeOnLayer(copy.featureLayer);
    const TCoord ySize = pad.GetState_YStackSizeOnLayer(copy.featureLayer);
    const TShape shape = pad.GetState_StackShapeOnLayer(copy.featureLayer);
    // A round pad is written without its turn: 30 by 30 mils at 45 degrees gets 0, while 30 by 40
    // keeps the 45. Described prints the rotation, so CopyPadToTempBoard has to make the same
    // choice.
    CreatePadOnBoard(copy.temporary, {.location = {pad.GetState_XLocation(), pad.GetState_YLocation()},
                                      .xSize = xSize,
                                      .ySize = ySize,
                                      .holeSize = pad.GetState_HoleSize(),
                                      .rotation = shape == eRounded && xSize == ySize ? 0.0 : pad.GetState_Rotation(),
                                      .layer = copy.workLayer,
                                      .shape = shape,
                                      .plated = pad.GetState_Plated(),
                                      .moveable = pad.GetState_Moveable(),
                                      .name = pad.GetState_Name()});
}

// A via becomes a round, plated pad with one size for both axes. Rotation, moveable and name are
// not given here, so the defaults of the creation data stand, and the comparison covers these too.
void OldCopyVia(const FeatureCopy& copy, const IPCB_Via& via) {
    if (IsViaDrilledAway(via, copy.featureLayer)) {
        return;
    }
    const TCoord size = via.GetState_StackSizeOnLayer(copy.featureLayer);
    CreatePadOnBoard(copy.temporary, {.location = {via.GetState_XLocation(), via.GetState_YLocation()},
                                      .xSize = size,
                                      .ySize = size,
                                      .holeSize = via.GetState_HoleSize(),
                                      .layer = copy.workLayer,
                                      .shape = eRounded,
                                      .plated = true});
}

// One line of text per pad lets whole lists be compared at once and shows a mismatch in readable
// form. A property missing from this line is not compared.
std::string Described(const PcbPad& pad, TV7_Layer layer) {
    const PadData& data = pad.Data();
    const PadCopper& copper = data.On(layer);
    return fmt::format("{} at {},{} turned {} shape {} {}x{} hole {} plated {} layer {} moveable {}", data.name, data.x,
                       data.y, data.rotation, static_cast<int>(copper.shape), copper.width, copper.height, data.hole,
                       data.plated, pad.Common().layer.ID, pad.Common().moveable);
}

class PadCopyTwins : public OutlinerFixture {
protected:
    std::vector<std::string> CopiedPads(bool old, TV7_Layer featureLayer) {
        const auto temporary = editor.OpenBoard(server.NewBoard(home / (old ? "old" : "new")));
        const FeatureCopy copy{board, temporary, featureLayer, kWorkLayer};
        // Pads go first and vias second in both runs, because the resulting lists are compared in
        // order as well as in content.
        for (const auto& pad : ObjectsOf<PcbPad>(board)) {
            (old ? OldCopyPad : CopyPadToTempBoard)(copy, *pad);
        }
        for (const auto& via : ObjectsOf<PcbVia>(board)) {
            (old ? OldCopyVia : CopyViaAsPad)(copy, *via);
        }
        std::vector<std::string> pads;
        for (const auto& pad : ObjectsOf<PcbPad>(temporary)) {
            pads.push_back(Described(*pad, kWorkLayer));
        }
        return pads;
    }
};

TEST_F(PadCopyTwins, CopyRandomPadsAndViasAsTheyDidBefore) {
    // The fixed seed makes the generator give the same numbers in each run, so a failure can be
    // repeated.
    std::mt19937 random(22);
    const auto size = [&] { return Mils(static_cast<double>(10 + random() % 60)); };
    const TShape kinds[] = {eRounded, eRectangular, eOctagonal, eRoundedRectangular};
    const TV7_Layer layers[] = {eV6_TopLayer, eV6_BottomLayer, eV6_MultiLayer, eV6_MidLayer1};
    for (int i = 0; i < 60; ++i) {
        const TCoord width = size();
        // About a third of the pads are made square on purpose, so that round pads of equal sides,
        // whose rotation is dropped, do occur.
        const TCoord height = random() % 3 == 0 ? width : size();
        // The hole is either 0 or 10 to 69 mils, drawn apart from the pad's size, so a 10 mil pad
        // can get a 69 mil hole.
        const auto pad = AddPad(board, layers[random() % 4], At(i * 10, 0), width, height, kinds[random() % 4],
                                random() % 2 == 0 ? 0 : size(), "P" + std::to_string(i));
        pad->Edit().rotation = static_cast<double>(random() % 8) * 22.5;
        pad->Edit().plated = random() % 2 == 0;
        pad->EditCommon().moveable = random() % 2 == 0;
        if (random() % 3 == 0) {
            // Different copper on the bottom layer shows whether a copy reads the feature layer or
            // some other one.
            pad->Edit().apart[eV6_BottomLayer] = {kinds[random() % 4], size(), size()};
        }
        AddVia(board, At(i * 10, 100), size(), size(), eV6_TopLayer,
               random() % 2 == 0 ? eV6_BottomLayer : eV6_MidLayer1);
    }
    for (const TV7_Layer layer : {eV6_TopLayer, eV6_BottomLayer, eV6_MidLayer1}) {
        const std::vector<std::string> before = CopiedPads(true, layer);
        // Without this, two empty lists would compare equal and prove nothing. Of 60 pads and 60
        // vias, more than 30 must be copied on each layer.
        EXPECT_GT(before.size(), 30u);
        EXPECT_EQ(CopiedPads(false, layer), before);
    }
}

}  // namespace
}  // namespace quorvel::test
