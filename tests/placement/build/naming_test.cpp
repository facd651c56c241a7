// The six naming rules through the whole build, and what the part files of the records are.
#include <gmock/gmock.h>

#include <filesystem>

#include "base/files.h"
#include "base/paths.h"
#include "placement/build/prepare.h"
#include "tests/placement/build/build_fixture.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

/// One component as the case gives it.
struct Part {
    std::string designator;
    std::string footprint;
    std::string comment;
    std::string libReference;
    // May hold "<dir>", which Build expands for this field but not for the other four.
    std::string model;
};

/// What its record must hold; "<dir>" stands for the case's folder, "" in actualPart for none.
struct Expected {
    // Ends in a slash when it is not empty, as the build keeps it.
    std::string folder;
    std::string name;
    std::string ext;
    std::string config;
    // True when the search finds no part file, so that the part has to be made in the
    // automatic-parts folder.
    bool autoPart;
    std::string actualPart;
};

// One row of the table: Build turns it into a board, a cross-reference file, part files and
// settings, and the test compares the resulting records with expected, one by one in the order of
// parts.
struct NamingCase {
    std::string what;
    // Goes straight into FPartSelectionIndex: 0 takes the footprint, 1 the footprint through the
    // cross-reference, 2 the library reference, 3 the model field, 4 the comment through the
    // cross-reference, 5 the schematic.
    int rule;
    std::vector<Part> parts;
    std::vector<Expected> expected;
    // Lines of the form key=value, where the value may have a folder, an extension and, behind
    // "|", a configuration.
    TStringList xref;
    std::vector<std::string> files;  ///< Part files to make, below <dir>.
    bool usePartConfigs = false;
};

// Each round searches again from the start, so the loop ends only if dir does not itself contain
// "<dir>". With dir "/t/case2", "<dir>/lib/" becomes "/t/case2/lib/".
std::string Expand(std::string text, const std::string& dir) {
    for (std::size_t at = text.find("<dir>"); at != std::string::npos; at = text.find("<dir>")) {
        text.replace(at, 5, dir);
    }
    return text;
}

// Rows are filled by position, so a new field of NamingCase belongs at its end. Characters unfit
// for a file name become "_": "SOT 23/5" gives SOT_23_5. Two names can meet that way, "../x" and
// "..:x" both giving ".._x", and the second file then gets "_1". A name taken from an entry or
// reference without "|" has an empty configuration, while one that falls back to the footprint or
// comment has "Default".
const std::vector<NamingCase>& Cases() {
    static const std::vector<NamingCase> cases = {
        {"footprint", 0, {{"U1", "SOT 23/5"}}, {{"", "SOT_23_5", "", "Default", true, "<dir>/auto/SOT_23_5.prt"}}},
        {"footprint found in the search tree",
         0,
         {{"U1", "QFN16"}},
         {{"", "QFN16", "", "Default", false, "<dir>/parts/deep/QFN16.prt"}},
         {},
         {"parts/deep/QFN16.prt"}},
        {"cross-reference with folder and configuration, key ignoring case",
         1,
         {{"U1", "soic8"}},
         {{"<dir>/lib/", "soic8", ".step", "Alt", false, "<dir>/lib/soic8.prt"}},
         {"SOIC8=<dir>/lib/soic8.step|Alt"},
         {"lib/soic8.prt"}},
        {"cross-reference of a configuration alone",
         1,
         {{"U1", "SOIC8"}},
         {{"", "SOIC8", "", "Default", true, "<dir>/auto/SOIC8.prt"}},
         {"SOIC8=|Alt"},
         {},
         true},
        {"cross-reference without an entry",
         1,
         {{"U1", "SO8"}},
         {{"", "SO8", "", "Default", true, "<dir>/auto/SO8.prt"}},
         {"SOIC8=x"}},
        {"two footprints to one name in two folders",
         1,
         {{"U1", "FP1"}, {"U2", "FP2"}},
         {{"<dir>/a/", "dup", "", "Default", false, "<dir>/a/dup.prt"},
          {"<dir>/b/", "dup", "", "Default", false, "<dir>/b/dup.prt"}},
         {"FP1=<dir>/a/dup|Default", "FP2=<dir>/b/dup|Default"},
         {"a/dup.prt", "b/dup.prt"}},
        {"a duplicate key takes its first line",
         1,
         {{"U1", "FPX"}},
         {{"", "first", "", "", true, "<dir>/auto/first.prt"}},
         {"FPX=first", "fpx=second"}},
        {"library reference with configuration",
         2,
         {{"R12", "0603", "", "RES-0603|Small"}},
         {{"", "RES-0603", "", "Small", false, "<dir>/parts/RES-0603.asm"}},
         {},
         {"parts/RES-0603.asm"}},
        {"library reference that names another folder",
         2,
         {{"R1", "0603", "", "../x"}, {"R2", "0603", "", "..:x"}},
         {{"", "../x", "", "", true, "<dir>/auto/.._x.prt"}, {"", "..:x", "", "", true, "<dir>/auto/.._x_1.prt"}}},
        {"empty library reference", 2, {{"R1", "0603"}}, {{"", "0603", "", "Default", true, "<dir>/auto/0603.prt"}}},
        {"model field with folder and configuration",
         3,
         {{"C1", "0805", "", "", "<dir>/lib/cap.step|A"}},
         {{"<dir>/lib/", "cap", "", "A", true, "<dir>/auto/<dir>_lib_cap.step_A.prt"}}},
        {"comment through the cross-reference",
         4,
         {{"R1", "0603", "10k"}},
         {{"", "part10k", "", "", false, "<dir>/parts/part10k.prt"}},
         {"10K=part10k"},
         {"parts/part10k.prt"}},
        {"comment without an entry",
         4,
         {{"R1", "0603", "1 k"}},
         {{"", "1_k", "", "Default", true, "<dir>/auto/1_k.prt"}}},
        {"schematic rule before the schematic",
         5,
         {{"R1", "0402"}},
         {{"", "0402", "", "Default", true, "<dir>/auto/0402.prt"}}},
    };
    return cases;
}

