/*
 * Converts outline lists into 3D bodies in a library footprint, and bodies on a board layer back
 * into outline lists. A list's elements give the shape, while its own properties carry the name,
 * offset, height and colour. The library tests add bodies to one footprint and then update them,
 * which works when both kind and name match. The board tests place bodies on one mechanical layer
 * and read them all at once, since the names given to unnamed bodies depend on their position.
 */
#include <gmock/gmock.h>

#include "board/bodies/body_outlines.h"
#include "board/bodies/library_bodies.h"
#include "board/coordinates.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"
#include "tests/support/near.h"
#include "tests/support/outlines.h"
#include "tests/support/projections.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using standin::PcbBody;

// Cylinder and sphere share one name, so when an update with the other's list is refused, the kind
// must be the reason.
TBoardOutlineObjectList Solid(TElementType kind, Point centre, double radius, double length = 0.0) {
    TBoardOutlineObjectList list = {TOutlineObject(kind, {}, {}, centre, radius)};
    list.First().WidthOrHeight = length;
    list.fListName = "Solid";
    list.fOffSet = 700;
    list.fColour = 0xff;
    return list;
}

TBoardOutlineObjectList Extrusion() {
    TBoardOutlineObjectList list = RectangleOf({0, 0, 30000, 20000});
    list.fListName = "Case";
    // The body's height is measured from its underside, so the top is at 10000 + 50000 = 60000.
    list.fOffSet = 10000;
    list.fBodyHeight = 50000;
    list.fColour = 0xff00;
    return list;
}

struct LibraryBodies : EditorTest {
    // Has to be declared before the footprint, whose initialiser uses it: members are initialised
    // in order of declaration.
    std::shared_ptr<PcbBoard> library = OpenLibrary();
    LibComponentPtr footprint = AddFootprint(library, "QFN");
};

TEST_F(LibraryBodies, AnExtrudedBodyIsAddedAnnouncedAndMarksTheLibraryModified) {
    ASSERT_EQ(GetCurrentLibComponent(), footprint);
    const auto body = Concrete<PcbBody>(AddExtrudedBodyToLibComponent(footprint, Extrusion()));
    EXPECT_THAT(ObjectsOf(footprint), ElementsAre(body));
    EXPECT_EQ(body->Data().contour, RectangleRing(0, 0, 30000, 20000));
    EXPECT_EQ(body->GetStandoffHeight(), 10000);
    EXPECT_EQ(body->GetOverallHeight(), 60000);
    EXPECT_EQ(body->GetState_Identifier(), "Case");
    EXPECT_EQ(body->StoredModel()->Data().maxZ, 60000);
    EXPECT_EQ(body->Model()->GetState().Dz, 10000);
    // The last journal entry is the announcement: sent for the footprint, with the new body as its
    // data.
    EXPECT_EQ(journal.Entries().back().object, footprint);
    EXPECT_EQ(journal.Entries().back().data, body);
    EXPECT_TRUE(editor.GetDocumentByPath(library->GetState_FileName())->GetModified());

    // A failure while announcing comes after the body is made, so the body is still returned and
    // the error goes to a message box.
    const Fault fault = Fault::Throw("DispatchMessage");
    EXPECT_NE(AddExtrudedBodyToLibComponent(footprint, Extrusion()), nullptr);
    EXPECT_THAT(desktop.BoxTexts(), ElementsAre("Exception adding Body : Injected fault"));
}

