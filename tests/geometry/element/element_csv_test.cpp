/*
 * Checks that an element written as one line of comma-separated items reads back the same, and
 * that a malformed line is refused. The layout is fixed by position, so the tests either compare
 * whole lines or swap one item of a good line by its index.
 */
#include "geometry/element/element_csv.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "base/text/string_list.h"
#include "tests/support/outlines.h"

namespace quorvel {
namespace {

// The corners follow from centre (1, 2) and radius 5: 1 - 5 = -4, 2 - 5 = -3, 1 + 5 = 6 and 2 + 5
// = 7. An empty comment and font name are written as a pair of quotes.
constexpr char kCircleLine[] =
    R"(Circle,-4,-3,6,7,1,2,5,0,360,0,False,False,False,False,,"","",,,htNONE,False,0,0,0,False,False,False,1,1,,)";

// The index counts from zero. Splitting at each comma works because no quoted item of this line
// holds one.
std::string CircleLineWith(int index, std::string item) {
    TStringList items = Split(kCircleLine, ',');
    items[index] = std::move(item);
    return Join(items, ",");
}

TEST(ElementCsv, TheLayoutOfTheLine) {
    EXPECT_EQ(DumpToCsvLine({etCircle, {}, {}, {1, 2}, 5}), kCircleLine);

    // Most numbers equal their own index, so a value read from the wrong column shows up.
    const std::string line =
        "Arc,1,2,3,4,5,6,7,8,9,10,True,False,True,False,k,c,f,l,n,htNONE,True,22,23,24,False,True,False,28,29,p,d";
    TOutlineObject e;
    ElementFromCsvLine(e, line);
    EXPECT_EQ(std::tie(e.IsCW, e.IsVia, e.Plated, e.TextIsBold), std::tuple(true, true, true, true));
    EXPECT_EQ(std::tie(e.LoopLabel, e.WidthOrHeight, e.HoleSize, e.TextHeight, e.TextWidthFactor, e.TextHeightFactor),
              std::tuple(10, 22.0, 23.0, 24.0, 28.0, 29.0));
    EXPECT_EQ(std::tie(e.KeepoutType, e.Comment, e.FontName, e.LayerName, e.NetName, e.PadDes, e.ComponentDes),
              std::tuple("k", "c", "f", "l", "n", "p", "d"));
    EXPECT_EQ(DumpToCsvLine(e), line);
}

TEST(ElementCsv, BlanksCommasAndQuotesReadBack) {
    TOutlineObject pad(etRoundedRectangle, {1.5, -2e-7}, {3e20, 4});
    pad.Comment = "\"5\" wide, \"";
    pad.LayerName = "Top Overlay";
    pad.NetName = "A,B";
    pad.ComponentDes = " ";
    pad.Colour = 255;
    // With a decimal comma, 1.5 itself contains the separator and must still read back as one
    // item.
    for (const TFormatSettings format : {TFormatSettings{'.'}, TFormatSettings{','}}) {
        TOutlineObject read(etLine, {}, {});
        // The line has no item for the colour, so it is copied for the final comparison.
        read.Colour = pad.Colour;
        ElementFromCsvLine(read, DumpToCsvLine(pad, format), format);
        EXPECT_EQ(read.IdfHoleType, htIdfNONE);
        read.IdfHoleType = pad.IdfHoleType;
        EXPECT_EQ(read, pad);
    }
}

TEST(ElementCsv, PlatingReadsInEveryAcceptedForm) {
    const std::pair<const char*, bool> cases[] = {{"", true}, {"0", false}, {"-1", true}, {"fALSE", false}};
    TOutlineObject element;
    // One element serves all cases and the expected values alternate, so each reading must
    // overwrite the last.
    for (const auto& [item, plated] : cases) {
        ElementFromCsvLine(element, CircleLineWith(21, item));
        EXPECT_EQ(element.Plated, plated) << item;
    }
}

// A bad item near the end, at index 29, must leave even the earlier fields untouched, so nothing
// may be stored until the whole line has been read.
TEST(ElementCsv, ABadLineLeavesTheElement) {
    for (const std::string& line :
         {std::string("Arc,1,2"), CircleLineWith(10, "1.5"), CircleLineWith(11, ""), CircleLineWith(29, "x")}) {
        TOutlineObject element;
        EXPECT_THROW(ElementFromCsvLine(element, line), std::invalid_argument) << line;
        EXPECT_EQ(element, TOutlineObject());
    }
}

TEST(ElementCsv, KindNames) {
    EXPECT_EQ(StringToElement("champhered RECTANGLE"), etChampheredRectangle);
    // A name that matches no kind reads as etLine and raises no error.
    EXPECT_EQ(StringToElement("Circular_Pad"), etLine);
    EXPECT_EQ(GetElementName({static_cast<TElementType>(16), {}, {}}), "Unknown");
}

}  // namespace
}  // namespace quorvel
