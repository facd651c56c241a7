/*
 * Turns one element into one line of text, in a layout for each kind of report. The public
 * functions choose the fields and their order, while NumberWriter formats each group of numbers
 * with one pattern and separator. GetInfo builds on InfoByElement, which in turn takes the part
 * that depends on the kind from KindDetails. Elements are only read; where a value has to be
 * derived, that happens on a copy.
 */
#include "geometry/report/element_reports.h"

#include <fmt/core.h>

#include <initializer_list>
#include <string_view>

#include "base/text/fields.h"
#include "base/text/string_list.h"
#include "geometry/element/element_arc_data.h"
#include "geometry/element/element_csv.h"
#include "geometry/element/element_measures.h"

namespace quorvel {
namespace {

constexpr std::string_view kTwoDecimals = "0.00";
constexpr std::string_view kThreeDecimals = "0.000";
constexpr std::string_view kFourDecimals = "0.0000";
constexpr std::string_view kNineDecimals = "0.000000000";
// Selects FloatToStr in place of a fixed number of decimals.
constexpr std::string_view kGeneral;

/// Writes numbers by one pattern, with one separator between them.
struct NumberWriter {
    std::string operator()(std::initializer_list<double> values) const {
        TStringList texts;
        for (const double value : values) {
            texts.Add(pattern == kGeneral ? FloatToStr(value, format) : FormatFloat(pattern, value, format));
        }
        return Join(texts, separator);
    }

