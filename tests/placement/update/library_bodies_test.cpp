// Body outline lists written into a library footprint and read back.
#include <gmock/gmock.h>

#include "base/files.h"
#include "geometry/list/contents.h"
#include "placement/update/bodies/library_bodies.h"
#include "placement/update/models/library_models.h"
#include "standin/file/board_file.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;

// Writes body outline lists into a library footprint, reads them back and compares them, then does
// the same for updates and for model files. The helpers make the two shapes used: a closed square
// of four lines and a single round element. AddBodiesFromPartObject puts the lists into the
// footprint, and GetPcbLibComponentBodyData collects them again into a new part object. Lists are
// found by name after reading, so the names in one footprint must differ.
TBoardOutlineObjectList Square(double side, const std::string& name) {
    TBoardOutlineObjectList list;
    const Point corners[] = {{0, 0}, {side, 0}, {side, side}, {0, side}};
    for (int i = 0; i < 4; ++i) {
        list.Add({etLine, corners[i], corners[(i + 1) % 4]});
    }
    list.fListName = name;
    list.fBodyHeight = 500000.0;
    list.fOffSet = 10000.0;
    list.fColour = 0x112233;
    return list;
}

// The list holds one element that carries centre and radius itself. Its WidthOrHeight and the
// list's fBodyHeight are both 300000, so the two heights agree.
TBoardOutlineObjectList Round(TElementType kind, const std::string& name) {
    TOutlineObject element(kind, {}, {}, {2000000.0, 1000000.0}, 100000.0);
    element.WidthOrHeight = 300000.0;
    TBoardOutlineObjectList list;
    list.Add(element);
    list.fListName = name;
    list.fBodyHeight = 300000.0;
    list.fColour = 0x445566;
    return list;
}

class LibraryBodyLists : public EditorTest {
protected:
    // Declared before the footprint, whose initializer uses it; members are initialized in the
    // order of declaration.
    std::shared_ptr<standin::PcbBoard> library = OpenLibrary();
    LibComponentPtr footprint = AddFootprint(library, "QFN");
    Board3DReports reports;
};

TEST_F(LibraryBodyLists, WrittenAndReadBackTheyAreEqual) {
    TPartPlacementObject written;
    written.fBodyOutlines.Add(Square(1000000.0, "Box"));
    written.fBodyOutlines.Add(TBoardOutlineObjectList());  // an empty list makes no body
    written.fBodyOutlines.Add(Round(etSphere, "Ball"));
    AddBodiesFromPartObject(reports, written, footprint);
    // ElementsAre takes the whole list, so the empty outline list must leave no status line
    // either.
    EXPECT_THAT(reports.FStatusReportList,
                ElementsAre("Extruded Body added : Id : Box", "Sphere Body added : Id : Ball"));

    TPartPlacementObject read;
    GetPcbLibComponentBodyData(reports, read);
    EXPECT_EQ(read.PackageName, "QFN");
    ASSERT_EQ(read.fBodyOutlines.Count(), 2);
    // Index 1 is the empty list, which is why three lists were written and two are read.
    for (const int i : {0, 2}) {
        const TBoardOutlineObjectList& original = written.fBodyOutlines[i];
        // Looked up by name, so the test does not depend on the order in which bodies are read.
        // The check on kNotFound must come before the index is used.
        const int at = GetIndexOfListByName(read.fBodyOutlines, original.fListName);
        ASSERT_NE(at, kNotFound) << original.fListName.str();
        const TBoardOutlineObjectList& back = read.fBodyOutlines[at];
        EXPECT_EQ(back.fColour, original.fColour);
        EXPECT_NEAR(back.fOffSet, original.fOffSet, 1.0) << original.fListName.str();
        ASSERT_EQ(back.Count(), original.Count()) << original.fListName.str();
        for (int e = 0; e < back.Count(); ++e) {
            EXPECT_EQ(back[e].Element, original[e].Element);
            EXPECT_NEAR(back[e].Rad, original[e].Rad, 1.0);
        }
        if (i == 0) {  // a sphere's place and height are the library creator's, which the extruded body shows best
            EXPECT_NEAR(back.fBodyHeight, original.fBodyHeight, 1.0);
            for (int e = 0; e < back.Count(); ++e) {
                EXPECT_EQ(back[e].Start(), original[e].Start());
                EXPECT_EQ(back[e].End(), original[e].End());
            }
        }
    }
}

