// The board file and the view.
#include "standin/file/board_file.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <regex>
#include <set>

#include "standin/view/svg_view.h"
#include "tests/support/boards.h"
#include "tests/support/files.h"

namespace quorvel::standin {
namespace {

using namespace test;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

/// Every key with a value that is not its default, as the file is written.
constexpr std::string_view kFullBoard = R"({"kind": "board", "origin": [10, -20], "current_layer": 33,
 "display_unit": "mm", "snap_grid": 0.1, "view_is_3d": true, "editing_outline": true, "view_3d": "RECORD=BOARD",
 "layers": {
  "2": {"name": "Inner", "colour": 5, "displayed": false, "copper_thickness": 7,
        "dielectric": {"name": "D", "type": "prepreg", "material": "Glass", "height": 8, "constant": 4.2}},
  "67108884": {"enabled": true}},
 "stack": {"name": "S", "id": "9", "flex": true, "style": "custom", "conductors": [1, 2, 39, 32], "top_mask": null,
           "bottom_mask": {"height": 3}, "show_top_mask": true, "show_bottom_mask": true},
 "master_stack_name": "M", "substacks": [{"name": "Flex", "conductors": [2]}],
 "outline": [{"x": 0, "y": 0}, {"x": 9000000, "y": 0, "centre": [9000000, 2500000], "clockwise": false},
             {"x": 9000000, "y": 5000000},
             {"x": 0, "y": 5000000, "centre": [0, 2500000], "clockwise": true, "radius": 2500001, "angles": [-90, 90]}],
 "outline_settings": {"track_size": 0, "mask_expansion": 4},
 "objects": [
  {"kind": "track", "layer": 1, "net": "GND", "x1": 1, "y1": 2, "x2": 3, "y2": 4, "width": 5, "selected": true,
   "moveable": false, "keepout": true, "teardrop": true, "mask_expansion": -6, "mask_expansion_mode": "none", "id": "A"},
  {"kind": "net", "name": "GND"},
  {"kind": "arc", "layer": 32, "x": 1, "y": 2, "radius": 3, "start": 0.30000000000000004, "end": 1e-07, "width": 6},
  {"kind": "pad", "layer": 74, "name": "1", "x": 1, "y": 2, "shape": "rounded-rectangle", "width": 30, "height": 40,
   "corner_radius": 5, "offset": [6, 7], "rotation": 8, "hole": 9, "hole_type": "slot", "hole_width": 10,
   "hole_rotation": 11, "plated": false, "on_layers": {"32": {"shape": "octagon", "width": 12, "height": 13}},
   "planes": {"connections": {"39": "relief"}, "clearance": 1, "relief_expansion": 2, "relief_air_gap": 3,
              "relief_conductor_width": 4, "relief_entries": 2}},
  {"kind": "via", "x": 1, "y": 2, "size": 4, "hole": 3, "start_layer": 2, "stop_layer": 39, "on_layers": {"2": 5}},
  {"kind": "fill", "layer": 67108884, "x1": 1, "y1": 2, "x2": 3, "y2": 4, "rotation": 5},
  {"kind": "text", "layer": 33, "x": 1, "y": 2, "size": 300, "width": 4, "rotation": 5, "text": "µ\"\\\u000a",
   "mirror": true, "font_id": 3, "truetype": true, "font": "Serif", "bold": true, "italic": true, "inverted": true,
   "inverted_border": 6},
  {"kind": "region", "layer": 74, "region_kind": "board-cutout", "name": "Tail", "stack": "Flex",
   "contour": [[0, 0], [900, 0], [0, 900]], "holes": [[[1, 1], [1, 3], [3, 1]]]},
  {"kind": "component", "layer": 32, "x": 1, "y": 2, "rotation": 30, "pattern": "0603", "description": "Resistor",
   "component_kind": "graphical", "designator_on": true, "comment_on": true, "height": 12, "library_reference": "RES|Small",
   "source_unique_id": "\\S1\\P1", "default_model": "lib/r.step|A", "designator": "R1", "comment": "1k",
   "designator_text": {"layer": 57, "x": 5, "y": 6, "size": 7, "width": 8, "rotation": 9, "text": "R1", "mirror": false},
   "objects": [
    {"kind": "body", "layer": 57, "identifier": "B", "overall_height": 2, "standoff_height": 1, "colour": 3,
     "opacity": 0.5, "contour": [[1, 2]],
     "model": {"type": "generic", "rotation_x": 1, "rotation_y": 2, "rotation_z": 3, "dz": 4, "origin": [5, 6],
               "colour": 7, "min_z": 8, "max_z": 9, "radius": 10, "height": 11, "file_name": "a.step", "file": "SVNPLQ=="}},
    {"kind": "polygon", "layer": 1, "x": 1, "y": 2, "type": "split-plane", "hatch": "45", "remove_dead": true,
     "use_octagons": true, "pour_over": true, "primitive_lock": false, "grid": 1, "track_size": 2, "min_track": 3,
     "neck_width_threshold": 4, "arc_approximation": 5, "island_area_threshold": 6,
     "outline": [{"x": 5, "y": 0, "centre": [0, 0], "clockwise": false}],
     "objects": [{"kind": "region", "layer": 1, "contour": []}]}]},
  {"kind": "split-plane", "layer": 39, "objects": []},
  {"kind": "dimension", "layer": 57, "x": 1, "y": 2, "objects": []},
  {"kind": "rule", "rule": "clearance", "name": "C", "comment": "c", "scope1": "A", "scope2": "B", "net_scope": "same",
   "layer_kind": "adjacent", "gap": 1},
  {"kind": "rule", "layer": 32, "rule": "room", "name": "R", "confinement": "out", "outline": [{"x": 1, "y": 2}]},
  {"kind": "rule", "rule": "height", "name": "H", "min_height": 1, "max_height": 3, "preferred_height": 2},
  {"kind": "rule", "rule": "differential-pair", "name": "P", "preferred_gaps": {"1": 2}, "preferred_widths": {"1": 3}}]})";

