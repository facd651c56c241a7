// An assembly's placement written back into usb-hub, with the saved boards compared object by object.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <tuple>

#include "board/access/gather.h"
#include "placement/build/prepare.h"
#include "placement/compare/comparisons.h"
#include "placement/compare/record_pairs.h"
#include "placement/file/placement_file.h"
#include "placement/list/lookups.h"
#include "placement/update/placement/assignment_report.h"
#include "placement/update/placement/placement_update.h"
#include "tests/placement/build/build_fixture.h"
#include "tests/placement/update/board_files.h"
#include "tests/placement/update/journal_checks.h"
#include "tests/support/samples.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Takes a board's placement list through a CSV file and back as the assembly, edits that copy,
// compares it with the board's own list and applies the outcome. The comparison leaves an
// UpdateAction in the board's records and the update works from those records, so the order is
// build, read, edit, compare, apply. The effects are checked in saved boards, in the journal of
// modify messages and in the report lists. Later fixtures build small boards by hand for a bottom
// component, for the part listing and for designators that two components share.
class PlacementUpdateTest : public PlacementBuildTest {
protected:
    /// Opens a sample, builds its placement list and gives it back, read from its placement list file.
    TIdfPartPlacementObjectList OpenSample(const std::string& sample = "usb-hub.json") {
        Open(SamplePath(sample));
        CheckForSelectedComps(context);
        PrepareGlobalPlacementList(build, /*aLightWeight=*/false);
        SavePlaceListToCsvFile(List(), home / "assembly.csv");
        // Saved before anything is applied, as the state that the tests compare their after.json
        // with.
        standin::SaveBoard(*board, home / "before.json");
        TStringList status;
        TIdfPartPlacementObjectList assembly = ReadAssemblyPlacement(home / "assembly.csv", status);
        EXPECT_THAT(status, testing::IsEmpty());
        return assembly;
    }

    // Marks the parts of both sides to move after the comparison, so that even records without a
    // difference are written to the board. The comparison has to come first, since the marks are
    // laid over the actions it chose.
    void CompareAndSetAllToMove(const TIdfPartPlacementObjectList& assembly) {
        ComparePlacementListsForVudedo(List(), assembly, {.updatePcbFromAssembly = true, .forAdIdf = true});
        SetTopPartsToMove(List());
        SetBottomPartsToMove(List());
    }

    const TPartPlacementObject& Record(const std::string& designator) {
        return List().GetPartRecord(GetIndexOfDes(List(), designator));
    }

    PlacementUpdate update{context, reports, placement};
};

// Gives a reference into the list, so an edit through it changes the assembly itself. The
// designator must be in the list, because the index found is used as it is.
TIdfPartPlacementObject& AssemblyRecord(TIdfPartPlacementObjectList& list, const std::string& designator) {
    return list.GetPartRecord(GetIndexOfDes(list, designator));
}

// Every component is written with the place it already has, so the journal must show 94 and 63
// modified objects while the saved boards stay equal. A loss in the CSV file or in the conversion
// to board units would appear here as a moved component.
TEST_F(PlacementUpdateTest, ARoundTripChangesNothing) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    for (const auto& [sample, components] :
         {std::pair<std::string, int>("usb-hub.json", 94), {"programmer.json", 63}}) {
        CompareAndSetAllToMove(OpenSample(sample));
        journal.Start();
        ApplyUpdatePlacementFromAssembly(update);
        standin::SaveBoard(*board, home / "after.json");

        rapidjson::Document before;
        rapidjson::Document after;
        const SavedObjects opened = ReadSavedObjects(home / "before.json", before);
        const SavedObjects saved = ReadSavedObjects(home / "after.json", after);
        EXPECT_EQ(saved.others, opened.others) << sample;
        EXPECT_EQ(saved.components, opened.components) << sample;
        // Guards the comparisons above, which would also hold if both files had been read as
        // empty.
        EXPECT_EQ(static_cast<int>(opened.components.size()), components) << sample;
        EXPECT_EQ(CheckBalancedJournal(journal), components) << sample;
        EXPECT_THAT(reports.FErrorReportList, testing::IsEmpty()) << sample;
    }
}

