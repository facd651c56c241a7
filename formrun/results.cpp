/*
 * Turns an operation's result into printable lines by visiting its variant, and tells a False
 * apart from other results.
 */
#include "formrun/results.h"

#include <fmt/core.h>

namespace quorvel::formrun {
namespace {

struct Describe {
    std::string_view name;

    TStringList operator()(std::monostate) const { return {std::string(name)}; }
    TStringList operator()(bool value) const { return {fmt::format("{}: {}", name, value ? "True" : "False")}; }
    TStringList operator()(double value) const { return {fmt::format("{}: {}", name, value)}; }
    TStringList operator()(const std::string& text) const { return {fmt::format("{}: {}", name, text)}; }
    TStringList operator()(const TStringList& lines) const {
        // The heading comes first, so an empty list still gives one line.
        TStringList described = {fmt::format("{}:", name)};
        for (const std::string& line : lines) {
            described.Add("  " + line);
        }
        return described;
    }
};

}  // namespace

TStringList DescribeResult(std::string_view name, const Result& result) {
    return std::visit(Describe{name}, result);
}

bool IsFalse(const Result& result) {
    // get_if gives null for any other kind of result, so a number 0 or an empty text does not
    // count as False.
    const bool* flag = std::get_if<bool>(&result);
    return flag && !*flag;
}

}  // namespace quorvel::formrun