// The library counterpart of the full board, also in the exact form that is written: the second
// footprint leaves out its x and y because they are defaults. It must end with its closing brace,
// since a later test cuts it at each length and expects none of the shorter texts to be a whole
// file.
constexpr std::string_view kLibrary = R"({"kind": "library", "origin": [0, 0], "current_layer": 1, "outline": [],
 "objects": [{"kind": "net", "name": "N"}], "current_footprint": 1, "footprints": [
  {"pattern": "A", "x": 1, "y": 2, "objects": [{"kind": "region", "layer": 1, "contour": []}]},
  {"pattern": "B", "objects": [{"kind": "via", "x": 1, "y": 2, "size": 4, "hole": 3}]}]})";

// Makes the comparison blind to spacing and line breaks but not to the order of keys, the form of
// numbers or the choice of keys written. Spaces inside string values would vanish as well, so the
// two boards above have none in theirs.
std::string WithoutLayout(std::string text) {
    std::erase_if(text, [](char character) { return character == ' ' || character == '\n'; });
    return text;
}

// GoogleTest builds a new fixture for each test, so no board, id or saved file passes from one
// test to the next.
class StandinBoardFile : public testing::Test {
protected:
    PcbServer server;
    TempFolder folder;
};

// Goes from text to board and back, so a key that is read but not written, or written but not
// read, shows up as a difference. A new key has to be added to the full board at the place where
// the writer puts it, with a value that is not its default. Numbers such as 0.30000000000000004
// also check that a double comes back with all its digits.
TEST_F(StandinBoardFile, OpeningAndSavingLosesNothing) {
    for (const std::string_view file : {kFullBoard, kLibrary}) {
        const std::string text(file);
        WriteFileText(folder / "in.json", text);
        // The loaded board is a temporary that lives until the end of this statement, long enough
        // for the save to finish.
        SaveBoard(*LoadBoard(server, folder / "in.json"), folder / "out.json");
        EXPECT_EQ(WithoutLayout(ReadFileText(folder / "out.json")), WithoutLayout(text));
    }
}