// One assembly carries a different change for each designator, so the test also shows that the
// changes do not disturb each other. Components that are not named in the edits must come out as
// they were.
TEST_F(PlacementUpdateTest, ExactMovesTurnsFlipsAndACreation) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    TIdfPartPlacementObjectList assembly = OpenSample();
    AssemblyRecord(assembly, "R1").X += 10000.0;
    AssemblyRecord(assembly, "U1").Rotation += 90.0;
    // D23 gets a new side and a new x, D24 only a new side. The first becomes a move, which also
    // flips the component, the second a change of side, which is only reported.
    AssemblyRecord(assembly, "D23").Top = true;
    AssemblyRecord(assembly, "D23").X += 50000.0;
    AssemblyRecord(assembly, "D24").Top = true;
    AssemblyRecord(assembly, "C36").X += 0.5;  // halves go to even
    AssemblyRecord(assembly, "C2").PackageName = "1005_X";
    AssemblyRecord(assembly, "C2").Footprint = "1005_X";
    assembly.DeleteAll({GetIndexOfDes(assembly, "C1")});
    TIdfPartPlacementObject added("NEW1", "1005_C", "10k", {1000000.0, 2000000.0}, 0.0, true);
    added.Footprint = "1005_C";
    assembly.Add(added);
    // Called directly and not through CompareAndSetAllToMove, which would mark parts to move over
    // the actions checked next.
    ComparePlacementListsForVudedo(List(), assembly, {.updatePcbFromAssembly = true, .forAdIdf = true});
    EXPECT_EQ(Record("D24").UpdateAction, uaCHANGESIDE);
    EXPECT_EQ(Record("D23").UpdateAction, uaMOVE);
    EXPECT_EQ(Record("NEW1").UpdateAction, uaPLACE);
    EXPECT_EQ(Record("C1").UpdateAction, uaDELETE);
    EXPECT_EQ(Record("C2").UpdateAction, uaCHANGEPART);

    ApplyUpdatePlacementFromAssembly(update);
    TStringList panelTexts;
    for (const TMessagePanelObject& entry : reports.fMessagePanelMgr) {
        panelTexts.Add(entry.MessageText);
    }
    // The heading must be followed by C1 and then by the end of the texts, so C1 is the only
    // component listed as missing from the assembly.
    const auto heading = std::ranges::find(panelTexts, "The following components do not exist in the Assembly:");
    ASSERT_NE(heading, panelTexts.end());
    EXPECT_EQ(*std::next(heading), "C1");
    EXPECT_EQ(std::next(heading, 2), panelTexts.end());
    EXPECT_THAT(panelTexts, testing::Contains("D24 Changed Sides"));
    standin::SaveBoard(*board, home / "after.json");
    rapidjson::Document before;
    rapidjson::Document after;
    SavedObjects opened = ReadSavedObjects(home / "before.json", before);
    SavedObjects saved = ReadSavedObjects(home / "after.json", after);
    EXPECT_EQ(saved.others, opened.others);

    // Returns a pointer into the document, which must outlive its use. A designator that is not
    // found throws, so that no null pointer is dereferenced in the checks below.
    const auto component = [&](const rapidjson::Document& document, const std::string& designator) {
        for (const auto& object : document["objects"].GetArray()) {
            if (std::string(object["kind"].GetString()) == "component" &&
                object["designator"].GetString() == designator) {
                return &object;
            }
        }
        throw std::runtime_error("no " + designator);
    };
    EXPECT_EQ((*component(after, "R1"))["x"].GetInt(), (*component(before, "R1"))["x"].GetInt() + 10000);
    EXPECT_EQ((*component(after, "U1"))["rotation"].GetDouble(), 315.0);
    const auto& flipped = *component(after, "D23");
    EXPECT_EQ(flipped["layer"].GetInt(), 1);
    EXPECT_EQ(flipped["x"].GetInt(), (*component(before, "D23"))["x"].GetInt() + 50000);
    // The members must have followed the component: a set of the layers found shows that none
    // stayed on another layer.
    std::set<int> memberLayers;
    for (const auto& member : flipped["objects"].GetArray()) {
        memberLayers.insert(member["layer"].GetInt());
    }
    EXPECT_THAT(memberLayers, ElementsAre(1, 33));
    // Both neighbours lie 0.5 from the halfway point, so the distance alone does not decide. With
    // a start of 101 the target is 101.5, and of 101 and 102 only 102 passes the test for even.
    const double halfway = (*component(before, "C36"))["x"].GetInt() + 0.5;
    const int rounded = (*component(after, "C36"))["x"].GetInt();
    EXPECT_EQ(std::abs(rounded - halfway), 0.5);
    EXPECT_EQ(rounded % 2, 0);
    EXPECT_EQ((*component(after, "NEW1"))["pattern"].GetString(), std::string("1005_C"));
    EXPECT_EQ((*component(after, "C2"))["pattern"].GetString(), std::string("1005_X"));
    // A change of part gives C2 the new pattern name but leaves its member objects as they were.
    EXPECT_EQ(JsonText((*component(after, "C2"))["objects"]), JsonText((*component(before, "C2"))["objects"]));

    // The components that were meant to change are taken out of both maps, and what remains must
    // be equal. NEW1 is missing from the opened board, where erasing it does nothing.
    for (const std::string designator : {"R1", "U1", "D23", "C36", "NEW1", "C2"}) {
        opened.components.erase(designator);
        saved.components.erase(designator);
    }
    // D24 among them, whose side change is reported and not applied, and C1, which the assembly lacks.
    EXPECT_EQ(saved.components, opened.components);
    EXPECT_THAT(reports.FErrorReportList, testing::IsEmpty());
}

