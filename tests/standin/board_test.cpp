// Boards: membership, order, searches, libraries, processes, the journal and faults.
#include <gmock/gmock.h>

#include <map>
#include <random>
#include <set>

#include "standin/board/spatial_index.h"
#include "tests/support/boards.h"

namespace quorvel::standin {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

using Handles = std::vector<PrimitivePtr>;

// Takes the first object and then the next until a null handle comes, so the result keeps the
// iterator's order and is empty when nothing matches. Filters must be set before.
Handles Walk(const IteratorPtr& iterator) {
    Handles found;
    for (PrimitivePtr object = iterator->FirstPCBObject(); object; object = iterator->NextPCBObject()) {
        found.push_back(object);
    }
    return found;
}

// Each test gets a fresh server with one open board, made current, and reads it through an
// iterator made for each call. The server has to be declared ahead of the board, whose initializer
// calls it.
class StandinBoard : public testing::Test {
protected:
    StandinBoard() { server.SetCurrentBoard(board); }

    Handles All(TIterationMethod method = eProcessAll) const {
        const IteratorPtr iterator = board->BoardIterator_Create();
        iterator->AddFilter_Method(method);
        return Walk(iterator);
    }

    Handles InArea(const TCoordRect& area, const TObjectSet& kinds = kAllObjects) const {
        const IteratorPtr iterator = board->SpatialIterator_Create();
        iterator->AddFilter_Area(area);
        iterator->AddFilter_ObjectSet(kinds);
        return Walk(iterator);
    }

    PrimitivePtr Make(TObjectId kind) { return server.PCBObjectFactory(kind, eNoDimension, eCreate_Default); }

