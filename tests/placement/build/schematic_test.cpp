// Part names and parameters from the project's schematic, and the variants' designator lists.
#include <gmock/gmock.h>

#include "placement/build/components.h"
#include "placement/build/prepare.h"
#include "placement/build/schematic/schematic.h"
#include "placement/build/schematic/variants.h"
#include "tests/placement/build/build_fixture.h"

namespace quorvel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Each test runs one step of the list build over the same small project of two sheets and two
// variants and a board of five components. A component finds its schematic part by a path of
// unique ids: "\S1\P7" goes through sheet symbol S1 into Power.SchDoc and there to part P7. Tests
// address records by index, in the order R1, R2, R3, U1, X1, so a change to the placing below
// shifts what they check.
class SchematicData : public PlacementBuildTest {
protected:
    void SetUp() override {
        standin::Project& project = workspace.FocusNewProject("Hub.PrjPcb");
        standin::ProjectDocument& top = project.AddDocument("Top.SchDoc");
        top.AddSheetSymbol("S1", "Power.SchDoc");
        // P1 stands twice on the sheet, as two parts of U1 with different Solid_Model values, so a
        // test can tell whether the first or the last one was taken.
        top.AddPart("P1", "U1").AddParameter("Solid_Model", "IC-X").AddParameter("PN", "IC-1");
        auto& second = top.AddPart("P1", "U1").AddParameter("Solid_Model", "IC-Y");
        second.subPart = "B";
        standin::ProjectDocument& power = project.AddDocument("Power.SchDoc");
        // The values "PN-1" and "pn-1" differ in case only; R2 below has "PN-1" under PN, which
        // puts both into one group by part number.
        power.AddPart("P7", "R1")
            .AddParameter("Solid_Model", "BRACKET-12")
            .AddParameter("Default", "Short")
            .AddParameter("Part Number", "PN-1")
            .AddParameter("PN", "pn-1");
        power.AddPart("P8", "R2").AddParameter("PN", "PN-1");
        // An empty value is a different case from R2, which lacks the parameter altogether; each
        // has its own report.
        power.AddPart("P9", "R3").AddParameter("Solid_Model", "").AddParameter("PN", "PN-2");
        project.AddVariant("A").AddVariation(eVariation_NotFitted, "R2");
        project.AddVariant("B").AddVariation(eVariation_Alternate, "U1", "IC-Z");

        Place("R1", "0603", "\\S1\\P7");
        Place("R2", "0603", "\\S1\\P8");
        Place("R3", "0603", "\\S1\\P9");
        Place("U1", "SO8", "\\P1");
        // With an empty id X1 belongs to no schematic part.
        Place("X1", "0603", "");
    }

    void Place(const std::string& designator, const std::string& footprint, const std::string& sourceId) {
        const auto component = AddComponent(board, designator, {}, eV6_TopLayer, 0.0, footprint);
        component->Edit().sourceUniqueId = sourceId;
        component->Edit().libReference = "LIB-" + designator;
        component->CommentText().Edit().text = "10k";
        component->SetState_Selected(true);
    }

    // Joins name and configuration, as in "BRACKET-12/Short", so one matcher checks both in list
    // order.
    std::vector<std::string> PartNames() {
        std::vector<std::string> result;
        for (const TPartPlacementObject& record : List()) {
            result.push_back(record.PartName + "/" + record.PartConfig);
        }
        return result;
    }
};

TEST_F(SchematicData, TheSchematicRuleNamesPartsThroughSheetSymbolsAndReportsWhatIsMissing) {
    settings.FPartSelectionIndex = 5;
    PrepareGlobalPlacementList(build, true);
    // R2 and R3 fall back to the footprint as part name, and so does X1. The configuration is
    // "Default" where no parameter gives one.
    EXPECT_THAT(PartNames(),
                ElementsAre("BRACKET-12/Short", "0603/Default", "0603/Default", "IC-X/Default", "0603/Default"));
    EXPECT_EQ(List().GetPartRecord(0).PartFolder, "");
    // The match is exact, so X1, having no schematic part, must add no error here.
    EXPECT_THAT(
        reports.FErrorReportList,
        ElementsAre(HasSubstr("missing the PartName parameter : Solid_Model | P8"),
                    "Schematic component parameter value not assigned :P9 | Solid_Model | Default part name used"));
}

TEST_F(SchematicData, MatchedByUniqueIdEachIdIsNamedOnceButEachConfigurationIsTaken) {
    SetupPlacementList(build);
    AssignPartDataFromSchParameters(build, false);
    EXPECT_EQ(List().GetPartRecord(3).PartName, "IC-X") << "the first part of U1 only";
    // With the configuration read from Solid_Model, the two parts of U1 give IC-X and then IC-Y.
    // The later value overwrites the earlier, unlike the part name above.
    store.SetStringInRegistry("PartConfigParameterName", "Solid_Model");
    AssignPartDataFromSchParameters(build, true);
    EXPECT_EQ(List().GetPartRecord(3).PartConfig, "IC-Y") << "each part of U1 in turn";
}