// Runs the complete build on a board made from a table row. The folder dir and the board.json in
// it must exist before Build is called, because it starts by opening that board.
class NamingRules : public PlacementBuildTest {
protected:
    void Build(const NamingCase& naming, const std::string& dir) {
        Open(dir + "/board.json");
        for (const Part& part : naming.parts) {
            const auto component = AddComponent(board, part.designator, {}, eV6_TopLayer, 0.0, part.footprint);
            component->CommentText().Edit().text = part.comment;
            component->Edit().libReference = part.libReference;
            // The model is expanded here rather than in the table, since the folder of a case is
            // known only while the test runs.
            component->Edit().defaultModel = Expand(part.model, dir);
        }
        // Comes after the last component is added, because the build works on the selection and a
        // later component would be left out.
        board->SelectAll();
        for (const std::string& file : naming.files) {
            // Rows may name nested files such as parts/deep/QFN16.prt, whose folders have to be
            // there before the file is written.
            fs::create_directories(fs::path(dir + "/" + file).parent_path());
            WriteFileText(dir + "/" + file, "part");
        }
        TStringList lines;
        for (const std::string& line : naming.xref) {
            lines.Add(Expand(line, dir));
        }
        // Written even for a row without lines, so the setting below names an existing file in
        // each case.
        SaveLines(dir + "/xref.txt", lines);
        settings.FPartSelectionIndex = naming.rule;
        settings.FPartXrefFilename = dir + "/xref.txt";
        settings.FUseFootprintXref = true;
        settings.FUsePartConfigs = naming.usePartConfigs;
        settings.FLibPartExt = ".prt";
        // The two extensions differ so that a library reference can be served by an assembly:
        // RES-0603 is found as RES-0603.asm, not as a .prt.
        settings.FAssemblyExt = ".asm";
        settings.FPartLibSearchPathList = {dir + "/parts"};
        // Needed for the row whose file lies in parts/deep, one level below the search path.
        settings.FRecurseDirs = true;
        names.fAutoPartsFolder = dir + "/auto/";
        // With false the build also searches part files and makes outlines, so the settings and
        // folders above have to be complete by now.
        PrepareGlobalPlacementList(build, false);
    }
};

TEST_F(NamingRules, EachCaseNamesItsPartsAndFindsTheirFiles) {
    int number = 0;
    for (const NamingCase& naming : Cases()) {
        SCOPED_TRACE(naming.what);
        // A folder for each case keeps the part files and the cross-reference of one row out of
        // the searches of the next.
        const std::string dir = home / ("case" + std::to_string(number++));
        fs::create_directories(dir);
        WriteFileText(dir + "/board.json", R"({"kind": "board"})");
        Build(naming, dir);
        // Stops the test on a different count, because the loop below uses the record's index for
        // expected as well.
        ASSERT_EQ(List().Count(), static_cast<int>(naming.expected.size()));
        for (int i = 0; i < List().Count(); ++i) {
            const TPartPlacementObject& record = List().GetPartRecord(i);
            const Expected& expected = naming.expected[i];
            SCOPED_TRACE(record.Des);
            EXPECT_EQ(record.PartFolder, Expand(expected.folder, dir));
            EXPECT_EQ(record.PartName, Expand(expected.name, dir));
            EXPECT_EQ(record.PartExt, expected.ext);
            EXPECT_EQ(record.PartConfig, expected.config);
            EXPECT_EQ(record.AutoPart, expected.autoPart);
            // In the model-field row the file name itself holds the folder. Expanding it would put
            // the folder's slashes into the name, so the full path is not compared there and the
            // check of the folder below has to do.
            if (expected.actualPart.find("<dir>/auto/<dir>") == std::string::npos) {
                EXPECT_EQ(record.ActualPart, Expand(expected.actualPart, dir));
            }
            // Whatever the names hold, an automatic part's file lies in the automatic-parts folder.
            if (record.AutoPart) {
                // A name such as "../x" that reached the path unchanged would lead to a different
                // folder and fail here.
                EXPECT_EQ(ExtractFilePath(record.ActualPart), dir + "/auto/");
            }
        }
    }
}

// Three components with one footprint must cost no more searching than one. The debug log serves
// as the counter, since it gets a line for each file looked for.
TEST_F(NamingRules, RecordsOfOnePartAreSearchedOnce) {
    const std::string dir = home / "once";
    fs::create_directories(dir + "/parts");
    WriteFileText(dir + "/board.json", R"({"kind": "board"})");
    WriteFileText(dir + "/parts/0603.prt", "part");
    Open(dir + "/board.json");
    for (const char* designator : {"R1", "R2", "R3"}) {
        AddComponent(board, designator, {}, eV6_TopLayer, 0.0, "0603");
    }
    board->SelectAll();
    settings.FLibPartExt = ".prt";
    settings.FPartLibSearchPathList = {dir + "/parts"};
    PrepareGlobalPlacementList(build, false);
    // Counts whole lines equal to this text. A search for each record in both passes would give 6
    // instead of 2.
    const auto searches = std::ranges::count(reports.fDebuglog, std::string("Looking for : 0603.prt"));
    EXPECT_EQ(searches, 2) << "once to flag the automatic parts, once to find the file";
    for (const TPartPlacementObject& record : List()) {
        EXPECT_EQ(record.ActualPart, dir + "/parts/0603.prt");
    }
}

}  // namespace
}  // namespace quorvel::test
