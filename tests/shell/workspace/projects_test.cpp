/*
 * Checks what the project queries gather from a focused project with two schematic sheets and a
 * board document. The tests fill the sheets with parts, parameters or variations, call a query and
 * compare the names it lists, in order. Null entries and injected faults are mixed in to show that
 * a query skips or stops at them and keeps what it already has.
 */
#include "shell/workspace/projects.h"

#include "shell/workspace/variants.h"
#include "tests/support/editor.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <typename Handle>
TStringList Designators(const List<Handle>& objects) {
    TStringList designators;
    for (const Handle& object : objects) {
        designators.Add(object->DM_PhysicalDesignator());
    }
    return designators;
}

class ProjectsTest : public EditorTest {
protected:
    // The order of these fields is the order of the documents in the project, so parts of aux are
    // listed before those of power. AuxPower.SchDoc ends in the whole name of the other sheet,
    // which tells an exact name match from a match of endings.
    standin::Project& project = workspace.FocusNewProject("Amp.PrjPcb");
    standin::ProjectDocument& aux = project.AddDocument("/jobs/AuxPower.SchDoc");
    standin::ProjectDocument& pcb = project.AddDocument("/jobs/Amp.PcbDoc");
    standin::ProjectDocument& power = project.AddDocument("/jobs/Power.SchDoc");
};

TEST_F(ProjectsTest, PartsComeFromTheCompiledSheetsWithoutTheVariantsCopies) {
    aux.AddPart("A", "R1");
    aux.parts.Add(nullptr);
    pcb.AddPart("B", "NotOnASheet");
    power.AddPart("C@Lite", "R2");
    power.AddPart("D@Other", "R3");
    power.AddSheetSymbol("S", "AuxPower.SchDoc");
    EXPECT_THAT(Designators(GetProjectSchParts()), ElementsAre("R1", "R2", "R3"));
    EXPECT_EQ(project.compileCount, 1);

    // Once the project has a variant Lite, the part whose id ends in @Lite counts as its copy and
    // R2 drops out. R3 stays, because the project has no variant called Other.
    project.AddVariant("Lite");
    EXPECT_THAT(Designators(GetProjectSchParts()), ElementsAre("R1", "R3"));
    EXPECT_EQ(GetProjectSheetSymbols().Count(), 1);
}

TEST_F(ProjectsTest, WithoutAProjectThereIsNothing) {
    aux.AddPart("A", "R1");
    project.AddGeneratedDocument("/jobs/Amp.bom");
    EXPECT_THAT(GetProjectGeneratedDocPaths(), ElementsAre("/jobs/Amp.bom"));
    EXPECT_FALSE(IsFreeDocumentsProject());

    // Takes the client away until the end of the test, so the same queries that found something
    // above must now return empty results.
    const ClientBinding none(nullptr);
    EXPECT_THAT(GetProjectSchParts(), IsEmpty());
    EXPECT_THAT(GetProjectGeneratedDocPaths(), IsEmpty());
    EXPECT_FALSE(HasProjectVariants());
}

TEST_F(ProjectsTest, AUniqueIdPathFindsItsPartOnTheSheetOfThatVeryName) {
    aux.AddPart(R"(\S1\A)", "R1");
    power.AddPart(R"(\S2\B)", "R2");
    const TStringList sheets = {"S1=xPower", "S2=Power.SchDoc", "S3=Power"};
    // The last segment names the part and the one before it the sheet, in either letter case:
    // \Top\s2\B gives R2 through S2=Power.SchDoc. \S2\A finds nothing, since A is on
    // AuxPower.SchDoc, and a path without a leading backslash finds nothing either.
    const std::pair<const char*, const char*> cases[] = {
        {R"(\A)", "R1"},    {R"(\S1\A)", "R1"}, {R"(\Top\s2\B)", "R2"}, {R"(\S3\B)", "R2"}, {R"(\S2\A)", "no"},
        {R"(\S9\A)", "no"}, {"A", "no"},        {R"(\)", "no"},
    };
    for (const auto& [path, designator] : cases) {
        const PartPtr part = FindSchPartByUniqueIdPath(path, sheets, GetProjectSchParts());
        EXPECT_EQ(part ? part->DM_PhysicalDesignator() : "no", designator) << path;
    }
}

TEST_F(ProjectsTest, PartParametersLeaveOutTheBuiltInOnesUnlessAsked) {
    aux.AddPart("A", "R1").AddParameter("Comment", "10k").AddParameter("Pn", "a=1").AddParameter("PN", "2");
    const PartPtr part = aux.parts[0];
    const auto listed = [&](ParameterListOptions options) {
        TStringList lines;
        GetPartParameterList(part, options, lines);
        return lines;
    };
    // Without values, Pn and PN are one name and the first spelling is kept. With values the lines
    // differ, so both stay, and upper case touches the name but not the value a=1.
    EXPECT_THAT(listed({.includeSystem = true}), ElementsAre("Comment", "Pn"));
    EXPECT_THAT(listed({.withValues = true, .upperCase = true}), ElementsAre("PN=a=1", "PN=2"));
    EXPECT_EQ(GetPartParameterValue(part, "pn"), "a=1");
    EXPECT_EQ(GetPartParameterValue(part, "Comment"), "");
    EXPECT_EQ(GetParameterValue(FindPartParameter(part, "comment")), "10k");
}

TEST_F(ProjectsTest, TheFirstSheetParameterOfANameCountsAndAFailureKeepsWhatWasFound) {
    aux.AddParameter("Title", "Aux");
    power.AddParameter("TITLE", "Power");
    power.AddParameter("Rev", "B");
    TStringList lines;
    GetProjectSchDocParameters(true, lines);
    EXPECT_THAT(lines, ElementsAre("Title=Aux", "Rev=B"));

    lines.Clear();
    // Two reads of a name succeed and the third throws. Title is in the list by then and must
    // survive.
    const Fault fault = Fault::Throw("DM_Name", {.after = 2});
    GetProjectSchDocParameters(false, lines);
    EXPECT_THAT(lines, ElementsAre("Title"));
}

TEST_F(ProjectsTest, VariationsAreSortedIntoNotFittedAndNamedAlternates) {
    standin::Variant& variant = project.AddVariant("Lite")
                                    .AddVariation(eVariation_NotFitted, "R1")
                                    .AddVariation(eVariation_Alternate, "R2", "Parts.IntLib")
                                    .AddVariation(eVariation_Alternate, "R3")
                                    .AddVariation(eVariation_None, "R4");
    variant.variations.Add(nullptr);
    // R4 is put in beforehand to show that the lists are added to, not cleared. R3 is an alternate
    // without a library name and lands in neither list, while the null entry still counts as one
    // of the five progress steps.
    List<ComponentVariationPtr> notFitted = {variant.variations[3]};
    List<ComponentVariationPtr> alternates;
    GetVariantComponentLists(variant, notFitted, alternates);

    EXPECT_THAT(Designators(notFitted), ElementsAre("R4", "R1"));
    EXPECT_THAT(Designators(alternates), ElementsAre("R2"));
    EXPECT_THAT(journal.Texts("BeginProgress"), ElementsAre("BeginProgress Getting Variant data for Lite 5"));
    EXPECT_EQ(journal.Count("ProgressStep"), 5);
}

}  // namespace
}  // namespace quorvel::test
