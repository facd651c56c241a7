/*
 * Checks two small operations: listing designators by library reference, and copying the board
 * file to a .Step file beside it. The first works on components added to the fixture's board and
 * on a list that the caller may have filled before. The second works on real files and reopens the
 * board, so its tests compare the board pointers in the context and the editor as well as the
 * files.
 */
#include <filesystem>
#include <fstream>
#include <random>

#include "base/files.h"
#include "base/paths.h"
#include "base/scope_exit.h"
#include "base/text/text.h"
#include "board/access/current.h"
#include "board3d/small/library_references.h"
#include "board3d/small/step_copy.h"
#include "shell/workspace/documents.h"
#include "standin/file/board_file.h"
#include "tests/board3d/board3d_fixture.h"
#include "tests/support/files.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LibraryReferences : public Board3DTest {
protected:
    void AddPart(const std::string& designator, const std::string& reference, bool selected = false) {
        auto component = AddComponent(board, designator);
        component->Edit().libReference = reference;
        component->EditCommon().selected = selected;
    }
};

TEST_F(LibraryReferences, GroupsDesignatorsByReferenceIgnoringCaseAndExtendsLinesThatAreThere) {
    AddPart("R1", "Res");
    AddPart("C1", "Cap");
    AddPart("R2", "RES");
    AddPart("U1", "");
    context.FExportAllComponents = true;
    // "cap=C0" is matched by the reference "Cap" and keeps its own spelling while C1 is appended.
    // "RES" joins the line that "Res" began, and the empty reference gets a line with an empty
    // name.
    TStringList list{"Older=X9", "cap=C0"};
    GetLibRefVersesDesList(context, list);
    EXPECT_THAT(list, ElementsAre("Older=X9", "cap=C0,C1", "Res=R1,R2", "=U1"));
}

TEST_F(LibraryReferences, TakesOnlySelectedComponentsUnlessAllAreExported) {
    AddPart("R1", "Res");
    AddPart("R2", "Res", true);
    AddPart("R3", "Res");
    TStringList list;
    GetLibRefVersesDesList(context, list);
    EXPECT_THAT(list, ElementsAre("Res=R2"));

    for (const auto& component : ObjectsOf<standin::PcbComponent>(board)) {
        component->EditCommon().selected = false;
    }
    list.Clear();
    GetLibRefVersesDesList(context, list);
    EXPECT_THAT(list, IsEmpty());
    // With nothing selected the list stays empty until this call; after it the same request takes
    // in all three parts.
    CheckForSelectedComps(context);
    GetLibRefVersesDesList(context, list);
    EXPECT_THAT(list, ElementsAre("Res=R1,R2,R3"));
}

/// The lines that looking each reference up with IndexOfName gives.
TStringList PlainScan(const std::vector<std::pair<std::string, std::string>>& parts, TStringList list) {
    for (const auto& [designator, reference] : parts) {
        if (const int index = IndexOfName(list, reference); index != kNotFound) {
            list[index] += "," + designator;
        } else {
            list.Add(reference + "=" + designator);
        }
    }
    return list;
}

TEST_F(LibraryReferences, GivesWhatAScanOfTheLinesGivesOnRandomReferences) {
    // The fixed seed and the standard's definition of mt19937 give the same references on each
    // run, so a failure can be repeated.
    std::mt19937 random(17);
    // Chosen to collide or nearly so: names that differ only in case, one with an equals sign
    // inside, an empty one and one with a trailing space.
    const std::vector<std::string> references{"a", "A", "b", "B=1", "", "ab", "b ", "Ab"};
    std::vector<std::pair<std::string, std::string>> parts;
    for (int index = 0; index < 300; ++index) {
        parts.emplace_back("D" + std::to_string(index), references[random() % references.size()]);
        // Parts go to the board in the order in which they are recorded, as the order of the
        // designators within a line depends on it.
        AddPart(parts.back().first, parts.back().second);
    }
    // The starting lines hold a name twice in different case, a line without an equals sign and a
    // line with an empty name.
    const TStringList start{"B=0", "plain", "b=7", "=Z"};
    TStringList list = start;
    context.FExportAllComponents = true;
    GetLibRefVersesDesList(context, list);
    EXPECT_EQ(list, PlainScan(parts, start));
}

class StepCopy : public Board3DTest {
protected:
    StepCopy() {
        AddComponent(board, "U1", {Mils(100), Mils(200)}, eV6_TopLayer, 0.0, "SO8");
        // boardFile is set by its member initialiser before this body runs, so the file exists
        // under the board's own name when a test starts.
        standin::SaveBoard(*board, boardFile);
        names.FPcbAssemblyPath = IncludeTrailingPathDelimiter(home.Path());
    }

    std::string StepFile() const { return ChangeFileExt(boardFile, ".Step"); }

    const std::string boardFile = board->GetState_FileName();
};

