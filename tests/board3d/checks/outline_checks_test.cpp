/*
 * Checks that outlines meant for extrusion are closed, on a board layer, in placed components and
 * in a library footprint, and that the questions put to the user lead to the right change or to
 * none. The checks write plain progress lines to the status list and findings to the message panel
 * manager, and they select offending objects on the board. The fixture reads all three back, with
 * tracks whose last end point can be pulled off the start to open a gap of known size.
 */
#include "board3d/checks/outline_checks.h"

#include "standin/file/board_file.h"
#include "tests/board3d/board3d_fixture.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr TV7_Layer kOutline = eV6_Mechanical1;
constexpr char kGapError[] = "Gap Error (Double Click on this line to zoom to this object)";

// One message reduced to what the tests compare; zooms tells whether the entry's process is the
// zoom to an object. The defaulted equality lets the matchers compare whole entries.
struct Entry {
    std::string Class;
    std::string Text;
    int Image;
    bool zooms;
    bool operator==(const Entry&) const = default;
};

class OutlineChecks : public Board3DTest {
protected:
    /// A square of four tracks on the outline layer; the last one ends `shortBy` before the first starts.
    std::vector<std::shared_ptr<standin::PcbTrack>> Square(TCoord shortBy, TV7_Layer layer = kOutline) {
        auto tracks = AddTrackLoop(board, layer, RectangleRing(0, 0, Mils(1000), Mils(600)));
        // The last track ends at (0, shortBy) instead of (0, 0), so 0 leaves the square closed.
        tracks.back()->SetState_Y2(shortBy);
        return tracks;
    }

    std::vector<Entry> Entries() const {
        std::vector<Entry> entries;
        for (const TMessagePanelObject& entry : reports.fMessagePanelMgr) {
            entries.push_back({entry.Class, entry.MessageText, entry.ImageIndex, entry.Process == "PCB:Zoom"});
        }
        return entries;
    }

    std::vector<PrimitivePtr> Selected() const {
        std::vector<PrimitivePtr> objects = ObjectsOf(board);
        std::erase_if(objects, [](const PrimitivePtr& object) { return !object->GetState_Selected(); });
        return objects;
    }
};

TEST_F(OutlineChecks, AClosedLayerPassesAndNoLayerMeansMechanicalOne) {
    Square(0);
    // Comparing the whole board as text catches any change that the format records, not just moved
    // tracks.
    const std::string before = standin::BoardToText(*board);
    // An empty layer value stands for Mechanical 1, as the status lines confirm.
    EXPECT_TRUE(CheckLayerForErrors(context, {}, false, reports));
    EXPECT_THAT(reports.FStatusReportList,
                ElementsAre("Checking Layer : Mechanical 1", "No gap errors on layer : Mechanical 1"));
    EXPECT_THAT(Entries(), IsEmpty());
    EXPECT_EQ(standin::BoardToText(*board), before);
}

TEST_F(OutlineChecks, AnEmptyLayerFails) {
    // Having nothing on the layer is a failure, not a pass without gaps, and asking for the fix
    // does not alter that.
    EXPECT_FALSE(CheckLayerForErrors(context, MechanicalLayer(2), true, reports));
    EXPECT_THAT(reports.FStatusReportList,
                ElementsAre("Checking Layer : Mechanical 2", "No elements on Layer : Mechanical 2"));
}

TEST_F(OutlineChecks, AGapIsReportedAndSelectedWithoutTheFix) {
    const auto tracks = Square(3000);
    EXPECT_FALSE(CheckLayerForErrors(context, kOutline, false, reports));
    const Entry gap{"Error", kGapError, 12, true};
    // One gap gives two entries, one for each of the tracks that meet there: the first and the
    // last, which are also the ones selected.
    EXPECT_THAT(Entries(), ElementsAre(gap, gap));
    EXPECT_THAT(Selected(), ElementsAre(tracks.front(), tracks.back()));
    EXPECT_EQ(tracks.back()->GetState_Y2(), 3000);
    EXPECT_THAT(reports.FStatusReportList, ElementsAre("Checking Layer : Mechanical 1"));
}

