/*
 * Reads and edits parameter strings by splitting them into pairs, and passes process calls on to
 * the current client.
 */
#include "host/client/processes.h"

#include <fmt/core.h>

#include <stdexcept>

#include "host/client/session.h"

namespace quorvel {
namespace {

constexpr char kPairSeparator = '|';
// Stands for an empty value when written and is turned back when read, so a value of one blank
// also reads as empty.
constexpr std::string_view kEmptyValue = " ";

}  // namespace

bool IsParameterValue(std::string_view text) {
    return text.find(kPairSeparator) == std::string_view::npos;
}

void SetParameterInString(std::string& parameters, std::string_view name, std::string_view value) {
    // Checked before anything changes, so `parameters` is untouched when this throws.
    if (!IsParameterValue(value)) {
        throw std::invalid_argument(fmt::format("\"{}\" cannot be the value of a process parameter", value));
    }
    TStringList pairs = Split(parameters, kPairSeparator);
    // Setting B to an empty value in "A=1|B=2" gives "A=1|B= ", with the pair in its old place.
    std::string pair = fmt::format("{}={}", name, value.empty() ? kEmptyValue : value);
    if (const int index = IndexOfName(pairs, name); index != kNotFound) {
        pairs[index] = std::move(pair);
    } else {
        pairs.Add(std::move(pair));
    }
    parameters = Join(pairs, {&kPairSeparator, 1});
}

std::string GetParameterFromString(std::string_view parameters, std::string_view name) {
    std::string value = ValueOf(Split(parameters, kPairSeparator), name);
    return value == kEmptyValue ? std::string() : value;
}

void RunProcess(const std::string& process, const std::string& parameters) {
    if (IClient* client = Client()) {
        client->RunProcess(process, parameters);
    }
}

}  // namespace quorvel