TEST_F(StandinBoardFile, TheInterfacesShowWhatWasRead) {
    const auto board = ParseBoard(server, kFullBoard);
    const auto pad = ObjectsOf<IPCB_Pad>(board).at(0);
    // The file gives this vertex a centre but neither radius nor angles, so they are worked out.
    // From (9000000, 0) to the centre (9000000, 2500000) is 2500000; the vertex lies straight
    // below the centre, at 270 degrees, and the next one, at y 5000000, straight above it, at 90.
    EXPECT_EQ(board->GetBoardOutline()->GetState_Segments(1),
              (TPolySegment{ePolySegmentArc, 9000000, 0, 9000000, 2500000, 2500000, 270, 90}));
    // The track comes before the net in the file and refers to it by name, so the name must
    // resolve to the very object listed later. The count of one below shows that no second GND was
    // made for the track.
    EXPECT_EQ(ObjectsOf<IPCB_Track>(board).at(0)->GetState_Net(), ObjectsOf<IPCB_Net>(board).at(0));
    EXPECT_EQ(CountOf<IPCB_Net>(board), 1);
    // The pad has an entry of its own for layer 32 alone. Middle layer 1 therefore falls back to
    // the general width of 30, while the bottom layer answers with 12.
    EXPECT_EQ(pad->GetState_XSizeOnLayer(eV6_MidLayer1), 30);
    EXPECT_EQ(pad->GetState_XSizeOnLayer(eV6_BottomLayer), 12);
    EXPECT_EQ(pad->PlaneConnectionStyleForLayer(eV6_InternalPlane1), ePlaneReliefConnect);
    // The outline is a single vertex at (5, 0) with its centre at (0, 0). An arc that ends where
    // it begins is a full circle of radius 5, hence the square from -5 to 5.
    EXPECT_EQ(ObjectsOf<IPCB_Polygon>(board).at(0)->BoundingRectangle(), (TCoordRect{-5, -5, 5, 5}));
    EXPECT_EQ(ObjectsOf<IPCB_ConfinementConstraint>(board).at(0)->GetState_Kind(), eConfineOut);
    EXPECT_EQ(ObjectsOf<PcbBody>(board).at(0)->StoredModel()->Data().file, (Bytes{'I', 'S', 'O', '-'}));
    EXPECT_EQ(CountOf<IPCB_Via>(ParseBoard(server, kLibrary)), 1);

    const auto component = ObjectsOf<IPCB_Component>(board).at(0);
    EXPECT_EQ(component->GetState_Height(), 12);
    // The bar and the backslashes in these values are plain characters of the text and must come
    // through unchanged, not be taken as separators.
    EXPECT_EQ(component->GetState_SourceLibReference(), "RES|Small");
    EXPECT_EQ(component->GetState_SourceUniqueId(), "\\S1\\P1");
    EXPECT_EQ(component->GetState_DefaultPCB3DModel(), "lib/r.step|A");
    // A value set through the interface has to reach the data that the writer uses, not just the
    // next call of the getter.
    component->SetState_DefaultPCB3DModel("b.step");
    EXPECT_THAT(BoardToText(*board), HasSubstr(R"("b.step")"));
}