TEST_F(PlacementUpdateTest, TheRecordsStaySoASecondCallMovesNothing) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    CompareAndSetAllToMove(OpenSample());
    // A copy, not a reference, so that a change of the record by the update would be noticed.
    const double x = Record("R1").X;
    ApplyUpdatePlacementFromAssembly(update);
    // If the update converted or shifted its records in place, this second call would start from
    // altered numbers and move the components away.
    ApplyUpdatePlacementFromAssembly(update);
    EXPECT_EQ(Record("R1").X, x);
    standin::SaveBoard(*board, home / "after.json");
    rapidjson::Document before;
    rapidjson::Document after;
    EXPECT_EQ(ReadSavedObjects(home / "after.json", after).components,
              ReadSavedObjects(home / "before.json", before).components);
}

// One bad number in U1 must hold back the whole update, not only U1. The absence of any
// BeginModify shows that the places are checked before the first component is touched.
TEST_F(PlacementUpdateTest, APlaceThatCannotBeWrittenChangesNothing) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    // Pointers to members let one loop spoil either field. The values 3e9 and -1e308 are finite,
    // so a check for NaN and infinity alone would let them through.
    const std::pair<double TIdfPartPlacementObject::*, double> faults[] = {
        {&TIdfPartPlacementObject::X, std::numeric_limits<double>::quiet_NaN()},
        {&TIdfPartPlacementObject::X, std::numeric_limits<double>::infinity()},
        {&TIdfPartPlacementObject::X, 3e9},
        {&TIdfPartPlacementObject::Rotation, -1e308},
        {&TIdfPartPlacementObject::Rotation, std::numeric_limits<double>::quiet_NaN()},
    };
    for (const auto& [field, bad] : faults) {
        // The sample is opened again in each round, so the bad value of the round before is gone.
        TIdfPartPlacementObjectList assembly = OpenSample();
        AssemblyRecord(assembly, "U1").*field = bad;
        CompareAndSetAllToMove(assembly);
        journal.Start();
        ApplyUpdatePlacementFromAssembly(update);
        EXPECT_EQ(journal.Count("BeginModify"), 0) << bad;
        EXPECT_THAT(reports.FErrorReportList,
                    ElementsAre("Placement not applied : U1 has a coordinate that is not finite or out of range"));
        reports.FErrorReportList.Clear();
    }
}

