// The project file.
#include "standin/client/project_file.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "tests/support/files.h"

namespace quorvel::standin {
namespace {

using namespace test;
using testing::HasSubstr;

// Cuts out the first JSON block after the heading, without its fences but with the line end before
// the closing one.
std::string DocumentExample() {
    const std::string document = ReadFileText(SourcePath("docs/board-file.md"));
    const std::string fence = "```json\n";
    const size_t start = document.find(fence, document.find("## Projects")) + fence.size();
    return document.substr(start, document.find("```", start) - start);
}

// Reads the document itself, so a change to its example has to be matched by the values here.
TEST(StandinProjectFile, TheExampleOfTheDocumentGivesItsSheetsPartsAndVariants) {
    const auto project = std::make_shared<Project>("p.PrjPcb");
    ParseProject(DocumentExample(), *project);

    // Stops the test if the count is wrong, as the lines below index both documents.
    ASSERT_EQ(project->documents.Count(), 2);
    const ProjectDocument& top = *project->documents[0];
    EXPECT_EQ(top.DM_DocumentKind(), "SCH");
    EXPECT_EQ(top.parameters[0]->DM_Value(), "B");
    EXPECT_EQ(top.sheetSymbols[0]->DM_SheetSymbolFileName(), "Power.SchDoc");
    const PartPtr u1 = top.parts[0];
    EXPECT_EQ(u1->DM_FullPhysicalDesignator(), "U1A");
    EXPECT_EQ(u1->DM_UniqueIdName(), "P1");
    EXPECT_EQ(u1->DM_Parameters(0)->DM_Name(), "PN");
    EXPECT_EQ(project->documents[1]->parts[0]->DM_PhysicalDesignator(), "R1");

    ASSERT_EQ(project->DM_ProjectVariantCount(), 1);
    const auto variant = project->DM_ProjectVariants(0);
    EXPECT_EQ(variant->DM_Description(), "Lite");
    EXPECT_EQ(variant->DM_Variations(0)->DM_VariationKind(), eVariation_NotFitted);
    EXPECT_EQ(variant->DM_Variations(1)->DM_AlternateLibraryLink()->DM_LibraryIdentifier(), "74HCT00");
}

TEST(StandinProjectFile, AMistakeIsNamedWithItsPlace) {
    const auto error = [](std::string_view text) {
        Project project("p");
        try {
            ParseProject(text, project, "p.json");
        } catch (const FileError& failure) {
            return std::string(failure.what());
        }
        // Reached when nothing is thrown; it contains none of the fragments looked for, so a text
        // that parses by mistake fails the test.
        return std::string("no error");
    };
    EXPECT_THAT(error(R"({"kind": "board"})"), HasSubstr("\"project\""));
    // The cases from here on are a sheet without a path, an unknown key, an unknown kind of
    // variation and a number where text belongs. Places count from zero, and the last case shows
    // that the name passed to ParseProject is part of the message.
    EXPECT_THAT(error(R"({"kind": "project", "sheets": [{"parts": []}]})"), HasSubstr("sheets[0]"));
    EXPECT_THAT(error(R"({"kind": "project", "sheets": [{"path": "a", "part": []}]})"), HasSubstr("part"));
    EXPECT_THAT(error(R"({"kind": "project", "variants": [{"variations": [{"kind": "gone"}]}]})"),
                HasSubstr("variants[0].variations[0].kind"));
    EXPECT_THAT(error(R"({"kind": "project", "sheets": [{"path": "a", "parts": [{"designator": 3}]}]})"),
                HasSubstr("p.json"));
}

}  // namespace
}  // namespace quorvel::standin
