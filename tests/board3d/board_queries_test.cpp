/*
 * Covers the questions put to a board around its 3-D export: whether a selection narrows the
 * export, which components can be placed, what prefix a designator has, and which primitives a
 * library layer contributes. The queries that take the context read the board from it and must
 * also cope with a null board, which CloseBoard sets up.
 */
#include "board3d/board_context.h"
#include "board3d/library_layers.h"
#include "tests/board3d/board3d_fixture.h"
#include "tests/support/outlines.h"
#include "tests/support/projections.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using BoardQueries3D = Board3DTest;

TEST_F(BoardQueries3D, AllComponentsAreExportedUnlessOneIsSelected) {
    const auto exportsAll = [&] {
        CheckForSelectedComps(context);
        return context.FExportAllComponents;
    };
    const auto component = AddComponent(board, "R1", {}, eV6_BottomLayer);
    // A selected track must not count as a selected component.
    AddTrack(board, eV6_TopLayer, {0, 0}, {Mils(10), 0})->EditCommon().selected = true;
    EXPECT_TRUE(exportsAll());
    component->EditCommon().selected = true;
    EXPECT_FALSE(exportsAll());
    CloseBoard();
    EXPECT_TRUE(exportsAll());
}

TEST_F(BoardQueries3D, OnlyRealComponentsWithAFootprintArePlaced) {
    const auto component = AddComponent(board, "R1");
    EXPECT_FALSE(DoPlaceCheck(*component));
    component->Edit().pattern = "0603";
    EXPECT_TRUE(DoPlaceCheck(*component));
    component->Edit().kind = eComponentKind_Graphical;
    EXPECT_FALSE(DoPlaceCheck(*component));
}

TEST(DesPrefix, IsOneWholeCharacter) {
    EXPECT_EQ(GetDesPrefix("RV12"), "R");
    // This letter takes two bytes in UTF-8, so cutting after one byte would split it. An empty
    // designator falls back to "X".
    EXPECT_EQ(GetDesPrefix("Ж1"), "Ж");
    EXPECT_EQ(GetDesPrefix(""), "X");
}

TEST_F(BoardQueries3D, ALibraryLayerGivesTheKindsSwitchedOnForItsUse) {
    const TV7_Layer layer = MechanicalLayer(1);
    NameMechanicalLayer(1, "Body");
    AddPad(board, layer, {0, 0}, Mils(40), Mils(40));
    AddArc(board, layer, {0, 0}, Mils(50));
    // A quarter turn counts under "Arcs", the full one above under "Circles".
    AddArc(board, layer, {0, 0}, Mils(60), 0, 90);
    AddTrack(board, layer, {0, 0}, {Mils(100), 0});
    AddTrack(board, eV6_TopOverlay, {0, 0}, {Mils(100), 0});
    for (const std::string kind : {"Pads", "Circles", "Tracks"}) {
        // The folder is keyed by the layer's name, so the layer has to be called "Body" for these
        // switches to apply.
        store.SetBooleanInFolder(R"(ExportPcbLibTo3dSettings\Body)", "ExportPcbLib" + kind + "To3D", true);
    }
    for (const std::string kind : {"Pads", "Arcs"}) {
        store.SetBooleanInFolder(R"(UpdatePcbLibTo3dSettings\Body)", "UpdatePcbLib" + kind + "To3D", true);
    }
    const auto kindsFor = [&](LibraryUse use, TV7_Layer of) {
        TBoardOutlineObjectList elements;
        GetDataFromPcbLib(context, use, of, elements);
        return Project(elements, &TOutlineObject::Comment);
    };
    // The order is fixed by the query, not by the order in which the switches were set.
    EXPECT_THAT(kindsFor(LibraryUse::kExport, layer), ElementsAre("Tracks", "Circles", "Pads"));
    // Pads are switched on for the update as well, yet that use does not deliver them.
    EXPECT_THAT(kindsFor(LibraryUse::kUpdate, layer), ElementsAre("Arcs"));
    EXPECT_THAT(kindsFor(LibraryUse::kExport, eV6_TopOverlay), IsEmpty());
    CloseBoard();
    EXPECT_THAT(kindsFor(LibraryUse::kExport, layer), IsEmpty());
}

}  // namespace
}  // namespace quorvel::test
