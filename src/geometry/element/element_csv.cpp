/*
 * Writes an element as a comma-separated line and reads it back. One template, VisitItems, walks
 * the members in line order and hands each to a visitor: ItemWriter turns it into text, ItemReader
 * fills it from the next item. Columns have no names, so the position in that walk is what ties an
 * item to its member, and both directions change together when the walk changes. Numbers go
 * through the caller's format settings, which have to be the same for writing and reading.
 */
#include "geometry/element/element_csv.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "base/text/fields.h"
#include "base/text/string_list.h"
#include "base/text/text.h"

namespace quorvel {
namespace {

/// In the order of TElementType.
constexpr auto kElementNames = std::to_array<std::string_view>(
    {"Line", "Arc", "Circle", "Rectangle", "Square", "Oval", "Slot", "Circular Pad", "Rectangular Pad", "Octagonal Pad",
     "Text", "Hole", "Cylinder", "Sphere", "Rounded Rectangle", "Champhered Rectangle"});

// Has to equal the number of members that VisitItems visits, as ItemReader checks the line against
// it once and then reads without further checks.
constexpr int kItemCount = 32;

std::string KindName(TElementType kind) {
    // A negative value turns into a huge unsigned one, so the single size comparison below rejects
    // values on both sides of the table.
    const auto ordinal = static_cast<std::size_t>(kind);
    return std::string(ordinal < kElementNames.size() ? kElementNames[ordinal] : "Unknown");
}

/// The one statement of the line's layout, for writing and for reading.
template <typename Element, typename Items>
void VisitItems(Element& element, Items& items) {
    // The fold over the comma operator runs from left to right, so the order of the arguments is
    // the order of the columns.
    const auto plain = [&](auto&... members) { (items.Item(members), ...); };
    plain(element.Element, element.X1, element.Y1, element.X2, element.Y2, element.xc, element.yc, element.Rad);
    plain(element.StartAngle, element.EndAngle, element.LoopLabel);
    plain(element.IsCW, element.IsMountingHole, element.IsVia, element.IsKeepout, element.KeepoutType);
    items.QuotedWhenEmpty(element.Comment);
    items.QuotedWhenEmpty(element.FontName);
    plain(element.LayerName, element.NetName, element.IdfHoleType);
    // Takes its own call because an empty item reads as true here, while it is an error for the
    // other flags.
    items.TrueWhenEmpty(element.Plated);
    plain(element.WidthOrHeight, element.HoleSize, element.TextHeight);
    plain(element.IsTtFont, element.TextIsBold, element.TextIsItalic);
    plain(element.TextWidthFactor, element.TextHeightFactor, element.PadDes, element.ComponentDes);
}

// Has the same member names as ItemReader, which is what lets VisitItems work with either.
// Overloads of Item pick the text form by the type of the member.
class ItemWriter {
public:
    explicit ItemWriter(TFormatSettings format) : format_(format) {}

    void Item(TElementType kind) { Add(KindName(kind)); }
    // The fixed text holds the column's place, so that the items after it keep their positions.
    void Item(TIdfHoleType /*notCarried*/) { Add("htNONE"); }
    void Item(double value) { Add(FloatToStr(value, format_)); }
    void Item(int value) { Add(std::to_string(value)); }
    void Item(bool value) { Add(TrueFalseStr(value)); }
    void Item(const SharedText& text) { Add(text); }
    // Goes to items_ directly, not through Add, which would quote the finished item a second time.
    void QuotedWhenEmpty(const SharedText& text) { items_.Add(text.empty() ? "\"\"" : QuoteCommaTextItem(text)); }
    void TrueWhenEmpty(bool value) { Item(value); }

    std::string Line() const { return Join(items_, ","); }

private:
    void Add(std::string_view item) { items_.Add(QuoteCommaTextItem(item)); }

    TFormatSettings format_;
    TStringList items_;
};

class ItemReader {
public:
    ItemReader(std::string_view line, TFormatSettings format) : format_(format), items_(FromCommaText(line)) {
        // Surplus items at the end of a line are accepted and ignored.
        if (items_.Count() < kItemCount) {
            throw std::invalid_argument(
                fmt::format("An element line has {} items instead of {}", items_.Count(), kItemCount));
        }
    }

    void Item(TElementType& kind) { kind = StringToElement(Next()); }
    void Item(TIdfHoleType& holeType) {
        // The item is thrown away, but it still has to be stepped over or each later member would
        // receive its neighbour's value.
        Next();
        holeType = htIdfNONE;
    }
    void Item(double& value) { value = StrToFloat(Next(), format_); }
    void Item(int& value) { value = StrToInt(Next()); }
    void Item(bool& value) { value = ToBool(Next()); }
    void Item(SharedText& text) { text = Next(); }
    void QuotedWhenEmpty(SharedText& text) { Item(text); }
    void TrueWhenEmpty(bool& value) {
        const std::string& item = Next();
        // The empty test comes first so that ToBool, which throws on text it cannot read, does not
        // see an empty item.
        value = item.empty() || ToBool(item);
    }

private:
    // Accepts the two words that the writer uses, ignoring case, and otherwise an integer: 0 is
    // false, and 1, 2 or -1 is true.
    static bool ToBool(std::string_view item) {
        for (const bool value : {false, true}) {
            if (SameText(item, TrueFalseStr(value))) {
                return value;
            }
        }
        if (const auto number = TryStrToInt(item)) {
            return *number != 0;
        }
        throw std::invalid_argument(fmt::format("'{}' is not a valid boolean value", item));
    }

    // Has no bounds check of its own; it depends on the count taken in the constructor. The
    // reference points into items_ and lasts no longer than the reader.
    const std::string& Next() { return items_[next_++]; }

    TFormatSettings format_;
    TStringList items_;
    int next_ = 0;
};

}  // namespace

std::string GetElementName(const TOutlineObject& element) {
    return KindName(element.Element);
}

TElementType StringToElement(std::string_view name) {
    const auto found = std::ranges::find_if(kElementNames, [&](auto known) { return SameText(known, name); });
    // The position in the table is the enumeration value, so a name put in the wrong place would
    // change the kinds of lines already written. "Unknown", as KindName writes it, comes back as
    // etLine.
    return found == kElementNames.end() ? etLine : static_cast<TElementType>(found - kElementNames.begin());
}

std::string DumpToCsvLine(const TOutlineObject& element, TFormatSettings format) {
    ItemWriter writer(format);
    VisitItems(element, writer);
    return writer.Line();
}

void ElementFromCsvLine(TOutlineObject& element, std::string_view line, TFormatSettings format) {
    ItemReader reader(line, format);
    // Read into a copy and throw on a bad item, so a damaged line never leaves a half-read element that a loader
    // would take for a good one.
    TOutlineObject read = element;
    // The copy began as the element itself, so members without a column, such as Colour and
    // UniqueId, keep their values.
    VisitItems(read, reader);
    element = std::move(read);
}

}  // namespace quorvel