TEST_F(LibraryBodies, ASolidIsPlacedByMovingTheFootprintThereAndBack) {
    // Moves along with the footprint, so its position at the end shows whether the move was
    // undone.
    const auto pad = AddPad(footprint, eV6_TopLayer, {50, 60}, 100, 100);
    // The editor makes it with its corner at (0, 0), so that corner ends up at minus the location.
    const struct {
        const char* plane;
        Point centre;
        TCoordPoint corner;
        TCoord dz;
    } cases[] = {{"xy", {300, 40}, {-1300, -960}, 700},  {"xz", {300, 40}, {-700, -3040}, 700},
                 {"yz", {300, 40}, {-3300, -960}, -700}, {"yz", {1, -1}, {-1000, -3000}, -700},
                 {"xy", {1, -1}, {-1000, -1000}, 700},   {"XY", {300, 40}, {0, 0}, 0}};
    // The height is the list's offset of 700, negated for yz. Along the xz plane the corner's y
    // adds half the length to the centre: -(6000 / 2 + 40) = -3040. Plane names are case
    // sensitive: XY matches none, so the body keeps its corner at (0, 0) and its height at 0, but
    // is still rotated.
    for (const auto& [plane, centre, corner, dz] : cases) {
        TBoardOutlineObjectList cylinder = Solid(etCylinder, centre, 1000, 6000);
        cylinder.fBodyBasePlaneId = plane;
        cylinder.fCylRy = 90;
        const ComponentBodyPtr body = AddCylinderBodyToLibComponent(footprint, cylinder);
        EXPECT_EQ(PointsOf(body->MainContour()).front(), corner) << plane;
        EXPECT_EQ(body->Model()->GetState(), (ModelPlacement{.RotY = 90, .Dz = dz})) << plane;
    }
    const ComponentBodyPtr sphere = AddSphereBodyToLibComponent(footprint, Solid(etSphere, {-30000, 20000}, 10000));
    EXPECT_EQ(PointsOf(sphere->MainContour()), RectangleRing(-40000, -10000, -20000, 10000));
    EXPECT_EQ(sphere->GetBodyColor3D(), 0xff);

    // Fails while the body is being made; the footprint and its pad must still be back where they
    // started.
    const Fault fault = Fault::Throw("SetModel");
    EXPECT_ANY_THROW(AddSphereBodyToLibComponent(footprint, Solid(etSphere, {}, 10000)));
    EXPECT_EQ(LocationOf(*footprint), Point{});
    EXPECT_EQ(LocationOf(*pad), (Point{50, 60}));
}

TEST_F(LibraryBodies, NothingIsAddedWithoutElementsLengthOrModel) {
    EXPECT_EQ(AddExtrudedBodyToLibComponent(footprint, {}), nullptr);
    EXPECT_EQ(AddCylinderBodyToLibComponent(footprint, {}), nullptr);
    EXPECT_EQ(AddSphereBodyToLibComponent(footprint, {}), nullptr);
    // A length of half a unit counts as no length.
    EXPECT_EQ(AddCylinderBodyToLibComponent(footprint, Solid(etCylinder, {}, 1000, 0.5)), nullptr);
    const Fault fault = Fault::YieldNothing("ModelFactory_CreateSphere");
    EXPECT_EQ(AddSphereBodyToLibComponent(footprint, Solid(etSphere, {}, 1000)), nullptr);
    // Also shows that the failed sphere left no half-made body in the footprint.
    EXPECT_THAT(ObjectsOf(footprint), IsEmpty());
}

TEST_F(LibraryBodies, UpdatesReachOnlyABodyOfTheSameKindAndName) {
    TBoardOutlineObjectList extrusion = Extrusion();
    TBoardOutlineObjectList cylinder = Solid(etCylinder, {}, 1000, 6000);
    TBoardOutlineObjectList sphere = Solid(etSphere, {}, 1000);
    const ComponentBodyPtr box = AddExtrudedBodyToLibComponent(footprint, extrusion);
    const ComponentBodyPtr can = AddCylinderBodyToLibComponent(footprint, cylinder);
    const ComponentBodyPtr ball = AddSphereBodyToLibComponent(footprint, sphere);
    extrusion.fColour = cylinder.fColour = sphere.fColour = 7;
    extrusion.fOffSet = 2000;

    // Drops the entries from adding the bodies, so the empty journal below speaks for the refused
    // updates alone.
    journal.Start();
    UpdateExtrudedBodyFromOutlineList(box, cylinder);
    // The list is the body's own, but the function is the one for extrusions, so nothing may
    // change.
    UpdateExtrudedBodyFromOutlineList(can, cylinder);
    UpdateCylinderBodyColour(can, sphere);
    // Without elements the list does not say which kind it describes.
    UpdateCylinderBodyColour(can, EmptyListLike(cylinder));
    // The name fits, but this body was given no sphere model.
    UpdateSphereBodyColour(Add<PcbBody>(footprint, eV6_TopLayer, {.identifier = "Solid"}), sphere);
    EXPECT_THAT(journal.Texts(), IsEmpty());

    UpdateExtrudedBodyFromOutlineList(box, extrusion);
    UpdateCylinderBodyColour(can, cylinder);
    UpdateSphereBodyColour(ball, sphere);
    EXPECT_EQ(journal.Count("EndModify"), 3);
    EXPECT_EQ(box->GetStandoffHeight(), 2000);
    // The new offset moves the top as well: 2000 + 50000 = 52000.
    EXPECT_EQ(box->GetOverallHeight(), 52000);
    for (const ComponentBodyPtr& body : {box, can, ball}) {
        EXPECT_EQ(body->GetBodyColor3D(), 7);
    }
}