// The fault strikes while a component is being modified. The update must still close that
// component's modify messages and its bracket, and must name the components finished before it.
TEST_F(PlacementUpdateTest, AFailureNamesWhatChangedAndLeavesTheJournalBalanced) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    TIdfPartPlacementObjectList assembly = OpenSample();
    TIdfPartPlacementObject added("NEW1", "1005_C", "", {0.0, 0.0}, 0.0, false);
    assembly.Add(added);
    CompareAndSetAllToMove(assembly);
    // The number of x writes that succeed before the fault: none, a few, and 93, which on this
    // board of 94 components fails at the last one.
    for (const int after : {0, 3, 93}) {
        const int before = board->Objects().Count();
        journal.Start();
        {
            // The block ends the life of the fault before the results are checked.
            const Fault fault = Fault::Throw("SetState_XLocation", {.after = after});
            ApplyUpdatePlacementFromAssembly(update);
        }
        // One more than the writes that succeeded: with 3, three components are finished and the
        // fourth was begun and closed again.
        EXPECT_EQ(CheckBalancedJournal(journal), after + 1);
        ASSERT_EQ(reports.FErrorReportList.Count(), 2) << after;
        EXPECT_THAT(reports.FErrorReportList[0], HasSubstr("Injected fault"));
        TStringList expected;
        // The finished components are the first ones of the list, since the update takes the
        // records in list order. The one that failed is not among them.
        for (int index = 0; index < after; ++index) {
            expected.Add(List().GetPartRecord(index).Des);
        }
        EXPECT_EQ(reports.FErrorReportList[1], "Components changed before the failure : " + ToCommaText(expected));
        EXPECT_EQ(board->Objects().Count(), before) << "no component is left half made";
        reports.FErrorReportList.Clear();
    }
}

class CreatedComponentTest : public PlacementBuildTest {};

// The record is made by hand with uaPLACE, so no comparison is needed. It asks for the bottom side
// at 90 degrees, and the finished component must have that rotation after the flip, with its texts
// mirrored on the bottom overlay.
TEST_F(CreatedComponentTest, ABottomComponentIsBuiltOnTopAndThenFlipped) {
    TPartPlacementObject record("Q7", "SOT23", "BC847", {100000.0, 200000.0}, 90.0, false);
    record.Footprint = "SOT23";
    record.OutlineList.Add({etLine, {-100000, -100000}, {100000, -100000}});
    record.OutlineList.Add({etLine, {100000, -100000}, {100000, 100000}});
    record.UpdateAction = uaPLACE;
    List().Add(std::move(record));
    // Record places are relative to the origin, so x 100000 must become 100000 + 50000 = 150000 on
    // the board. The y origin is not set here, and y stays 200000.
    board->SetState_XOrigin(50000);
    journal.Start();
    ApplyUpdatePlacementFromAssembly({context, reports, placement});
    // Stops the test unless exactly one object was added, because the result of the search below
    // is dereferenced.
    ASSERT_EQ(journal.Count("Add"), 1);
    const auto added = std::ranges::find(journal.Entries(), "Add", &standin::JournalEntry::text);
    const auto component = As<IPCB_Component>(added->object);
    ASSERT_TRUE(component);
    EXPECT_EQ(component->GetState_V7Layer(), TV7_Layer(eV6_BottomLayer));
    EXPECT_EQ(component->GetState_XLocation(), 150000);
    EXPECT_EQ(component->GetState_Rotation(), 90.0);
    EXPECT_EQ(component->GetState_Pattern(), "SOT23");
    // A multiset keeps equal layers apart and sorts them, so the check covers the number of
    // members as well as their layers.
    std::multiset<std::uint32_t> layers;
    for (const PrimitivePtr& member : GetComponentObjectsByObjectSetAllLayers(component, {eTrackObject, ePadObject})) {
        layers.insert(member->GetState_V7Layer().ID);
    }
    EXPECT_THAT(layers, ElementsAre(32, 34, 34));
    for (const TextPtr& text : {component->Name(), component->Comment()}) {
        EXPECT_EQ(text->GetState_V7Layer(), TV7_Layer(eV6_BottomOverlay));
        EXPECT_TRUE(text->GetState_Mirror());
    }
    EXPECT_EQ(component->Name()->GetState_Text(), "Q7");
    EXPECT_EQ(component->Comment()->GetState_Text(), "BC847");
    // The texts stand where they are put after the turn: the designator on the place, the comment below it.
    EXPECT_EQ(component->Name()->GetState_XLocation(), 150000);
    EXPECT_EQ(component->Name()->GetState_YLocation(), 200000);
    EXPECT_EQ(component->Comment()->GetState_XLocation(), 150000);
    EXPECT_EQ(component->Comment()->GetState_YLocation(), 200000 - component->Name()->GetState_Size());
    EXPECT_EQ(component->Comment()->GetState_Rotation(), component->Name()->GetState_Rotation());
}

}  // namespace
}  // namespace quorvel::test