TEST_F(OutlineChecks, TheFixClosesGapsWithinTheToleranceOnly) {
    // The tolerance lies between these two sizes: 3000 is closed, 6000 is left open and reported
    // as a failure.
    for (const TCoord gap : {3000, 6000}) {
        // Both passes share one board, so the first square has to go before the second is drawn.
        for (const auto& object : ObjectsOf(board)) {
            board->RemovePCBObject(object);
        }
        reports.fMessagePanelMgr.Clear();
        const auto tracks = Square(gap);
        AddTrack(board, kOutline, {Mils(1000), 0}, {Mils(1000), 0});  // Of no length: removed.
        const bool closed = CheckLayerForErrors(context, kOutline, true, reports);
        EXPECT_EQ(closed, gap == 3000) << gap;
        // Five tracks went in. The one without length is removed in both passes, even when the gap
        // is too wide to close.
        EXPECT_EQ(CountOf<IPCB_Track>(board), 4);
        if (closed) {
            // The ends must meet exactly after the fix; being within the tolerance is not enough.
            EXPECT_EQ(std::pair(tracks.back()->GetState_X2(), tracks.back()->GetState_Y2()),
                      std::pair(tracks.front()->GetState_X1(), tracks.front()->GetState_Y1()));
            EXPECT_THAT(Entries(), IsEmpty());
        }
    }
}

TEST_F(OutlineChecks, TheBoardOutlineCheckRepairsTheOutlineLayer) {
    Square(3000);
    settings.FOutlineLayer = kOutline;
    // There is no flag for the fix here: a gap of 3000 passes because this check repairs as it
    // goes.
    EXPECT_TRUE(CheckBoardOutlineForErrors(context, settings, reports));
    settings.FOutlineLayer = {};
    SetOutline(board, RectangleRing(0, 0, Mils(100), Mils(100)));
    // Mechanical 1 holds a closed outline by now, so the failure shows that an unset layer is not
    // taken to mean Mechanical 1, as CheckLayerForErrors does. A valid board shape does not help
    // either.
    EXPECT_FALSE(CheckBoardOutlineForErrors(context, settings, reports));
}

TEST_F(OutlineChecks, ComponentsWithOpenOutlinesAreSelectedWithAnEntryEach) {
    settings.FDoCompOutlines = true;
    settings.FCompOutLineLayer = MechanicalLayer(13);
    const auto closed = AddComponent(board, "R1", {}, eV6_TopLayer, 0.0, "0603");
    // Neither component has anything on the configured Mechanical 13, so the top overlay is
    // examined instead, although the status line names the configured layer.
    AddTrackLoop(closed, eV6_TopOverlay, RectangleRing(0, 0, Mils(50), Mils(30)));
    const auto open = AddComponent(board, "U7", {}, eV6_TopLayer, 0.0, "SOIC");
    AddTrackLoop(open, eV6_TopOverlay, RectangleRing(0, 0, Mils(50), Mils(30))).back()->SetState_Y2(Mils(5));
    CheckCompOutlines(context, settings, reports);
    // A component gets a single entry with its designator, not one for each track at the gap.
    EXPECT_THAT(Entries(), ElementsAre(Entry{"Error", "Component Outline with Gap :U7", 4, true}));
    EXPECT_TRUE(open->GetState_Selected());
    EXPECT_FALSE(closed->GetState_Selected());
    EXPECT_THAT(reports.FStatusReportList, ElementsAre("Component Outline Layer : Mechanical 13"));

    reports.fMessagePanelMgr.Clear();
    for (const auto& track : ObjectsOf<IPCB_Track>(open)) {
        board->RemovePCBObject(track);
    }
    AddTrackLoop(open, eV6_TopOverlay, RectangleRing(0, 0, Mils(50), Mils(30)));
    CheckCompOutlines(context, settings, reports);
    // With no gap left, one informational entry is written; it has no object to zoom to.
    EXPECT_THAT(Entries(), ElementsAre(Entry{"Check Component Outline", "No Gap Errors", 3, false}));
}

TEST_F(OutlineChecks, AFootprintIsReportedOnTheLayerThatWasChecked) {
    // The check takes no context, so it has to find the footprint through the open library.
    const BoardPtr library = OpenLibrary();
    const auto footprint = AddFootprint(library, "SOT23");
    const auto tracks = AddTrackLoop(footprint, eV6_TopOverlay, RectangleRing(0, 0, Mils(50), Mils(30)));
    tracks.back()->SetState_Y2(Mils(5));
    settings.FDoCompOutlines = true;
    settings.FCompOutLineLayer = MechanicalLayer(13);  // The footprint has nothing there: the top overlay counts.
    CheckComponentOutlineFromPcbLib(settings, reports);
    const Entry gap{"Error", "Component Outline Object with Gap", 4, true};
    // Unlike for placed components, each of the two tracks at the gap has its own entry.
    EXPECT_THAT(Entries(), ElementsAre(gap, gap));

    reports.fMessagePanelMgr.Clear();
    tracks.back()->SetState_Y2(0);
    CheckComponentOutlineFromPcbLib(settings, reports);
    EXPECT_THAT(Entries(), ElementsAre(Entry{"PCBLIB Check Component Outline", "No Gap Errors", 3, false}));
}