/// An id is given from the object's place, so the same board gives the same ids, but never one that the file has.
TEST_F(StandinBoardFile, IdsAskedForAreTheSameEachTimeAndNeverOnesOfTheFile) {
    // The doubled braces are how fmt writes a single one. The second track already holds the id
    // that place 0 would give, so the first track, which has none, must be given a different one.
    const std::string text = fmt::format(R"({{"kind": "board", "objects": [
        {{"kind": "track", "x2": 10}}, {{"kind": "track", "x2": 20, "id": "{}"}},
        {{"kind": "component", "designator": "R1", "pattern": "0603", "objects": [{{"kind": "pad", "name": "1"}}]}}]}})",
                                         UniqueIdOf(0));
    // Parses the text anew on each call and asks the objects for their ids in board order. Two
    // calls therefore compare two separate boards, and the ids can agree only if they follow from
    // the content and not from a counter or a random source kept between boards.
    const auto idsOf = [&] {
        const auto board = ParseBoard(server, text);
        std::vector<std::string> ids;
        for (const auto& object : ObjectsOf<IPCB_Primitive>(board)) {
            ids.push_back(object->GetState_UniqueId());
        }
        // The reader refuses a file in which two objects share an id, so this parse throws if an
        // id given on asking collides with another one once written.
        ParseBoard(server, BoardToText(*board));  // Opens again: no two objects have one id.
        return ids;
    };
    const std::vector<std::string> ids = idsOf();
    // Two tracks, a component and its pad make four. It is a lower bound because a component can
    // bring further objects, such as its texts, which have ids too.
    ASSERT_GE(ids.size(), 4);
    EXPECT_EQ(std::ranges::count(ids, UniqueIdOf(0)), 1);  // The first track's own choice, which the file holds.
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
    EXPECT_EQ(idsOf(), ids);
}

TEST_F(StandinBoardFile, TheExampleOfTheDocumentOpensAsTheBoardItDescribes) {
    const std::string document = ReadFileText(SourcePath("docs/board-file.md"));
    const std::string fence = "```json\n";
    // Takes the text between the first json fence and the next closing one. The example must
    // therefore stay the first json block of that document, and the sizes checked below have to
    // change together with it.
    const size_t start = document.find(fence) + fence.size();
    const auto board = ParseBoard(server, document.substr(start, document.find("```", start) - start));

    EXPECT_EQ(board->GetBoardOutline()->BoundingRectangle(), (TCoordRect{0, 0, Mils(1150), Mils(500)}));
    EXPECT_EQ(ObjectsOf<PcbRegion>(board).at(0)->Data().holes.size(), 1);
    EXPECT_EQ(ObjectsOf<IPCB_Pad>(board).at(0)->GetState_HoleSize(), Mils(30));
}

