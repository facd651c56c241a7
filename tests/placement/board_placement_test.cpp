/*
 * Tests the board-side part records of a placement list, both as the plain list's operations make
 * them and as the grouping and display functions read them. The fixture owns one list, AddPart
 * puts records into it, and the tests change those records through references before calling a
 * free function on the whole list. The editor base class supplies the board and the desktop whose
 * box texts are compared.
 */
#include "placement/board_placement.h"

#include "placement/list/packages.h"
#include "placement/list/sorting.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;

class BoardPlacement : public EditorTest {
protected:
    // Returns the stored record, not the temporary, so callers can go on filling it. One test uses
    // the first reference after a second add, so growing the list must not move its records.
    TPartPlacementObject& AddPart(const std::string& des, const std::string& parameters = {}) {
        TPartPlacementObject& record = list.GetPartRecord(list.Add(TPartPlacementObject(des, "0603", "", {}, 0, true)));
        record.SchParams = parameters;
        return record;
    }

    TPartPlacementObjectList list;
};

TEST_F(BoardPlacement, OperationsOfThePlainListMakeAndKeepBoardSideRecords) {
    const auto component = AddComponent(board, "R9");
    // Counted before the record takes its pointer, so the same count at the end shows that freeing
    // the list let go of the component.
    const long users = component.use_count();
    AddPart("R9").fComp = component;

    TIdfPartPlacementObjectList& plain = list;
    plain.AddPartbyDes("R1");
    plain.AddPartbyPackageName("SO8");
    // Adding the list to itself turns three records into six. Once sorted, the R9 with the
    // component stands at 4 and its copy, which has none, at 5.
    plain.AddFromList(plain);
    SortByDesignator(plain);
    for (TPartPlacementObject& record : list) {
        record.fVariantDesLists.Add({"A"});
        EXPECT_EQ(record.fVariantDesLists.Count(), 1);
    }
    EXPECT_EQ(list.GetPartRecord(4).fComp, component);
    EXPECT_EQ(list.GetPartRecord(5).fComp, nullptr);

    plain.FreeObjectsInList();
    EXPECT_EQ(component.use_count(), users);
}

TEST_F(BoardPlacement, NamesItsBodiesAndScalesThoseOfAutomaticParts) {
    const TOutlineObject cylinder(etCylinder, {}, {}, {1, 0}, 1);
    TPartPlacementObject& record = AddPart("C1");
    record.fBodyOutlines = {{cylinder}, {cylinder, cylinder}, {TOutlineObject(etSphere, {}, {})}};
    EXPECT_EQ(GetBodyTypeStrFromListIndex(record, 0), "Cylinder");
    EXPECT_EQ(GetBodyTypeStrFromListIndex(record, 1), "Extrude");
    EXPECT_EQ(GetBodyTypeStrFromListIndex(record, 2), "Sphere");
    EXPECT_THROW(GetBodyTypeStrFromListIndex(record, 3), std::out_of_range);

    ApplyScaleFactorToBodyOutlines(list, 2);
    AssignAllAsAutoParts(list);
    // The radius starts at 1 and ends at 3, not 6: the factor 2 came before the parts were marked
    // automatic and left it alone.
    ApplyScaleFactorToBodyOutlines(list, 3);
    EXPECT_EQ(record.fBodyOutlines[0][0].Rad, 3);
}

TEST_F(BoardPlacement, RecordsOfAPartNumberListEachOtherIgnoringCase) {
    AddPart("R1", "PN=ab");
    AddPart("R2", "Value=1k").DesListByParameter.Add("stale");
    AddPart("R3", "PN=200");
    AddPart("R4", "pn=AB");
    AddPart("R5", "PN=");
    // The second pass must replace the lists, not extend them to "R1,R4,R1,R4".
    for (int call = 0; call < 2; ++call) {
        PopulateDesListsByParameter(list);
        TStringList lists;
        for (const TPartPlacementObject& record : list) {
            lists.Add(ToCommaText(record.DesListByParameter.Lines()));
        }
        EXPECT_THAT(lists, ElementsAre("R1,R4", "", "R3", "R1,R4", ""));
    }
    // A list for each would take memory by the square of their number.
    EXPECT_EQ(&list.GetPartRecord(0).DesListByParameter.Lines(), &list.GetPartRecord(3).DesListByParameter.Lines());
}

TEST_F(BoardPlacement, RecordsShareAVariantsDesignators) {
    TPartPlacementObject& first = AddPart("R1");
    first.fVariantDesLists = {{"A"}, {"B"}};
    AddPart("R2").fVariantDesLists.Add(first.fVariantDesLists[0]);
    *first.fVariantDesLists[0].designators = {"R1", "R 2"};
    *first.fVariantDesLists[1].designators = {"R1"};
    ShowDesListsForAllPartObjects(list);
    EXPECT_THAT(desktop.BoxTexts(), ElementsAre("0603(R1)\nA : R1,\"R 2\"\nB : R1\n0603(R2)\nA : R1,\"R 2\"\n"));
}

}  // namespace
}  // namespace quorvel::test