TEST_F(OutlineChecks, OnlyABoardShapeThatCannotBeExtrudedRaisesTheQuestion) {
    SetOutline(board, RectangleRing(0, 0, Mils(1000), Mils(600)));
    CheckAndFixBoardShape(context);
    EXPECT_THAT(desktop.boxes, IsEmpty());

    // An empty outline stands for a shape that cannot be extruded.
    SetOutline(board, {});
    const std::string before = standin::BoardToText(*board);
    CheckAndFixBoardShape(context);
    EXPECT_THAT(desktop.BoxTexts(), ElementsAre("The Board Shape cannot be extruded\n\rdo you to correct it?"));
    // No answer was queued, and the board stays as it was.
    EXPECT_EQ(standin::BoardToText(*board), before);
}

// Four tracks lie on the hidden outline layer and one on layer 3, which shows whether a removal
// stays on its own layer.
class ObjectsOnOutlineLayer : public OutlineChecks {
protected:
    ObjectsOnOutlineLayer() {
        settings.FOutlineLayer = MechanicalLayer(2);
        NameMechanicalLayer(2, "Outline");
        board->Edit().EditLayer(MechanicalLayer(2)).displayed = false;
        Square(0, MechanicalLayer(2));
        AddTrack(board, MechanicalLayer(3), {0, 0}, {Mils(10), 0});
    }
};

TEST_F(ObjectsOnOutlineLayer, YesStopsAndChangesNothing) {
    // The question ends in "Exit now?", so yes means stop: the result is false and the tracks
    // stay.
    desktop.answers = {true};
    const std::string before = standin::BoardToText(*board);
    EXPECT_FALSE(CheckForObjectsOnOutlineLayer(context, settings));
    EXPECT_EQ(standin::BoardToText(*board), before);
    // The assertion ends the test before an index into an empty list.
    ASSERT_EQ(desktop.boxes.Count(), 1);
    EXPECT_EQ(desktop.BoxTexts()[0],
              "There are 4 objects on Outline\n\rAll the Tracks, Arcs, Fills and Regions on this layer will be "
              "deleted.\n\rThe updated board outline objects will be placed on this layer\n\rExit now?");
}

TEST_F(ObjectsOnOutlineLayer, NoRemovesTheLayersObjectsAndDisplaysIt) {
    EXPECT_TRUE(CheckForObjectsOnOutlineLayer(context, settings));
    // The four tracks of the outline layer are gone; the one on layer 3 remains.
    EXPECT_EQ(CountOf<IPCB_Track>(board), 1);
    EXPECT_TRUE(board->GetState_LayerIsDisplayed(MechanicalLayer(2)));
}

TEST_F(ObjectsOnOutlineLayer, AnEmptyLayerAsksNothing) {
    // Nothing can be lost on an empty layer, so no question is needed, but the layer is still
    // switched to displayed.
    settings.FOutlineLayer = MechanicalLayer(4);
    EXPECT_TRUE(CheckForObjectsOnOutlineLayer(context, settings));
    EXPECT_THAT(desktop.boxes, IsEmpty());
    EXPECT_TRUE(board->GetState_LayerIsDisplayed(MechanicalLayer(4)));
}

TEST_F(ObjectsOnOutlineLayer, ALayerCalledUpdated3DOutlineTakesItsPlace) {
    NameMechanicalLayer(3, "Updated3DOutline");
    EXPECT_TRUE(CheckForObjectsOnOutlineLayer(context, settings));
    EXPECT_EQ(settings.FOutlineLayer, MechanicalLayer(3));
    // The layer found by its name replaces the configured one and is the one cleared: its single
    // track goes, and the four on layer 2 stay.
    EXPECT_EQ(CountOf<IPCB_Track>(board), 4);
}

}  // namespace
}  // namespace quorvel::test