namespace quorvel::test {
namespace {

// Four components in a row share two footprints, R1 and R2 the first, R3 and R4 the second. The
// registry value starts as false, so a listing that switches it and does not put it back is
// noticed.
class PartAssignmentTest : public PlacementBuildTest {
protected:
    void SetUp() override {
        for (int i = 0; i < 4; ++i) {
            AddComponent(board, "R" + std::to_string(i + 1), {Mils(100 * i), 0}, eV6_TopLayer, 0.0,
                         i < 2 ? "R0603" : "R0805");
        }
        store.SetBooleanInRegistry("PartXrefIncludePath", false);
    }

    BoardStacks stacks;
};

TEST_F(PartAssignmentTest, AnErrorLeavesPartXrefIncludePathAsItWas) {
    {
        // Two reads of the pattern succeed and the third throws, so the listing breaks off after
        // it has begun.
        const Fault fault = Fault::Throw("GetState_Pattern", {.after = 2});
        Show3dPartAssignment(build, stacks, false);
    }
    EXPECT_THAT(panel.Texts(), testing::Contains(HasSubstr("Exception listing the 3D parts : Injected fault")));
    // The fallback is true, the opposite of what is expected, so a value that had vanished from
    // the store would fail too.
    EXPECT_FALSE(store.GetBooleanFromRegistryExt("PartXrefIncludePath", true));
}

TEST_F(PartAssignmentTest, MissingPartsAreListedOncePerFootprint) {
    Show3dPartAssignment(build, stacks, true);
    const TStringList texts = panel.Texts();
    // Two components use this footprint, so a listing per component would give two texts.
    EXPECT_EQ(std::ranges::count_if(texts, [](const std::string& text) { return text.find("R0603") != text.npos; }), 1);
    EXPECT_EQ(std::ranges::count_if(texts, [](const std::string& text) { return text.find("R0805") != text.npos; }), 1);
    EXPECT_THAT(texts, testing::Contains(HasSubstr("Components with no Corresponding 3D Part")));
    EXPECT_FALSE(store.GetBooleanFromRegistryExt("PartXrefIncludePath", true));
}

}  // namespace
}  // namespace quorvel::test

namespace quorvel::test {
namespace {

/// A board whose parts are not all numbered yet: two R1 and two J1 beside C1, 200 mil above an origin at 10 mil.
class SharedDesignatorTest : public PlacementBuildTest {
protected:
    void SetUp() override {
        board->SetState_XOrigin(Mils(10));
        for (const auto& [designator, x] :
             {std::pair<std::string, int>("R1", 100), {"R1", 300}, {"J1", 500}, {"J1", 700}, {"C1", 900}}) {
            components.push_back(AddComponent(board, designator, {Mils(x), Mils(200)}, eV6_TopLayer, 0.0, "0805"));
        }
        // The selection is checked before the list is built, the same order as in OpenSample.
        CheckForSelectedComps(context);
        PrepareGlobalPlacementList(build, /*aLightWeight=*/false);
    }

    /// The board's own records, one of each designator, changed by `change` and compared for the board's update.
    void CompareWith(const std::function<void(TIdfPartPlacementObjectList&)>& change) {
        // Goes through the CSV file, so the assembly starts equal to the board's records and
        // differs only by what `change` does.
        SavePlaceListToCsvFile(List(), home / "assembly.csv");
        TStringList status;
        TIdfPartPlacementObjectList assembly = ReadAssemblyPlacement(home / "assembly.csv", status);
        change(assembly);
        ComparePlacementListsForVudedo(List(), assembly, {.updatePcbFromAssembly = true, .forAdIdf = true});
    }

    /// Each component's place and footprint, in the order in which they were added.
    std::vector<std::tuple<TCoord, TCoord, std::string>> Components() const {
        std::vector<std::tuple<TCoord, TCoord, std::string>> states;
        for (const auto& component : components) {
            states.emplace_back(component->GetState_XLocation(), component->GetState_YLocation(),
                                component->GetState_Pattern());
        }
        return states;
    }

    int IndexOf(const std::string& designator) { return GetIndexOfDes(List(), designator); }