    // Both views refer to text that they do not own, so a writer must not outlive it. The writers
    // here use constants and literals.
    std::string_view pattern;
    std::string_view separator;
    TFormatSettings format;
};

/// Nothing for an empty text.
std::string IfAny(std::string_view lead, std::string_view text) {
    // The lead goes with the text, so an absent optional field leaves no stray separator behind.
    return text.empty() ? std::string() : fmt::format("{}{}", lead, text);
}

// Empty for a kind that is no arc: GetInfo then drops the field, while FormattedOutput keeps it as
// an empty one.
std::string_view DirectionName(const TOutlineObject& element) {
    if (element.Element != etArc) {
        return {};
    }
    return element.IsCW ? "Cw" : "Counter_Cw";
}

std::string_view PlatingName(const TOutlineObject& element) {
    return element.Plated ? "Plated" : "Non-Plated";
}

// Without a default case, compilers can warn when a new hole type is not handled; until then it
// gives an empty name, like htIdfNONE.
std::string_view HoleTypeName(TIdfHoleType type) {
    switch (type) {
    case htIdfNONE: break;
    case htIdfPin: return "Pin";
    case htIdfVia: return "Via";
    case htIdfMounting: return "Mtg";
    case htIdfTooling: return "Tooling";
    case htIdfOther: return "Other";
    }
    return {};
}

// `arc` is taken by value because its end points are overwritten. The chord follows from the
// angles, so a length in the report that does not fit the printed end points shows that angles and
// ends disagree.
double ChordFromAngles(TOutlineObject arc) {
    CalculateArcEndPointsUsingAngles(arc);
    return ChordLength(arc);
}

std::string KindDetails(const TOutlineObject& e, TFormatSettings format) {
    const NumberWriter lengths{kNineDecimals, " , ", format};
    const NumberWriter angles{kTwoDecimals, " , ", format};
    std::string ends = fmt::format("{} ; {}", lengths({e.X1, e.Y1}), lengths({e.X2, e.Y2}));
    // The leading separator lets this text follow `ends` directly. Kinds that show only the circle
    // therefore begin with it.
    std::string circle = fmt::format(" | {} | {}", lengths({e.xc, e.yc}), lengths({e.Rad}));

    switch (e.Element) {
    case etLine:
        return fmt::format("{} | {} | {} |  l={}", ends, e.LayerName.str(), e.NetName.str(), lengths({ChordLength(e)}));
    case etArc:
        return fmt::format("{}{} | {} |  l={} | {}", ends, circle, angles({e.StartAngle, e.EndAngle}),
                           lengths({ChordFromAngles(e)}), e.IdxId.str());
    case etCircle:
    case etCircularPad:
    case etHole: return circle;
    case etRectangle:
    case etSquare:
    case etRectangularPad:
    case etOctagonalPad:
    case etCylinder:
    case etSphere: return ends;
    case etOval:
    case etSlot: return ends + circle;
    case etText:
        return fmt::format("{} | {} | {} | {} | {} | {}{}{}", lengths({e.xc, e.yc}), angles({e.StartAngle}),
                           e.Comment.str(), e.FontName.str(), lengths({e.TextHeight}), lengths({e.TextWidthFactor}),
                           e.TextIsBold ? " | Bold" : "", e.TextIsItalic ? " | Italic" : "");
    // These kinds have no details of their own, so InfoByElement shows just their layer, width and
    // index text.
    case etRoundedRectangle:
    case etChampheredRectangle: break;
    }
    return {};
}

}  // namespace

// Prints the same nine numbers whatever the kind, so fields that a kind does not use appear as
// well. Comment and IdxId are added only when set, so the fields after NetName have no fixed
// position.
std::string ShowAll(const TOutlineObject& element, TFormatSettings format) {
    const NumberWriter numbers{kThreeDecimals, " ", format};
    std::string text = fmt::format("{} {} | {} | {} | {} | {}{}{}", GetElementName(element),
                                   numbers({element.X1, element.Y1, element.X2, element.Y2, element.xc, element.yc}),
                                   numbers({element.Rad, element.StartAngle, element.EndAngle}),
                                   element.KeepoutType.str(), element.LayerName.str(), element.NetName.str(),
                                   IfAny(" ", element.Comment), IfAny(" ", element.IdxId));
    if (element.Element == etText) {
        text += fmt::format(" | {} : {}, {}", element.FontName.str(), numbers({element.TextWidthFactor}),
                            numbers({element.TextHeightFactor}));
    }
    return text;
}

std::string InfoByElement(const TOutlineObject& element, TFormatSettings format) {
    return fmt::format("{} | {} ; w={}{}", KindDetails(element, format), element.LayerName.str(),
                       FormatFloat(kNineDecimals, element.WidthOrHeight, format), IfAny(" | ", element.IdxId));
}

// Starts with " : " because the list report puts the element's index directly before it, as in "0
// : ". Plating is given for every kind here, not for holes only.
std::string GetInfo(const TOutlineObject& element, TFormatSettings format) {
    return fmt::format(" : {} | {} > {} ; {}{}{} | {} | {} | {} | {}", element.LoopLabel, GetElementName(element),
                       InfoByElement(element, format), PlatingName(element), IfAny(" | ", element.PadDes),
                       IfAny(" | ", DirectionName(element)), element.Comment.str(), element.ComponentDes.str(),
                       element.NetName.str(), element.IdxId.str());
}

std::string FormattedOutput(const TOutlineObject& element, TFormatSettings format) {
    const NumberWriter numbers{kFourDecimals, "|", format};
    // The twelve numbers are joined by the same "|" as the other fields, so each is a field of its
    // own. Empty texts keep their separators, which gives every element 18 fields in a fixed
    // order. Plating is a 19th for holes only and has to stay last, or it would shift the others.
    return fmt::format(
        " : {}|{}|{}|{}|{}|{}|{}{}", element.LoopLabel, GetElementName(element),
        numbers({element.X1, element.Y1, element.X2, element.Y2, element.xc, element.yc, element.Rad,
                 element.StartAngle, element.EndAngle, element.WidthOrHeight, element.HoleSize, element.TextHeight}),
        element.Comment.str(), element.KeepoutType.str(), HoleTypeName(element.IdfHoleType), DirectionName(element),
        IfAny("|", element.Element == etHole ? PlatingName(element) : ""));
}

std::string GetTestDataLine(const TOutlineObject& element, bool simple, int listIndex, TFormatSettings format) {
    const NumberWriter numbers{kGeneral, ", ", format};
    // An index of 2 gives "List_2", the name on which the statement then calls its Add method.
    const std::string list = listIndex == kNotFound ? "tmpList" : fmt::format("List_{}", listIndex);
    const std::string ends = numbers({element.X1, element.Y1, element.X2, element.Y2});
    const std::string circle = numbers({element.xc, element.yc, element.Rad});
    // Tested before the other kinds, so `simple` reduces an arc to the straight line between its
    // end points and writes a circle from its X1 to Y2 values.
    if (simple || element.Element == etLine) {
        return fmt::format("{}.AddLine({});", list, ends);
    }
    if (element.Element == etArc) {
        // The order is ends, centre, radius, angles and direction, and has to match the parameters
        // of AddArcExt in the script that runs it.
        return fmt::format("{}.AddArcExt({}, {}, {}, {});", list, ends, circle,
                           numbers({element.StartAngle, element.EndAngle}), TrueFalseStr(element.IsCW));
    }
    return IsCircleTest(element) ? fmt::format("{}.AddCircle({});", list, circle) : std::string();
}

}  // namespace quorvel