    PcbServer server;
    std::shared_ptr<PcbBoard> board = server.NewBoard("main.json");
};

// The region goes on the board, then into a component that is not there yet, then on the board
// again, to show that this neither lists it twice nor takes it out of its group.
TEST_F(StandinBoard, AllGivesMembersAndLabelsOnceAndFreeGivesNone) {
    const PrimitivePtr region = Make(eRegionObject);
    const auto component = As<IPCB_Component>(Make(eComponentObject));
    board->AddPCBObject(region);
    component->AddPCBObject(region);
    board->AddPCBObject(component);
    board->AddPCBObject(region);
    const auto polygon = AddPolygon(board, eV6_TopLayer, RectangleRing(0, 0, 9, 9));
    const auto copper = AddTrack(polygon, eV6_TopLayer, {0, 0}, {9, 9});

    EXPECT_THAT(All(), ElementsAre(region, component, component->Name(), component->Comment(), polygon, copper));
    EXPECT_THAT(All(eProcessFree), ElementsAre(component, polygon));
    EXPECT_THAT(Walk(component->GroupIterator_Create()), ElementsAre(region));
    EXPECT_EQ(region->Component(), component);
    EXPECT_EQ(copper->Polygon(), polygon);
    EXPECT_FALSE(copper->GetState_InComponent());
    EXPECT_TRUE(component->Name()->IsDesignator());
    EXPECT_FALSE(component->Name()->IsComment());
    EXPECT_THROW(component->AddPCBObject(component), EditorError);

    // Removing the polygon takes its copper along, and removing the region from the board also
    // takes it out of the component's group.
    board->RemovePCBObject(polygon);
    board->RemovePCBObject(region);
    EXPECT_THAT(All(), ElementsAre(component, component->Name(), component->Comment()));
    EXPECT_THAT(Walk(component->GroupIterator_Create()), IsEmpty());
}

TEST_F(StandinBoard, HandlesOutliveRemovalAndClosing) {
    const auto removed = AddTrack(board, eV6_TopLayer, {0, 0}, {5, 0});
    const auto kept = AddRegion(board, eV6_TopLayer, RectangleRing(0, 0, 9, 9));
    const std::string id = removed->GetState_UniqueId();
    board->RemovePCBObject(removed);
    // std::exchange clears the fixture's own handle, so afterwards the test can reach the board
    // only through the two objects.
    server.CloseBoard(std::exchange(board, nullptr));

    EXPECT_EQ(server.GetCurrentPCBBoard(), nullptr);
    EXPECT_EQ(removed->Board()->GetState_FileName(), "main.json");
    EXPECT_EQ(kept->Board(), removed->Board());
    EXPECT_EQ(CountOf(kept->Board()), 0);
    EXPECT_EQ(removed->GetState_UniqueId(), id);
    EXPECT_NE(kept->GetState_UniqueId(), id);
}

TEST_F(StandinBoard, ObjectsOfAClosedBoardAreStillGivenIdsThatNoneOfThemHas) {
    // One asks while it is off the board, the others once the board has forgotten their ids.
    const auto removed = AddTrack(board, eV6_TopLayer, {0, 0}, {5, 0});
    const auto track = AddTrack(board, eV6_TopLayer, {0, 5}, {5, 5});
    const auto region = AddRegion(board, eV6_TopLayer, RectangleRing(0, 0, 9, 9));
    const auto text = AddText(board, eV6_TopOverlay, {0, 0}, "T");
    const std::string onBoard = text->GetState_UniqueId();
    board->RemovePCBObject(removed);
    const std::string offBoard = removed->GetState_UniqueId();
    server.CloseBoard(board);

    // The set drops duplicates, so its size is 4 only when all four ids differ.
    const std::set<std::string> ids = {onBoard, offBoard, track->GetState_UniqueId(), region->GetState_UniqueId()};
    EXPECT_EQ(ids.size(), 4);
    EXPECT_EQ(text->GetState_UniqueId(), onBoard);
    EXPECT_EQ(removed->GetState_UniqueId(), offBoard);
}

TEST_F(StandinBoard, LayerFilters) {
    const auto via = Make(eViaObject);
    // The layer set here must not count: the via is found on the multi-layer only.
    via->SetState_Layer(eV6_TopLayer);
    const RulePtr rule = server.PCBRuleFactory(eRule_Clearance);
    board->AddPCBObject(via);
    board->AddPCBObject(rule);
    // Even kAllLayers does not match mechanical layer 20, so only a walk without a layer filter
    // gives this track.
    const auto extended = AddTrack(board, MechanicalLayer(20), {0, 0}, {5, 0});
    const auto on = [&](const TV6_LayerSet& layers) {
        const IteratorPtr iterator = board->BoardIterator_Create();
        iterator->AddFilter_LayerSet(layers);
        return Walk(iterator);
    };

    EXPECT_THAT(on({eV6_TopLayer}), IsEmpty());
    EXPECT_THAT(on({eV6_MultiLayer}), ElementsAre(via));
    EXPECT_THAT(on(kAllLayers), ElementsAre(via, rule));
    EXPECT_THAT(All(), ElementsAre(via, rule, extended));
}

TEST_F(StandinBoard, AWalkSurvivesChangesToTheBoard) {
    const auto tracks = AddTrackLoop(board, eV6_TopLayer, Ring(10));
    const IteratorPtr iterator = board->BoardIterator_Create();
    EXPECT_EQ(iterator->FirstPCBObject(), tracks[0]);
    // The walk stands on tracks[0], which goes away together with the next eight, so the iterator
    // has to pass over removed objects without losing its place.
    for (int i = 0; i < 9; ++i) {
        board->RemovePCBObject(tracks[i]);
    }
    // A track added after the walk began is not part of it: after tracks[9] comes the end.
    AddTrack(board, eV6_TopLayer, {0, 0}, {5, 0});
    EXPECT_EQ(iterator->NextPCBObject(), tracks[9]);
    EXPECT_EQ(iterator->NextPCBObject(), nullptr);
}

// Makes 4000 random changes and after each one compares an area search with a scan of a list kept
// alongside, in content and in order. The fixed seed lets a failing step be repeated.
TEST_F(StandinBoard, AreaSearchEqualsAScanThroughRandomChanges) {
    std::mt19937 random(7);
    const auto coord = [&] { return static_cast<TCoord>(random() % 60); };
    const auto component = AddComponent(board, "");
    const auto member = AddTrack(component, eV6_TopLayer, {0, 0}, {4, 4}, 2);
    const ContourPtr contour = AddRegion(board, eV6_TopLayer, RectangleRing(0, 0, 3, 3))->MainContour();
    Handles expectedOrder = All();
    std::vector<TrackPtr> tracks;

    for (int step = 0; step < 4000; ++step) {
        // Blocks of 500 steps alternate: steps 0 to 499 may add tracks, 500 to 999 remove them
        // instead, so the search is tried while the board grows and while it shrinks.
        const bool shrinking = step / 500 % 2 == 1;
        const int action = static_cast<int>(random() % 8);
        // With no tracks left it adds one whatever the action, which also keeps the modulo by
        // tracks.size() in the next branch from dividing by zero.
        if (tracks.empty() || (action < 4 && !shrinking)) {
            const TCoordPoint from{coord(), coord()};
            tracks.push_back(AddTrack(board, eV6_TopLayer, from, {from.X + coord() / 8, from.Y}, 0));
            expectedOrder.push_back(tracks.back());
        } else if (const auto track = tracks.begin() + random() % tracks.size(); action < 4) {
            // The track is moved after it has left the board, so a search that still followed its
            // changes would show it again.
            board->RemovePCBObject(*track);
            (*track)->SetState_X1(coord());
            // This must come before the erase below, which invalidates the iterator that names the
            // track.
            std::erase(expectedOrder, *track);
            tracks.erase(track);
        } else if (action == 4) {
            (*track)->SetState_Y2(coord());
        } else if (action == 5) {
            // The region is edited through a contour handle taken before the loop, so the search
            // must notice changes that do not pass through the region's own methods.
            contour->SetState_PointX(static_cast<int>(random() % 4), coord());
        } else if (action == 6) {
            component->SetState_XLocation(coord());
        } else {
            member->SetState_Y1(coord());
        }

        const TCoordPoint corner{coord(), coord()};
        const TCoordRect area{corner.X, corner.Y, corner.X + coord() / 4, corner.Y + coord() / 4};
        const TObjectSet kinds = random() % 2 ? kAllObjects : kTracksAndArcs;
        Handles expected = expectedOrder;
        std::erase_if(expected, [&](const PrimitivePtr& object) {
            return !kinds.Contains(object->GetState_ObjectID()) || !Overlap(object->BoundingRectangle(), area);
        });
        ASSERT_EQ(InArea(area, kinds), expected) << "step " << step;
    }
    EXPECT_EQ(All(), expectedOrder);
}

TEST_F(StandinBoard, AnAreaThatTouchesAnObjectFindsIt) {
    const auto fill = AddFill(board, eV6_TopLayer, {0, 0, 10, 10});
    // The area has its corners swapped and shares just the point (10, 10) with the fill; the next
    // one starts at 11 and misses it by one unit.
    EXPECT_THAT(InArea({20, 20, 10, 10}), ElementsAre(fill));
    EXPECT_THAT(InArea({11, 10, 20, 20}), IsEmpty());
}

TEST_F(StandinBoard, ALibrarysBoardShowsTheCurrentFootprint) {
    EXPECT_EQ(server.GetCurrentPCBLibrary(), nullptr);
    server.SetCurrentBoard(board = server.NewLibrary());
    const LibraryPtr library = server.GetCurrentPCBLibrary();
    const auto first = AddFootprint(board, "A");
    // The pad is added to the board but ends up in the current footprint, A, as the walk of its
    // group shows below.
    const auto pad = AddPad(board, eV6_TopLayer, {0, 0}, 60, 60);
    const auto second = AddFootprint(board, "B");
    const auto track = AddTrack(second, eV6_TopLayer, {0, 0}, {5, 0});

    EXPECT_THAT(Walk(library->LibraryIterator_Create()), ElementsAre(first, second));
    // The track belongs to footprint B, yet the free walk gives it, unlike on an ordinary board,
    // where grouped objects are left out. The pad stays hidden until A is current.
    EXPECT_THAT(All(eProcessFree), ElementsAre(track));
    library->SetState_CurrentComponent(first);
    EXPECT_THAT(All(), ElementsAre(pad));
    EXPECT_THAT(Walk(first->GroupIterator_Create()), ElementsAre(pad));
    first->RemovePCBObject(pad);
    EXPECT_THAT(All(), IsEmpty());
}

TEST_F(StandinBoard, PlacingTheOutlineChainsTheLargestSelectedLoop) {
    const TCoord side = Mils(100);
    // This closed loop is selected as well, but it is smaller than the one the next four pieces
    // form and so must lose.
    AddTrackLoop(board, eV6_TopSolder, RectangleRing(10000, 10000, 90000, 90000));
    AddTrack(board, eV6_TopSolder, {side, side}, {0, side});
    AddArc(board, eV6_TopSolder, {0, side / 2}, side / 2, 90, 270);
    AddArc(board, eV6_TopSolder, {side, side / 2}, side / 2, 90, 270);  // It bulges inwards.
    // The track starts 30 units away from the arc's end at (side, 0) and is drawn against the
    // direction of the chain. The chaining has to bridge the small gap and turn the piece round.
    AddTrack(board, eV6_TopSolder, {side + 30, 0}, {0, 0});
    board->SelectAll();
    // This loop is the largest of all but comes after SelectAll, so it is not selected and must
    // not be taken.
    AddTrackLoop(board, eV6_TopLayer, RectangleRing(0, 0, 9 * side, 9 * side));

    ASSERT_TRUE(server.RunProcess("PCB:PlaceBoardOutline", "Mode=BOARDOUTLINE_FROM_SEL_PRIMS"));
    const Segments chained = board->Outline().Data().outline;
    EXPECT_THAT(chained, ElementsAre(TPolySegment{.vx = side, .vy = side},
                                     TPolySegment{ePolySegmentArc, 0, side, 0, side / 2, side / 2, 90, 270},
                                     TPolySegment{.vx = 0, .vy = 0},
                                     TPolySegment{ePolySegmentArc, side, 0, side, side / 2, side / 2, 90, 270}));
    // Both arcs have the angles 90 and 270, so the corner where each segment starts decides its
    // direction. The first leaves (0, side), its 90 degree end, and runs counterclockwise; the
    // other leaves (side, 0), its 270 degree end, and runs back clockwise.
    EXPECT_FALSE(RunsClockwise(chained[1]));
    EXPECT_TRUE(RunsClockwise(chained[3]));

    server.RunProcess("PCB:DeSelect", "Scope=All");
    AddTrack(board, eV6_TopLayer, {0, 0}, {side, 0})->SetState_Selected(true);
    server.RunProcess("PCB:PlaceBoardOutline", "Mode=BOARDOUTLINE_FROM_SEL_PRIMS");
    EXPECT_EQ(board->Outline().Data().outline, chained) << "an open chain changes nothing";

    AddArc(board, eV6_KeepOutLayer, {0, 0}, side);
    board->RebuildBoardOutline(eV6_KeepOutLayer);
    EXPECT_EQ(board->GetBoardOutline()->BoundingRectangle(), (TCoordRect{-side, -side, side, side}));
}

TEST_F(StandinBoard, ASelectionByRectangleAndLayerTakesWholeGroupsAndCombines) {
    const TCoordRect box{0, 0, Mils(100), Mils(100)};
    std::map<std::string, PrimitivePtr> objects;
    objects["edge track"] = AddTrack(board, eV6_TopLayer, {Mils(5), Mils(10)}, {Mils(40), Mils(10)});  // Touches.
    objects["crossing track"] = AddTrack(board, eV6_TopLayer, {Mils(50), Mils(50)}, {Mils(150), Mils(50)});
    objects["text"] = AddText(board, eV6_TopOverlay, {Mils(20), Mils(60)}, "A", Mils(20));
    const auto inside = AddComponent(board, "C1", {Mils(60), Mils(20)});
    objects["C1"] = inside;
    inside->Name()->SetState_Size(Mils(10));  // The shown designator counts.
    objects["C1 pad"] = AddPad(inside, eV6_TopLayer, {Mils(60), Mils(20)}, Mils(20), Mils(20));
    objects["C1 line"] = AddTrack(inside, eV6_TopOverlay, {Mils(50), Mils(30)}, {Mils(70), Mils(30)});
    // C2 has its place and pad inside the box but a line out to 130 mils, so the box alone takes
    // nothing of it.
    const auto across = AddComponent(board, "C2", {Mils(90), Mils(80)});
    objects["C2"] = across;
    objects["C2 pad"] = AddPad(across, eV6_TopLayer, {Mils(90), Mils(80)}, Mils(10), Mils(10));
    objects["C2 line"] = AddTrack(across, eV6_TopOverlay, {Mils(90), Mils(90)}, {Mils(130), Mils(90)});
    const auto polygon = AddPolygon(board, eV6_TopLayer, RectangleRing(Mils(10), Mils(70), Mils(40), Mils(90)));
    objects["polygon"] = polygon;
    objects["pour"] = AddTrack(polygon, eV6_TopLayer, {Mils(20), Mils(80)}, {Mils(30), Mils(80)});

    // An unset field does not restrict. The box alone takes a group whole or not at all. A layer
    // goes by each object's own layer, so C1's pad is taken without C1. With both, members are
    // judged one by one: C2's pad comes in, while its line, ending at 130 mils, stays out.
    const struct {
        SelectionFilter filter;
        std::set<std::string> selected;
    } cases[] = {
        {{.box = box}, {"edge track", "text", "C1", "C1 pad", "C1 line", "polygon", "pour"}},
        {{.layer = eV6_TopLayer}, {"edge track", "crossing track", "C1 pad", "C2 pad", "polygon", "pour"}},
        {{.box = box, .layer = eV6_TopLayer}, {"edge track", "C1 pad", "C2 pad", "polygon", "pour"}},
        {{.box = box, .layer = eV6_TopOverlay}, {"text", "C1 line"}},
        {{.box = TCoordRect{Mils(200), 0, Mils(300), Mils(100)}}, {}},
    };
    for (const auto& [filter, selected] : cases) {
        // Starting with everything selected shows that Select also clears what the filter does not
        // match.
        board->SelectAll();
        board->Select(filter);
        for (const auto& [name, object] : objects) {
            EXPECT_EQ(object->GetState_Selected(), selected.contains(name))
                << name << (filter.box ? " in the box" : "") << (filter.layer ? " on the layer" : "");
        }
    }
}

TEST_F(StandinBoard, ProcessesStepTheLayerAndSwitchTheView) {
    // Stepping passes over mechanical layers that are not displayed, so 20 is switched on here and
    // 2, left alone, must not turn up.
    board->SetState_LayerIsDisplayed(MechanicalLayer(20), true);
    std::vector<TV7_Layer> visited;
    // The loop goes on until the top layer comes round; the limit of 60 steps ends it if that
    // never happens.
    do {
        server.RunProcess("PCB:SetCurrentLayer", "LayerName=Next");
        visited.push_back(board->GetState_CurrentLayerV7());
    } while (visited.back() != eV6_TopLayer && visited.size() < 60);
    EXPECT_EQ(visited.front(), eV6_BottomLayer);
    EXPECT_THAT(visited, testing::IsSupersetOf({MechanicalLayer(1), MechanicalLayer(20), SignalLayer(1)}));
    EXPECT_THAT(visited, testing::Not(testing::Contains(MechanicalLayer(2))));

    server.RunProcess("PCB:SwitchTo3D", "");
    EXPECT_THAT(board->GetState_ViewConfigAsString()->Text, testing::HasSubstr("CFG3D.COPPERCOLOR="));
    server.RunProcess("PCB:SwitchTo2D", "");
    EXPECT_EQ(board->GetState_ViewConfigAsString()->Type, "2D");
    EXPECT_FALSE(server.RunProcess("Sch:Zoom", ""));
}

TEST_F(StandinBoard, ARectangleTakesTwoPicksInAnyOrder) {
    EXPECT_FALSE(board->ChooseLocation("Where?"));
    // Answers are taken from the back: (7, 2) and (1, 8) make the first rectangle, sorted on each
    // axis. That leaves (3, 3) as the only pick of the second, and one corner gives no rectangle.
    Ring answers = {{3, 3}, {1, 8}, {7, 2}};
    server.SetPicker([&](const IPCB_Board&, const std::string&) -> std::optional<TCoordPoint> {
        if (answers.empty()) {
            return std::nullopt;
        }
        const TCoordPoint answer = answers.back();
        answers.pop_back();
        return answer;
    });
    EXPECT_EQ(board->ChooseRectangleByCorners("First", "Second"), (TCoordRect{1, 2, 7, 8}));
    EXPECT_FALSE(board->ChooseRectangleByCorners("First", "Second"));
}

TEST_F(StandinBoard, TheJournalKeepsTheOrderOnceStarted) {
    const PrimitivePtr track = Make(eTrackObject);
    // Not recorded, as the journal has not started, but it still counts as open: two calls of
    // PreProcess allow two of PostProcess.
    server.PreProcess();
    EXPECT_THAT(server.GetJournal().Entries(), IsEmpty());

    server.GetJournal().Start();
    server.PreProcess();
    board->AddPCBObject(track);
    board->DispatchMessage(track, nullptr, BoardMessage::Registration, nullptr);
    server.PostProcess();
    server.RunProcess("PCB:Zoom", "Action=Redraw");
    EXPECT_THAT(server.GetJournal().Texts(),
                ElementsAre("PreProcess", "Add", "Registration", "PostProcess", "PCB:Zoom Action=Redraw"));
    EXPECT_EQ(server.GetJournal().Entries()[2].object, track);
    // This closes the PreProcess from before the start, so the next call has nothing left to close
    // and throws.
    server.PostProcess();
    EXPECT_THROW(server.PostProcess(), EditorError);
}

TEST_F(StandinBoard, AFaultStrikesOnlyItsMethodAndOnlyInItsTime) {
    const auto fill = AddFill(board, eV6_TopLayer, {0, 0, 9, 9});
    const auto track = AddTrack(board, eV6_TopLayer, {0, 0}, {5, 0});
    {
        // The first matching call passes, the second throws and the third passes again. The fill's
        // setter begins with the same letters but is another method, so it neither counts nor
        // fails.
        const Fault throwing = Fault::Throw("SetState_X1", {.after = 1, .times = 1});
        const Fault empty = Fault::YieldNothing("PCBObjectFactory");
        fill->SetState_X1Location(1);
        track->SetState_X1(1);
        EXPECT_THROW(track->SetState_X1(2), EditorError);
        // The fault strikes before the value is written, so the 1 from the call that passed
        // remains.
        EXPECT_EQ(track->GetState_X1(), 1);
        track->SetState_X1(3);
        EXPECT_EQ(Make(eTrackObject), nullptr);
    }
    // Both faults ended with the block above, when their objects were destroyed.
    EXPECT_NE(Make(eTrackObject), nullptr);

    const auto component = AddComponent(board, "U1");
    const Fault moving = Fault::Throw("SetState_XLocation");
    const Fault selecting = Fault::Throw("SetState_Selected");
    EXPECT_THROW(component->SetState_XLocation(5), EditorError);
    EXPECT_THROW(component->SetState_Selected(true), EditorError);
}

TEST_F(StandinBoard, BothStackInterfacesShowOneOrder) {
    const LayerStackV7Ptr stack = board->GetLayerStackV7();
    // Walks the electrical layers through the other interface than the one that makes the inserts
    // below, so a match shows that both see the same stack.
    const auto order = [&](const LayerStackPtr& walked) {
        std::vector<std::uint32_t> layers;
        for (auto layer = walked->First(eLayerClass_Electrical); layer;
             layer = walked->Next(eLayerClass_Electrical, layer)) {
            layers.push_back(layer->V7_LayerID().ID);
        }
        return layers;
    };
    stack->InsertInStackBelow(stack->FirstLayer(), stack->FirstAvailableSignalLayer());
    // Signal layer 2 has just been taken, so 3 is now the first free one. Its dielectric is set
    // while it is outside the stack and has to survive the insertion.
    const LayerObjectV7Ptr upper = stack->FirstAvailableSignalLayer();
    upper->Dielectric()->SetState_DielectricHeight(77);
    // This too goes directly below the top layer and pushes layer 2 down, which gives 1, 3, 2, 32.
    stack->InsertInStackBelow(stack->FirstLayer(), upper);
    EXPECT_THAT(order(board->GetLayerStack()), ElementsAre(1, 3, 2, 32));
    EXPECT_EQ(stack->NextLayer(stack->FirstLayer()), upper);
    EXPECT_EQ(board->Data().Layer(SignalLayer(3)).dielectric.height, 77);

    const auto blind = AddVia(board, {0, 0}, 40, 20, eV6_TopLayer, SignalLayer(3));
    EXPECT_EQ(blind->GetState_SizeOnLayer(SignalLayer(3)), 40);
    EXPECT_EQ(blind->GetState_SizeOnLayer(SignalLayer(2)), 0) << "the span follows the stack, not the numbers";
    EXPECT_EQ(blind->StopLayer(), upper);
    // A via added without layers has its size even on a plane that is not among the stack's
    // electrical layers.
    EXPECT_EQ(AddVia(board, {0, 0}, 40)->GetState_SizeOnLayer(InternalPlane(1)), 40);

    EXPECT_EQ(board->GetMasterLayerStack(), nullptr);
    AddSubstack(board, "Flex", true, {SignalLayer(3), SignalLayer(2)});
    const LayerStackPtr flex = board->GetMasterLayerStack()->Substacks(0);
    EXPECT_EQ(AddBoardCutout(board, {}, "Tail", "Flex")->LayerStack(), flex);
    EXPECT_THROW(AddBoardCutout(board, {})->LayerStack(), EditorError);
    // Removal reaches the substack as well, which keeps only layer 2. The handle stays usable and
    // reports that it is in no stack.
    stack->RemoveFromStack(upper);
    EXPECT_THAT(order(board->GetLayerStack()), ElementsAre(1, 2, 32));
    EXPECT_THAT(order(flex), ElementsAre(2));
    EXPECT_FALSE(upper->IsInLayerStack());
}

}  // namespace
}  // namespace quorvel::standin