    // Kept in the order of SetUp, which the tests rely on: index 4 is C1.
    std::vector<ComponentPtr> components;
    PlacementUpdate update{context, reports, placement};
};

// The places are given from the origin at 10 mil: x 100 and 300 on the board read as 90 and 290.
// The y origin is not moved, so 200 stays 200.
constexpr char kTwoR1[] =
    "Placement not applied : R1 names 2 components, at (90, 200) and (290, 200) mil from the origin; none of them is "
    "changed";
constexpr char kTwoJ1[] =
    "Placement not applied : J1 names 2 components, at (490, 200) and (690, 200) mil from the origin; none of them is "
    "changed";

// R1 and J1 each stand for two components, so a record cannot tell which one is meant. Both a move
// and a new footprint are refused for them, while C1 in the same update is still moved.
TEST_F(SharedDesignatorTest, ARecordOfADesignatorThatNamesTwoComponentsChangesNeitherAndTheRestIsApplied) {
    CompareWith([](TIdfPartPlacementObjectList& assembly) {
        for (const char* moved : {"R1", "C1"}) {
            assembly.GetPartRecord(GetIndexOfDes(assembly, moved)).X += Mils(50);
        }
        TIdfPartPlacementObject& header = assembly.GetPartRecord(GetIndexOfDes(assembly, "J1"));
        header.PackageName = header.Footprint = "1206";
    });
    // Taken from the board before the update, then corrected for C1 alone: 900 + 50 = 950 mil.
    auto expected = Components();
    std::get<0>(expected[4]) += Mils(50);
    ApplyUpdatePlacementFromAssembly(update);
    EXPECT_EQ(Components(), expected);
    EXPECT_THAT(reports.FErrorReportList, ElementsAre(kTwoR1, kTwoJ1));
    // Each designator is one record not done, beside the one that moved.
    const auto faults = ElementsAre(TRecordFault{"R1", {kTwoR1}}, TRecordFault{"J1", {kTwoJ1}});
    EXPECT_THAT(reports.FRecords.faults, faults);
    EXPECT_EQ(reports.FRecords.done, 1);

    // The roads that apply one record refuse it alike.
    reports.FErrorReportList.Clear();
    reports.FRecords = {};
    journal.Start();
    // These calls take one record by its index and must check the designator themselves, before
    // any modify message is sent. They give the same texts and faults as the full update.
    MoveComponentByPlaceIndex(update, IndexOf("R1"));
    EXPECT_FALSE(ChangeFootprintByPlaceIndex(update, IndexOf("J1")));
    EXPECT_EQ(journal.Count("BeginModify"), 0);
    EXPECT_EQ(Components(), expected);
    EXPECT_THAT(reports.FErrorReportList, ElementsAre(kTwoR1, kTwoJ1));
    EXPECT_THAT(reports.FRecords.faults, faults);
    EXPECT_EQ(reports.FRecords.done, 0);
    // C1 passes by the same call, so the refusals above come from the shared designators and not
    // from the call.
    MoveComponentByPlaceIndex(update, IndexOf("C1"));
    EXPECT_EQ(journal.Count("BeginModify"), 1);
}

// When place and footprint both differ, the record gets the footprint's action and the move waits.
// After the first pass C1 is a 1206 still at 900 mil, and only a second comparison brings it to
// 950.
TEST_F(SharedDesignatorTest, AMoveAndANewFootprintTakeTwoPassesForARecordHasOneAction) {
    CompareWith([](TIdfPartPlacementObjectList& assembly) {
        TIdfPartPlacementObject& record = assembly.GetPartRecord(GetIndexOfDes(assembly, "C1"));
        record.X += Mils(50);
        record.PackageName = record.Footprint = "1206";
    });
    ApplyUpdatePlacementFromAssembly(update);
    EXPECT_EQ(Components()[4], std::make_tuple(Mils(900), Mils(200), std::string("1206")));
    // The board's list is built again, as a script does before it compares once more.
    List().FreeObjectsInList();
    // Rebuilt from the board, the record now has the new footprint. The second comparison then
    // finds only the difference in x and chooses uaMOVE.
    PrepareGlobalPlacementList(build, /*aLightWeight=*/false);
    CompareWith([](TIdfPartPlacementObjectList& assembly) {
        assembly.GetPartRecord(GetIndexOfDes(assembly, "C1")).X += Mils(50);
    });
    EXPECT_EQ(List().GetPartRecord(IndexOf("C1")).UpdateAction, uaMOVE);
    ApplyUpdatePlacementFromAssembly(update);
    EXPECT_EQ(Components()[4], std::make_tuple(Mils(950), Mils(200), std::string("1206")));
}

}  // namespace
}  // namespace quorvel::test