TEST_F(SchematicData, ParameterTextTakesNamesWithBlanksAndTheBuiltInNamesFromTheBoard) {
    SetupPlacementList(build);
    store.SetStringInRegistry("SelectedSchParameters", "Part Number|PN");
    GetParameterData(build);
    // The library reference comes first, then name=value for each selected parameter. A name with
    // a blank puts the whole pair in quotes, and the case of the value is kept.
    EXPECT_EQ(List().GetPartRecord(0).SchParams, "LIB-R1|\"Part Number=PN-1\"|PN=pn-1");
    EXPECT_EQ(List().GetPartRecord(4).SchParams, "") << "X1 has no schematic part";
    EXPECT_EQ(reports.fMessagePanelMgr.Count(), 1);

    // P7 has neither parameter: "10k" is the comment text set by Place and "0603" the board
    // footprint.
    store.SetStringInRegistry("SelectedSchParameters", "Comment|Footprint");
    GetParameterData(build);
    EXPECT_EQ(List().GetPartRecord(0).SchParams, "LIB-R1|Comment=10k|Footprint=0603");
    store.SetStringInRegistry("SelectedSchParameters", "DesList");
    GetParameterData(build);
    // Not even the library reference stays, so the text of the previous call is replaced and not
    // kept.
    EXPECT_EQ(List().GetPartRecord(0).SchParams, "");
    store.SetStringInRegistry("SelectedSchParameters", "");
    GetParameterData(build);
    EXPECT_THAT(reports.FStatusReportList, Contains("PDM Support on but no Sch. Component Parameters selected"));
}

TEST_F(SchematicData, DesignatorListsByFootprintAndPartNumberAreTheSameOnASecondRun) {
    SetupPlacementList(build);
    store.SetStringInRegistry("SelectedSchParameters", "PN");
    GetParameterData(build);
    // Both calls write under the key DesList_A. The one by part number runs last in each pass, so
    // its lists are the ones checked below.
    for (int run = 0; run < 2; ++run) {
        // The not fitted designator is in lower case on purpose: it still has to exclude R2.
        AddDeslistsToPlaceListForVariant(build, "A", {"r2"});
        AddDeslistsToPlaceListForVariantByParameter(build, "A", {"R2"});
    }
    const TPartPlacementObject& r1 = List().GetPartRecord(0);
    ASSERT_EQ(r1.fVariantDesLists.Count(), 1) << "one entry under the key";
    EXPECT_EQ(r1.fVariantDesLists[0].name, "DesList_A");
    EXPECT_THAT(*r1.fVariantDesLists[0].designators, ElementsAre("R1")) << "by part number, R2 not fitted";
    // This compares the pointers and not the contents, so an equal copy would fail. R2 keeps the
    // list of its group although it is not fitted itself.
    EXPECT_EQ(List().GetPartRecord(1).fVariantDesLists[0].designators, r1.fVariantDesLists[0].designators)
        << "pn-1 and PN-1 share one list";
    EXPECT_THAT(*List().GetPartRecord(2).fVariantDesLists[0].designators, ElementsAre("R3"));

    // By footprint the first 0603 record holds all its fitted designators.
    List().GetPartRecord(0).fVariantDesLists.Clear();
    // A second run that appended to the first would give each designator twice. X1 is listed here
    // because grouping by footprint needs no schematic part.
    AddDeslistsToPlaceListForVariant(build, "A", {"r2"});
    AddDeslistsToPlaceListForVariant(build, "A", {"r2"});
    EXPECT_THAT(*List().GetPartRecord(0).fVariantDesLists[0].designators, ElementsAre("R1", "R3", "X1"));
}

TEST_F(SchematicData, TheVariantsAreSummedUp) {
    SetupPlacementList(build);
    TStringList lines;
    GetVariantData(build, lines);
    // Both kinds of variation are listed alike, by designator.
    EXPECT_THAT(lines, ElementsAre("A=R2", "B=U1"));
    settings.FPdmSupport = true;
    VariantVariationLists notFitted;
    VariantVariationLists alternates;
    // Cleared so that the exact match below sees only the lines of the next call.
    reports.FStatusReportList.Clear();
    GetVariantDataInterfaceLists(build, notFitted, alternates);
    EXPECT_THAT(reports.FStatusReportList,
                ElementsAre("Variant Summary", "A:", "Not Fitted : R2", "B:", "Alternate Part assigned : U1"));
    TStringList data;
    BuildVariantDataList(notFitted, data);
    // B has only an alternate part, so it gets no line in data built from the not fitted lists.
    EXPECT_THAT(data, ElementsAre("Variant_Data", "A=R2"));
}

}  // namespace
}  // namespace quorvel::test