TEST_F(StandinBoardFile, AMistakeIsNamedWithItsPlace) {
    // These two build a bad file from just the keys at fault. The first puts them at the top level
    // of a board, the second in a lone object, which is why so many of the expected places begin
    // with objects[0].
    const auto with = [](const std::string& keys) { return R"({"kind": "board", )" + keys + "}"; };
    const auto object = [&](const std::string& keys) { return with(R"("objects": [{)" + keys + "}]"); };
    std::string opening;
    std::string closing;
    // Opens 5000 dimensions, one inside the other, and then closes them again, so the text is
    // well-formed JSON and the depth alone is wrong. The reader has to stop at a limit of its own,
    // as unbounded recursion could exhaust the stack.
    for (int i = 0; i < 5000; ++i) {
        opening += R"("kind": "dimension", "objects": [{)";
        closing += "}]";
    }
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "line 1, column 1"},
        {"{\"kind\": \"board\",\n \"objects\": [", "line 2, column 14"},
        {with(R"("snap_grid": 1e-999)"), "line 1"},
        {object(R"("kind": "arc", "start": -1e308, "end": 1e308)"), "objects[0].start: the number is out of range"},
        {with(R"("snap_grid": 1e99999999999)"), "line 1"},
        {with(R"("origin": )" + std::string(1000000, '[')), "line 1"},
        {with(R"("layers": {"1": {}, "01": {}})"), "layers: layer 1 is there twice"},
        {with(R"("objects": [{"kind": "via", "id": "A"}, {"kind": "pad", "id": "A"}])"),
         "objects[1]: another object has the id \"A\""},
        {object(R"("kind": "body", "model": {"file": "a==="})"), "objects[0].model.file: expected Base64"},
        {"[]", "top level: expected an object"},
        {"{}", "top level: expected \"kind\""},
        {with(R"("origin": [1])"), "origin: expected two numbers"},
        {with(R"("origin": [1, 2], "origin": [3, 4])"), "repeated key \"origin\""},
        {with(R"("layers": {"top": {}})"), "layers: \"top\" is not a layer number"},
        {with(R"("stack": {"conductors": [1, 1]})"), "stack: layer 1"},
        {with(R"("outline": [{"x": -2000000000, "centre": [2000000000, 0]}])"), "outline[0]: it reaches beyond"},
        {object(""), "objects[0]: the key \"kind\" is missing"},
        {object(R"("kind": "wire")"), "objects[0].kind: \"wire\" is not one of track, arc"},
        {object(R"("kind": "track", "widht": 1)"), "objects[0]: unknown key \"widht\""},
        {object(R"("kind": "track", "x1": 0.5)"), "objects[0].x1: expected a whole number"},
        {object(R"("kind": "track", "x1": 3000000000)"), "objects[0].x1: the number is out of range"},
        {object(R"("kind": "track", "layer": 83)"), "objects[0].layer: there is no layer 83"},
        {object(R"("kind": "body", "model": {"file": "a*cd"})"), "objects[0].model.file: expected Base64"},
        {object(R"("kind": "component", "objects": [{"kind": "region", "contour": [[0, "1"]]}])"),
         "objects[0].objects[0].contour[0][1]: expected a whole number"},
        {object(opening + closing), "nested too deeply"},
        {object("\"kind\": \"text\",\n \"text\": \"R\xE9v B\""), "line 2, column"},
        {object("\"kind\": \"text\", \"text\": \"\xC0\xAF\""), "line 1, column"},
        {object("\"kind\": \"text\", \"text\": \"\xED\xA0\x80\""), "line 1, column"},
        {object("\"kind\": \"text\", \"text\": \"\\udc00\""), "objects[0].text: the text is not valid UTF-8"},
        {with("\"\xFF\": 1"), "line 1, column"},
        {object(R"("kind": "track", "width": -1)"), "objects[0].width: a size cannot be negative"},
        {object(R"("kind": "arc", "radius": -300000)"), "objects[0].radius: a size cannot be negative"},
        {object(R"("kind": "arc", "width": -1)"), "objects[0].width: a size"},
        {object(R"("kind": "pad", "height": -1)"), "objects[0].height: a size"},
        {object(R"("kind": "pad", "hole": -1)"), "objects[0].hole: a size"},
        {object(R"("kind": "pad", "on_layers": {"32": {"width": -5}})"), "objects[0].on_layers.32.width: a size"},
        {object(R"("kind": "via", "size": -1)"), "objects[0].size: a size"},
        {object(R"("kind": "via", "hole": -1)"), "objects[0].hole: a size"},
        {object(R"("kind": "text", "size": -600)"), "objects[0].size: a size"},
        {object(R"("kind": "component", "objects": [{"kind": "text", "width": -1}])"), "objects[0].objects[0].width"},
    };
    for (const auto& [text, message] : cases) {
        const auto parse = [&, &file = text] { ParseBoard(server, file, "bad.json"); };
        // The name handed to the parser must appear beside the place. The text is cut to 80
        // characters for the failure output because one case holds a million brackets.
        EXPECT_THAT(parse, testing::ThrowsMessage<FileError>(testing::AllOf(HasSubstr("bad.json"), HasSubstr(message))))
            << text.substr(0, 80);
    }
}

TEST_F(StandinBoardFile, AFileThatIsCutShortIsRefused) {
    // Starts at the empty text and ends one character short of the whole, so the last text lacks
    // nothing but the final brace.
    for (std::size_t length = 0; length < kLibrary.size(); ++length) {
        EXPECT_THROW(ParseBoard(server, kLibrary.substr(0, length)), FileError) << length;
    }
}

