/*
 * Checks where the export colours come from and how they are reported. The settings store is read
 * into the fixture's shared colours first, and an active 3D view may then replace some of them, so
 * the order of the two calls matters. Problems with a stored value or a missing 3D view end up as
 * status lines. The last two tests cover the default colour names and the ColourList setting,
 * which have lookups of their own.
 */
#include "board3d/report/colours.h"

#include "tests/board3d/board3d_fixture.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fixture that gives the board a 3D view on demand and collects the colour report.
class Colours : public Board3DTest {
protected:
    // Sets the 3D flag along with the configuration, since a board that is not viewed in 3D gives
    // no colours.
    void ViewIn3D(std::string config) {
        board->Edit().viewIs3D = true;
        board->Edit().view3D = std::move(config);
    }

    // Starts from an empty list at each call, so a test can compare the whole report line by line.
    TStringList Report() const {
        TStringList lines;
        ReportPcbColours(colours, lines);
        return lines;
    }
};

TEST_F(Colours, AnEmptyStoreGivesTheDefaultsAndTheirReport) {
    // A value other than the default, to show that reading an empty store overwrites what was
    // there.
    colours.fPcbColour = 1;
    TStringList status;
    GetPcbOutlineColours(context, colours, status);
    EXPECT_EQ(colours, OutlineColours{});
    EXPECT_THAT(status, IsEmpty());
    // Colours with a name are reported by it, the others as $ and eight hexadecimal digits.
    EXPECT_THAT(Report(), ElementsAre("Colors:", "PCB: clGreen", "Prepreg: clMoneyGreen", "Copper: $0032B5E0",
                                      "Silk Screen: $00EBEBEB", "Solder Mask: $006B3917", "Solder Mask Opacity: 0.8",
                                      "Keep Outs: clRed", "Height Rules: clSkyBlue", "Flex PCB: clTeal",
                                      "FAssembly Layer: clOlive"));
}

/// A settings file edited by hand may hold what --set refuses.
TEST_F(Colours, StoredColoursAreReadAndTextThatIsNoColourGivesTheDefaultWithALine) {
    store.SetStringInRegistry("SilkScreenColour", "not a colour");
    // A bare decimal number does not count as a colour; the accepted forms here are a cl name and
    // $ with hexadecimal digits.
    store.SetStringInRegistry("CopperColour", "255");
    store.SetStringInRegistry("PcbColour", "clYellow");
    store.SetStringInRegistry("KeepoutColour", "$00123456");
    store.SetRealInRegistry("SolderMaskOpacity", 0.25);
    TStringList status;
    GetPcbOutlineColours(context, colours, status);
    EXPECT_EQ(colours.fOverlayColour, OutlineColours{}.fOverlayColour);
    EXPECT_EQ(colours.fCopperColour, OutlineColours{}.fCopperColour);
    // TColor keeps red in the lowest byte and blue in the highest, so yellow, which is red and
    // green, is 0x00FFFF.
    EXPECT_EQ(colours.fPcbColour, 0x00FFFF);
    EXPECT_EQ(colours.fKeepoutColour, 0x123456);
    EXPECT_EQ(colours.fSolderMaskOpacity, 0.25);
    // One line for each rejected value and none for the good ones. Copper comes before silk screen
    // although it was stored after it, so the lines do not follow the order of storing.
    EXPECT_THAT(status, ElementsAre("CopperColour setting is not a colour : 255 | the default $0032B5E0 applies",
                                    "SilkScreenColour setting is not a colour : not a colour | the default $00EBEBEB "
                                    "applies"));
}

TEST_F(Colours, TheThreeDViewGivesFiveColoursAndTheOpacity) {
    // Four colour keys fill five colours, because the board core's colour serves both the PCB and
    // the prepreg.
    ViewIn3D(
        "RECORD=BOARD|CFG3D.BOARDCORECOLOR=1|CFG3D.COPPERCOLOR=2|CFG3D.TOPSILKSCREENCOLOR=3|"
        "CFG3D.TOPSOLDERMASKCOLOR=4|CFG3D.TOPSOLDERMASKCOLOROPACITY=0.5");
    TStringList status;
    GetColoursFromViewConfig(context, colours, status);
    EXPECT_THAT(status, IsEmpty());
    // The view has no keep-out colour, so that one stays at its default.
    EXPECT_EQ((std::vector{colours.fPcbColour, colours.fPrePregColour, colours.fCopperColour, colours.fOverlayColour,
                           colours.fSolderMaskColour, colours.fKeepoutColour}),
              (std::vector{1, 1, 2, 3, 4, OutlineColours{}.fKeepoutColour}));
    EXPECT_EQ(colours.fSolderMaskOpacity, 0.5);
    TStringList list;
    // Reads the view from the board again, not from the colours filled above, and lists only what
    // the view provides.
    GetColourList(board, list);
    EXPECT_THAT(list, ElementsAre("PCB=1", "PREPREG=1", "CONDUCTOR=2", "SILKSCREEN=3", "SOLDERMASK=4",
                                  "SOLDERMASKOPACITY=0.5"));
}