struct BodyOutlines : EditorTest {
    // Standoff 1000 and overall height 5000 give each body a height of 4000, whatever its model.
    // The body is returned so that a test can alter it before reading.
    auto Body(standin::ModelData model, Ring contour = RectangleRing(0, 0, Mils(20), Mils(30))) {
        auto body = AddBody(board, eV6_Mechanical1, std::move(contour), std::move(model));
        body->Edit().standoffHeight = 1000;
        body->Edit().overallHeight = 5000;
        return body;
    }

    TShapeList Read() {
        TShapeList lists;
        ComponentBodiesToOutlineLists(board, eV6_Mechanical1, lists);
        return lists;
    }
};

TEST_F(BodyOutlines, EachKindCarriesItsData) {
    const auto box = Body({.type = e3DModelType_Extruded});
    box->Edit().opacity = 0.5;
    Body({.type = e3DModelType_Cylinder, .placement = {.RotX = 90, .Dz = 300}});
    Body({.type = e3DModelType_Sphere, .placement = {.Dz = 400}}, RectangleRing(0, 0, Mils(20), Mils(20)));
    // A body with its own name keeps it but still uses up number 3, so the next one is Generic_4.
    Body({.type = e3DModelType_Extruded})->Edit().identifier = "Lid";
    const auto generic = Body({.fileName = R"(C:\Models\Part.step)"});

    const TShapeList lists = Read();
    ASSERT_THAT(ListNamesOf(lists),
                ElementsAre("BodyExtrude_0", "BodyCylinder_1", "BodySphere_2", "Lid", "Generic_4_Part"));
    // Extrusions take the offset from the standoff height, the cylinder and sphere from their
    // model's Dz, and the generic body has 0.
    EXPECT_THAT(Project(lists, &OutlineProperties::fOffSet), ElementsAre(1000, 300, 400, 1000, 0));
    EXPECT_THAT(Project(lists, &OutlineProperties::fBodyHeight), testing::Each(4000));
    // The generated name is written back to the extruded body, while the generic one stays
    // unnamed.
    EXPECT_EQ(box->GetState_Identifier(), "BodyExtrude_0");
    EXPECT_EQ(generic->GetState_Identifier(), "");

    EXPECT_EQ(lists[0].fOpacity, 0.5);
    EXPECT_EQ(lists[0].First().Comment, "Extruded");
    EXPECT_EQ(lists[0].First().UniqueId, box->GetState_UniqueId());

    ASSERT_THAT(Project(lists[1], &TOutlineObject::Element), ElementsAre(etCylinder));
    EXPECT_THAT(lists[1].First().Centre(), NearPoint({Mils(10), Mils(15)}, 0.01));
    // Half the contour's 20 mil width. The length comes from the body's height of 4000, not from
    // the contour's 30 mil side, and the rotation of 90 about X makes the base plane xz.
    EXPECT_EQ(lists[1].First().Rad, Mils(10));
    EXPECT_EQ(lists[1].First().WidthOrHeight, 4000);
    EXPECT_EQ(lists[1].fBodyBasePlaneId, "xz");
    EXPECT_THAT(lists[2], ElementsAre(TOutlineObject(etSphere, {}, {}, {Mils(10), Mils(10)}, Mils(10))));

    // The four contour edges plus a leading element that carries the model's path and the body's
    // id.
    EXPECT_EQ(lists[4].Count(), 5);
    EXPECT_EQ(lists[4].First().FontName, R"(C:\Models\Part.step)");
    EXPECT_EQ(lists[4].First().UniqueId, generic->GetState_UniqueId());
}

TEST_F(BodyOutlines, IncompleteBodiesKeepTheirPlaceInTheNumbering) {
    // No model, and next an extrusion with no contour: neither gives a list, but they use up
    // numbers 0 and 1.
    Body({})->StoreModel(nullptr);
    Body({.type = e3DModelType_Extruded}, {});
    Body({.type = e3DModelType_Sphere});
    Body({.fileName = "Bare.stp"}, {});

    const TShapeList lists = Read();
    ASSERT_THAT(ListNamesOf(lists), ElementsAre("", "Generic_3_Bare"));
    EXPECT_EQ(KindsOf(lists[0]), "LLLL") << "a sphere that is not square stays its contour";
    // A generic body needs no contour: the element with the model's path is enough for a list.
    EXPECT_EQ(lists[1].Count(), 1);
}

}  // namespace
}  // namespace quorvel::test