TEST_F(StandinBoardFile, ASaveThatFailsHalfWayLeavesTheOldFile) {
    const auto board = server.NewBoard();
    // Written out, 20000 points of two nine-digit numbers come to more than 400,000 characters.
    // That is far more than a usual stream buffer, so a save writing straight over the old file
    // would have damaged it before it failed.
    const Ring many(20000, {123456789, -123456789});
    AddRegion(board, eV6_TopLayer, many);
    SaveBoard(*board, folder / "board.json");

    // JSON has no form for a number that is not a number. The fill is added after the large
    // region, so the save fails with much of the text already produced.
    AddFill(board, eV6_TopLayer, {}, std::numeric_limits<double>::quiet_NaN());
    EXPECT_THROW(SaveBoard(*board, folder / "board.json"), FileError);
    EXPECT_EQ(ObjectsOf<PcbRegion>(LoadBoard(server, folder / "board.json")).at(0)->Data().contour, many);
    // The folder holds one entry, the old file, so the failed save has left no partial file beside
    // it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(StandinBoardFile, WhatTheReaderWouldRefuseIsNotWritten) {
    // Lambdas that capture nothing convert to the plain function pointers of this table. Both add
    // something the reader would turn down, a width below zero and a byte 0xE9 without the bytes
    // that must follow it in UTF-8.
    const std::pair<void (*)(const std::shared_ptr<standin::PcbBoard>&), const char*> cases[] = {
        {[](const std::shared_ptr<standin::PcbBoard>& board) {
             AddTrack(board, eV6_TopLayer, {0, 0}, {10, 0}, -1);
         },
         "negative width"},
        {[](const std::shared_ptr<standin::PcbBoard>& board) {
             AddText(board, eV6_TopOverlay, {0, 0}, "R\xE9v B");
         },
         "not valid UTF-8"},
    };
    for (const auto& [add, mention] : cases) {
        const auto board = server.NewBoard();
        // The sound board is saved first so that there are bytes to compare with after the refused
        // save.
        SaveBoard(*board, folder / "board.json");
        const std::string saved = ReadFileText(folder / "board.json");
        add(board);
        EXPECT_THAT([&] { SaveBoard(*board, folder / "board.json"); },
                    testing::ThrowsMessage<FileError>(HasSubstr(mention)));
        EXPECT_EQ(ReadFileText(folder / "board.json"), saved);
    }
}

