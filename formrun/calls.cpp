/*
 * Turns one command-line word into a checked call, and describes operations in the same notation.
 * ReadCall splits the word at its first colon, finds the operation, compares the number of
 * arguments with its parameters and has ReadArgument convert each text by the parameter's kind.
 * The readers refuse a text with std::invalid_argument; ReadCall adds the operation, the parameter
 * and the text to the reason and throws it on as UsageError. The operation's parameter list thus
 * drives reading, counting and describing alike.
 */
#include "formrun/calls.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/paths.h"
#include "base/text/number_text.h"
#include "base/text/text.h"
#include "board/access/board_layers.h"
#include "standin/host/options.h"

namespace quorvel::formrun {
namespace {

using standin::UsageError;

/// Longer enumerations are described by their first and last names.
constexpr std::size_t kNamesListed = 6;

// KindName indexes this by the value of ArgKind, so the entries must stay in the order of that
// enumeration. An enumeration parameter does not get here, as its own names are listed instead.
constexpr std::string_view kKindNames[] = {"number", "whole number", "true|false", "layer", "", "text", "ending"};

std::string KindName(const Parameter& parameter) {
    if (parameter.kind != ArgKind::kEnum) {
        return std::string(kKindNames[static_cast<int>(parameter.kind)]);
    }
    const auto& names = parameter.names;
    // Six names are joined in full; seven give the first two, the last and the count, as in
    // "a|b|...|g, 7 names".
    if (names.size() > kNamesListed) {
        return fmt::format("{}|{}|...|{}, {} names", names[0], names[1], names.back(), names.size());
    }
    TStringList listed;
    for (const std::string_view name : names) {
        listed.Add(std::string(name));
    }
    return Join(listed, "|");
}

TV7_Layer ReadLayer(std::string_view text, const BoardPtr& board) {
    // A text that parses as a number is taken as a legacy layer number and not looked up as a
    // name, so one outside the range is refused at once.
    if (const std::optional<int> number = TryStrToInt(text)) {
        if (*number <= 0 || *number > static_cast<int>(kLastLegacyLayer)) {
            throw std::invalid_argument(fmt::format("{} is no legacy layer number", *number));
        }
        return static_cast<TV6_Layer>(*number);
    }
    // The board's own names go before those of LayerText: first its legacy layers, then its
    // mechanical ones. Without a board both lookups are skipped and only the loop below can find
    // the layer.
    if (const TV6_Layer legacy = board ? FindLayerByName(board, text) : eV6_NoLayer; legacy != eV6_NoLayer) {
        return legacy;
    }
    if (const TV7_Layer mechanical = board ? FindMechanicalLayerIdByName(board, text) : TV7_Layer();
        mechanical.ID != 0) {
        return mechanical;
    }
    for (int number = 1; number <= static_cast<int>(kLastLegacyLayer); ++number) {
        if (SameText(LayerText(static_cast<TV6_Layer>(number)), text)) {
            return static_cast<TV6_Layer>(number);
        }
    }
    throw std::invalid_argument(fmt::format("the board has no layer \"{}\"", text));
}

bool ReadFlag(std::string_view text) {
    const int index = IndexOfText({"false", "true"}, text);
    if (index == kNotFound) {
        throw std::invalid_argument("give true or false");
    }
    return index == 1;
}

int ReadChoice(const Parameter& parameter, std::string_view text) {
    for (std::size_t index = 0; index < parameter.names.size(); ++index) {
        if (SameText(parameter.names[index], text)) {
            // The position is returned as the enumeration's value, so a parameter's names must
            // follow the values from 0 without gaps.
            return static_cast<int>(index);
        }
    }
    TStringList names;
    for (const std::string_view name : parameter.names) {
        names.Add(std::string(name));
    }
    throw std::invalid_argument("give one of " + Join(names, ", "));
}

/// Comma text in which only commas separate and blanks stay.
TStringList SplitArguments(std::string_view text) {
    // An empty text means no arguments rather than one empty argument, so "NAME:" counts the same
    // as "NAME".
    return text.empty() ? TStringList{} : FromDelimitedText(text, ',', Blanks::kStay);
}

}  // namespace

Arguments::Value ReadArgument(const Parameter& parameter, std::string_view text, const BoardPtr& board) {
    switch (parameter.kind) {
    case ArgKind::kNumber:
        if (const std::optional<double> number = TryStrToFloat(text)) {
            return *number;
        }
        throw std::invalid_argument("give a number");
    case ArgKind::kInteger:
        if (const std::optional<int> number = TryStrToInt(text)) {
            return *number;
        }
        throw std::invalid_argument("give a whole number");
    case ArgKind::kFlag: return ReadFlag(text);
    case ArgKind::kLayer: return ReadLayer(text, board);
    case ArgKind::kEnum: return ReadChoice(parameter, text);
    case ArgKind::kText: return std::string(text);
    case ArgKind::kEnding:
        if (!StaysInFolder(text)) {
            throw std::invalid_argument(
                "it would lead out of the folder: give an ending without \"/\", \"\\\" or \"..\"");
        }
        return std::string(text);
    }
    // The cases above all return or throw. std::logic_error is the base of std::invalid_argument,
    // so the handler in ReadCall lets this one pass and it is not reported as a usage error.
    throw std::logic_error("an argument of no kind");
}

Call ReadCall(std::string_view word, const BoardPtr& board) {
    const std::size_t colon = word.find(':');
    // Without a colon the position is npos and substr yields the whole word. Later colons stay in
    // the arguments.
    const std::string_view name = word.substr(0, colon);
    const FormOperation* operation = FindOperation(name);
    if (!operation) {
        throw UsageError(fmt::format("unknown operation \"{}\"; --list prints the operations", name));
    }
    const TStringList texts = colon == std::string_view::npos ? TStringList{} : SplitArguments(word.substr(colon + 1));
    const std::vector<Parameter>& parameters = operation->parameters;
    // The counts must agree before the loop below, which takes each text by its parameter's index.
    if (static_cast<std::size_t>(texts.Count()) != parameters.size()) {
        throw UsageError(fmt::format("{} takes {} argument(s), not {}: {}", operation->name, parameters.size(),
                                     texts.Count(), DescribeOperation(*operation)));
    }
    std::vector<Arguments::Value> values;
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        try {
            values.push_back(ReadArgument(parameters[index], texts[static_cast<int>(index)], board));
        } catch (const std::invalid_argument& error) {
            throw UsageError(fmt::format("{}: {} \"{}\" is refused: {}", operation->name, parameters[index].name,
                                         texts[static_cast<int>(index)], error.what()));
        }
    }
    // The call keeps only a pointer to the operation, which must therefore outlive it.
    return {operation, Arguments(std::move(values))};
}

std::string DescribeOperation(const FormOperation& operation) {
    TStringList parameters;
    for (const Parameter& parameter : operation.parameters) {
        parameters.Add(fmt::format("{}({})", parameter.name, KindName(parameter)));
    }
    std::string text(operation.name);
    if (parameters.Count() > 0) {
        text += ":" + Join(parameters, ",");
    }
    if (!operation.summary.empty()) {
        text += fmt::format("  {}", operation.summary);
    }
    if (operation.falseMeans == FalseMeans::kAnswer) {
        text += " [False is an answer: the run goes on]";
    }
    if (operation.goesOnPastRecords) {
        text += " [an error about one record is a report: the run goes on with the others]";
    }
    return text;
}

}  // namespace quorvel::formrun
