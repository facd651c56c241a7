// The editor's named processes and their parameter strings: name=value pairs joined by "|".
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

/// False for a text that would start another pair. The format has no way to escape one.
bool IsParameterValue(std::string_view text);

/// Replaces the pair of that name, ignoring case, or appends one. An empty value is written as one blank.
/// Throws std::invalid_argument unless IsParameterValue.
void SetParameterInString(std::string& parameters, std::string_view name, std::string_view value);

/// Empty when there is no such pair.
std::string GetParameterFromString(std::string_view parameters, std::string_view name);

/// Does nothing without a client.
void RunProcess(const std::string& process, const std::string& parameters = {});

}  // namespace quorvel