TEST_F(StandinBoardFile, TheViewDrawsInMilsFromTheBottomSideUp) {
    const auto board = server.NewBoard();
    // With its name switched off, the component draws no label, which is what leaves the top
    // overlay empty and its group out of the picture further down.
    AddComponent(board, "R1")->SetState_NameOn(false);
    // The arc runs from 270 through 0 to 90 degrees at 10 mil, so its path goes from (0, -10) by
    // way of (10, 0) to (0, 10), drawn as two quarter arcs.
    AddArc(board, eV6_TopLayer, {0, 0}, Mils(10), 270, 90, Mils(2));
    // The hole is reduced to a single point to keep the expected text short. It becomes a second
    // part of the same path, M1 1.5Z, after the contour.
    AddRegion(board, eV6_BottomLayer, {{0, 0}, {Mils(9), 0}, {0, Mils(9)}}, {{{Mils(1), Mils(1.5)}}});
    AddVia(board, {Mils(1), Mils(2)}, Mils(8), Mils(4));
    const std::string svg = BoardToSvg(*board);

    EXPECT_THAT(svg, HasSubstr(R"(stroke-width="2" d="M0 -10A10 10 0 0 1 10 0A10 10 0 0 1 0 10")"));
    EXPECT_THAT(svg, HasSubstr(R"(d="M0 0L9 0L0 9ZM1 1.5Z")"));
    EXPECT_THAT(svg, HasSubstr(R"(<g id="layer-1" color="#ff0000")"));
    // SVG paints later elements over earlier ones, so the bottom layer has to come first. The
    // closing quote in the second search keeps it from matching layer-10 and the like.
    EXPECT_LT(svg.find("layer-32"), svg.find("layer-1\""));
    // Size 8 and hole 4 give radii of 4 and 2. The larger circle must be drawn first, or it would
    // cover the hole.
    EXPECT_LT(svg.find(R"(cy="2" r="4")"), svg.find(R"(cy="2" r="2")"));
    EXPECT_THAT(svg, Not(HasSubstr("layer-33")));
    // The full board has contours with one point or none, and the new board has nothing to
    // measure. Both could lead to a division by zero or an extent that was never set, which would
    // be printed as nan or inf.
    for (const auto& other : {ParseBoard(server, kFullBoard), server.NewBoard()}) {
        EXPECT_THAT(BoardToSvg(*other), Not(testing::ContainsRegex("nan|inf")));
    }
}

/// The ruler labels with their places in mils, y down as the picture has it: they are written in pixels of a group
/// scaled to mils.
std::map<std::string, std::pair<double, double>> RulerLabelsInMils(const std::string& svg) {
    std::smatch scale;
    // The raw strings carry a delimiter of their own because the patterns contain a bracket
    // followed by a quote, which would end a plain one. The check is an EXPECT since an ASSERT
    // cannot be used in a function that returns a value.
    EXPECT_TRUE(std::regex_search(svg, scale, std::regex(R"lbl(<g transform="scale\(([0-9.e-]+)\)" id="rulers")lbl")));
    // Cuts off what comes before the rulers, so texts drawn for the board itself are not taken for
    // labels.
    const std::string rulers = svg.substr(static_cast<std::size_t>(scale.position()));
    const double mils = std::stod(scale[1]);
    std::map<std::string, std::pair<double, double>> labels;
    const std::regex label(R"lbl(<text x="([-0-9.]+)" y="([-0-9.]+)" text-anchor="(\w+)">([^<]+)</text>)lbl");
    for (auto it = std::sregex_iterator(rulers.begin(), rulers.end(), label); it != std::sregex_iterator(); ++it) {
        // The anchor is part of the key because both rulers have a 0: middle 0 is on the
        // horizontal one and end 0 on the vertical one. Multiplying by the scale turns pixels into
        // mils, so an x of 500 under a scale of 2 lies at 1000 mil.
        labels[(*it)[3].str() + " " + (*it)[4].str()] = {std::stod((*it)[1]) * mils, std::stod((*it)[2]) * mils};
    }
    return labels;
}

TEST_F(StandinBoardFile, TheViewHasAGridWithRulersInMilsFromTheOrigin) {
    const auto board = server.NewBoard();
    board->Edit().origin = {Mils(1000), Mils(500)};
    AddTrack(board, eV6_TopLayer, {Mils(1000), Mils(500)}, {Mils(3000), Mils(1500)}, Mils(10));
    const std::string svg = BoardToSvg(*board);

    // Lines stand every 200 mil from the origin at x 1000. The grid starts with 1200 because the
    // line through the origin is a path of its own, checked next.
    EXPECT_THAT(svg, ContainsRegex(R"(<path id="grid" [^>]* d="M1200 [-0-9.]+V[-0-9.]+M1400 )"));
    EXPECT_THAT(svg, ContainsRegex(R"(<path id="origin" [^>]* d="M1000 [-0-9.]+V[-0-9.]+M[-0-9.]+ 500H)"));
    const auto labels = RulerLabelsInMils(svg);
    EXPECT_NEAR(labels.at("middle 0").first, 1000, 0.5);
    EXPECT_NEAR(labels.at("middle 2000").first, 3000, 0.5);
    EXPECT_NEAR(labels.at("end 1000").second, -1500, 10) << "beside its line, y down";
    // The label 2200 would stand at x 3200, past the track's end at 3000, so the rulers must stop
    // before it.
    EXPECT_FALSE(labels.contains("middle 2200"));
    // Coming earlier in the picture puts the grid beneath the copper.
    EXPECT_LT(svg.find("id=\"grid\""), svg.find("id=\"layer-1\""));

    // An empty board is drawn from its origin up and to the right, with labels in pixels that a viewer renders.
    const std::string empty = BoardToSvg(*server.NewBoard());
    const auto emptyLabels = RulerLabelsInMils(empty);
    for (const char* label : {"middle 0", "middle 10", "end 0", "end 10"}) {
        EXPECT_TRUE(emptyLabels.contains(label)) << label;
    }
    EXPECT_FALSE(emptyLabels.contains("end -10"));
    EXPECT_THAT(empty, HasSubstr(R"(id="rulers" fill="#b4b4b4" font-family="sans-serif" font-size="12")"));
}

}  // namespace
}  // namespace quorvel::standin