TEST_F(StepCopy, CopiesTheBoardFileByteForByteAndGoesOnWithTheReopenedBoard) {
    const std::string before = standin::BoardToText(*board);
    // The result is false here just as in the refusals below, so the empty error list and the
    // copied file are what show success.
    EXPECT_FALSE(SavePcbAsStepFile(context, names, reports));
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
    EXPECT_EQ(ReadFileBytes(StepFile()), ReadFileBytes(boardFile));
    EXPECT_TRUE(DirectoryExists(home / "StepAssembly"));
    ASSERT_TRUE(context.FBoard);
    // The board was closed and opened again, so the old pointer no longer matches. The context
    // must hold the new board, which is also the current one.
    EXPECT_NE(context.FBoard, BoardPtr(board));
    EXPECT_EQ(context.FBoard, GetCurrentBoard());
    EXPECT_EQ(context.FBoard->GetState_FileName(), boardFile);
    EXPECT_EQ(standin::BoardToText(*Concrete<PcbBoard>(context.FBoard)), before);
}

TEST_F(StepCopy, RefusesAnExistingCopyUnsavedChangesOrABoardWithoutAFile) {
    WriteFileText(StepFile(), "an earlier export");
    // With no assembly path, a StepAssembly folder would be made relative to the working folder;
    // the check below shows that none is.
    names.FPcbAssemblyPath.clear();
    EXPECT_FALSE(SavePcbAsStepFile(context, names, reports));
    EXPECT_THAT(reports.FErrorReportList, ElementsAre(HasSubstr("exists already")));
    EXPECT_FALSE(DirectoryExists("StepAssembly")) << "made in the working folder";
    EXPECT_EQ(ReadFileText(StepFile()), "an earlier export");
    // Each obstacle is removed before the next is tried, so that the single error line belongs to
    // the new one.
    std::filesystem::remove(StepFile());

    editor.GetDocumentByPath(boardFile)->SetModified(true);
    reports.FErrorReportList.Clear();
    EXPECT_FALSE(SavePcbAsStepFile(context, names, reports));
    EXPECT_THAT(reports.FErrorReportList, ElementsAre(HasSubstr("unsaved changes")));
    EXPECT_FALSE(FileExists(StepFile()));

    // The refusals come before the board is closed: both the context and the editor still have the
    // original object.
    for (const BoardPtr& kept : {context.FBoard, GetCurrentBoard()}) {
        EXPECT_EQ(kept, BoardPtr(board));
    }
    // The document is still marked as modified, yet the missing file is the only thing reported.
    std::filesystem::remove(boardFile);
    reports.FErrorReportList.Clear();
    EXPECT_FALSE(SavePcbAsStepFile(context, names, reports));
    EXPECT_THAT(reports.FErrorReportList, ElementsAre(HasSubstr("no file")));
    EXPECT_EQ(context.FBoard, BoardPtr(board));
}

TEST_F(StepCopy, AFailedCopyStillReopensTheBoard) {
    // A folder that can be read but not written: the copy fails, reading and reopening do not.
    const std::string folder = home / "locked";
    std::filesystem::create_directory(folder);
    const std::string lockedFile = folder + "/Locked.PcbDoc";
    standin::SaveBoard(*board, lockedFile);
    OpenDocumentAndNavigate(lockedFile, "PCB", false);
    ShowDocumentByPath(lockedFile);
    context.FBoard = GetCurrentBoard();
    ASSERT_EQ(context.FBoard->GetState_FileName(), lockedFile);
    namespace fs = std::filesystem;
    // The steps below run as another user, who must be able to pass through the home folder and
    // read the board file. The folder itself gives nobody the right to write.
    fs::permissions(home.Path(), fs::perms::all);
    fs::permissions(lockedFile, fs::perms::others_read, fs::perm_options::add);
    fs::permissions(folder,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    // Restores the owner's rights however the test ends, a failed ASSERT included; files in a
    // folder without write permission could not be deleted.
    const ScopeExit unlock([&] { fs::permissions(folder, fs::perms::owner_all); });
    // Starts as true so that the check below sees the value returned by the call.
    bool copied = true;
    {
        // Permission bits do not stop a superuser from writing, so the copy would succeed if the
        // tests ran as one. The probe makes sure that the folder really refuses a new file.
        const ActingAsOrdinaryUser ordinary;
        ASSERT_FALSE(std::ofstream(folder + "/probe").good());
        copied = SavePcbAsStepFile(context, names, reports);
    }
    EXPECT_FALSE(copied);
    EXPECT_THAT(reports.FErrorReportList, ElementsAre(HasSubstr("Failed to copy the board")));
    EXPECT_FALSE(FileExists(ChangeFileExt(lockedFile, ".Step")));
    ASSERT_TRUE(context.FBoard);
    EXPECT_EQ(context.FBoard->GetState_FileName(), lockedFile);
    EXPECT_EQ(context.FBoard, GetCurrentBoard());
}

}  // namespace
}  // namespace quorvel::test