TEST_F(LibraryBodyLists, UpdatesReachOnlyBodiesThatTheListsName) {
    TPartPlacementObject written;
    written.fBodyOutlines.Add(Square(1000000.0, "Box"));
    written.fBodyOutlines.Add(Square(500000.0, "Other"));
    AddBodiesFromPartObject(reports, written, footprint);
    TPartPlacementObject changed;
    TBoardOutlineObjectList box = Square(1000000.0, "Box");
    box.fColour = 0x00FF00;
    box.fBodyHeight = 700000.0;
    changed.fBodyOutlines.Add(box);
    // An empty, unnamed list among the updates must match no body and do no harm to the one beside
    // it.
    changed.fBodyOutlines.Add(TBoardOutlineObjectList());
    UpdateBodiesInCurrentLibComponent(changed);
    TPartPlacementObject read;
    GetPcbLibComponentBodyData(reports, read);
    const TBoardOutlineObjectList& updated = read.fBodyOutlines[GetIndexOfListByName(read.fBodyOutlines, "Box")];
    const TBoardOutlineObjectList& kept = read.fBodyOutlines[GetIndexOfListByName(read.fBodyOutlines, "Other")];
    EXPECT_EQ(updated.fColour, 0x00FF00);
    EXPECT_NEAR(updated.fBodyHeight, 700000.0, 1.0);
    // "Other" is on the footprint but not in the update, so it keeps the colour that Square gave
    // it.
    EXPECT_EQ(kept.fColour, 0x112233);
}

}  // namespace
}  // namespace quorvel::test

namespace quorvel::test {
namespace {

TEST_F(LibraryBodyLists, TheModelsOfTheFootprintAreReportedAndTheirFlagsSurviveTheFile) {
    const auto body = AddBody(footprint, eV6_TopLayer, RectangleRing(0, 0, 10000, 20000),
                              {.type = e3DModelType_Generic, .fileName = "r0603.step", .embedded = false});
    body->Edit().name = "Body1";
    body->Edit().kind = eRegionKind_Cutout;
    // This body is given neither a file name nor an embedded flag. Its status line therefore
    // starts with the bare separator and says Embedded.
    AddBody(footprint, eV6_TopLayer, RectangleRing(0, 0, 10000, 10000), {.type = e3DModelType_Extruded});
    EXPECT_EQ(GetActiveComponentInPcbLib(), "QFN");
    LoadStepFileIntoLibComponent(reports);
    EXPECT_THAT(reports.FStatusReportList, testing::Contains("r0603.step | Not_Embedded | Generic"));
    EXPECT_THAT(reports.FStatusReportList, testing::Contains("Body Name : Body1 | Cutout | 1"));
    EXPECT_THAT(reports.FStatusReportList, testing::Contains(" | Embedded | Extruded"));

    const std::string file = home / "saved.PcbLib";
    standin::SaveBoard(*library, file);
    const std::shared_ptr<standin::PcbBoard> reopened = standin::LoadBoard(server, file);
    standin::SaveBoard(*reopened, home / "again.PcbLib");
    // Saving, loading and saving again must give the same text, so a flag lost in loading would
    // show as a difference. The two checks after it make sure that the flags were in the first
    // file at all.
    EXPECT_EQ(ReadFileText(home / "again.PcbLib"), ReadFileText(file));
    EXPECT_THAT(ReadFileText(file), testing::HasSubstr("\"embedded\":false"));
    EXPECT_THAT(ReadFileText(file), testing::HasSubstr("\"body_kind\":\"cutout\""));
}

}  // namespace
}  // namespace quorvel::test