TEST_F(Colours, WhatTheViewLacksKeepsTheSettingsValue) {
    // The opacity is not a number and counts as absent, like the keys that are not there at all.
    ViewIn3D("RECORD=BOARD|CFG3D.COPPERCOLOR=2|CFG3D.TOPSOLDERMASKCOLOROPACITY=bad");
    TStringList status;
    GetColoursFromViewConfig(context, colours, status);
    OutlineColours expected;
    expected.fCopperColour = 2;
    EXPECT_EQ(colours, expected);
}

TEST_F(Colours, ATwoDViewLeavesTheSettingsColoursWithAStatusLine) {
    store.SetStringInRegistry("CopperColour", "clBlue");
    TStringList status;
    // The same status list goes through both calls, so the single line expected below also shows
    // that reading the store added none.
    GetPcbOutlineColours(context, colours, status);
    GetColoursFromViewConfig(context, colours, status);
    EXPECT_THAT(status, ElementsAre("No 3D View Configuation active - using Color assigned in Preferences"));
    // Blue sits in the highest byte. The stored colour survives because the view call changes
    // nothing for a 2D board.
    EXPECT_EQ(colours.fCopperColour, 0xFF0000);
    TStringList list;
    GetColourList(board, list);
    EXPECT_THAT(list, IsEmpty());
}

TEST(DefaultColours, IgnoreCaseAndFallBackToRed) {
    // Short identifiers and full setting names share one lookup. "FlexPcbColour" ends in
    // "PcbColour" yet has another default, so names have to match as a whole.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"r", "clLime"},
        {"R", "clLime"},
        {"copperCOLOUR", "clSilver"},
        {"PcbColour", "clGreen"},
        {"FlexPcbColour", "clBlue"},
        {"C", "clAqua"},
        {"u", "clBlack"},
        {"X", "clRed"},
        {"", "clRed"},
    };
    for (const auto& [id, colour] : cases) {
        EXPECT_EQ(GetDefaultColourString(id), colour) << id;
    }
}

TEST_F(Colours, TheColourListGivesAnIdentifiersColourOrItsDefault) {
    struct Case {
        std::string list;
        std::string id;
        TColor colour;
    };
    // Entries are parted by blanks or commas and matched without regard to case. A missing
    // identifier or one without a value gets its default, as C does with clAqua, 0xFFFF00. Quotes
    // hold "X Y=clYellow" together as one entry named "X Y", so asking for Y finds nothing and
    // gives the red default.
    const std::vector<Case> cases = {
        {"", "R", 0x00FF00},
        {"R=clYellow", "R", 0x00FFFF},
        {"R=clYellow", "C", 0xFFFF00},
        {"c=clBlack r=clYellow", "R", 0x00FFFF},
        {"C=clBlack,R=clWhite", "c", 0x000000},
        {"\"R=clYellow\" C=", "C", 0xFFFF00},
        {"R=$00102030", "r", 0x102030},
        {"\"X Y=clYellow\" R=clBlue", "Y", 0x0000FF},
        {"\"X Y=clYellow\" R=clBlue", "r", 0xFF0000},
    };
    for (const Case& entry : cases) {
        store.SetStringInRegistry("ColourList", entry.list);
        EXPECT_EQ(GetColourFromReg(store, entry.id), entry.colour) << entry.list << " / " << entry.id;
    }
    // A bad colour throws here, while the separate colour settings fall back to the default with a
    // status line.
    store.SetStringInRegistry("ColourList", "R=notacolour");
    EXPECT_THROW(GetColourFromReg(store, "R"), std::invalid_argument);
}

}  // namespace
}  // namespace quorvel::test
