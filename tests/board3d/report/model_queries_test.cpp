/*
 * Checks what is asked about 3D models: whether a component has a STEP model, whether a library
 * footprint has bodies and whether a file name is a STEP one. The component query also fills a
 * list that its caller passes in, so the tests look at both the answer and the list.
 */
#include "board3d/report/model_queries.h"

#include "tests/board3d/board3d_fixture.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ModelQueries : public Board3DTest {
protected:
    ComponentPtr component = AddComponent(board, "U1", {}, eV6_TopLayer, 0.0, "SOIC8");

    void AddModel(T3DModelType type) {
        AddBody(component, eV6_TopLayer, RectangleRing(0, 0, Mils(10), Mils(10)), {.type = type});
    }
};

TEST_F(ModelQueries, AnExtrudedBodyAloneIsNoStepModelAndSaysSo) {
    AddModel(e3DModelType_Extruded);
    TStringList lines;
    EXPECT_FALSE(ComponentHasStepModel(component, lines));
    EXPECT_THAT(lines, ElementsAre("No Step Model data: U1 | SOIC8"));
}

// The cylinder is added before the generic body, so an answer taken from the first one added would
// fail. Two bodies give one line, not two.
TEST_F(ModelQueries, AGenericBodyIsAStepModelBesideAnyOther) {
    AddModel(e3DModelType_Cylinder);
    AddModel(e3DModelType_Generic);
    TStringList lines;
    EXPECT_TRUE(ComponentHasStepModel(component, lines));
    EXPECT_EQ(lines.Count(), 1);
}

TEST_F(ModelQueries, AComponentWithoutBodiesHasNoModelAndNothingToSay) {
    TStringList lines;
    EXPECT_FALSE(ComponentHasStepModel(component, lines));
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(ModelQueries, ALibraryFootprintHasBodiesOnceOneIsAdded) {
    const BoardPtr library = OpenLibrary();
    const auto footprint = AddFootprint(library, "R0603");
    EXPECT_FALSE(LibComponentHasBodies(footprint));
    AddBody(footprint, eV6_TopLayer, RectangleRing(0, 0, Mils(10), Mils(10)), {.type = e3DModelType_Extruded});
    EXPECT_TRUE(LibComponentHasBodies(footprint));
}

// The part after the last dot counts, in either case: "part.IGS.st" has ".st" and passes, while
// "step" has no dot and so no extension.
TEST(ModelFileNames, AreStepWhenTheirExtensionHoldsST) {
    EXPECT_TRUE(ModelFileIsStep("/m/part.step"));
    EXPECT_TRUE(ModelFileIsStep("part.STP"));
    EXPECT_TRUE(ModelFileIsStep("part.IGS.st"));
    EXPECT_FALSE(ModelFileIsStep("part.igs"));
    EXPECT_FALSE(ModelFileIsStep("step"));
}

}  // namespace
}  // namespace quorvel::test
