// How quorvel-form prints what an operation gave back.
#pragma once

#include <string_view>

#include "base/text/string_list.h"
#include "formrun/operation.h"

namespace quorvel::formrun {

/// "NAME: True", "NAME: 0.25", "NAME: text", "NAME" for no result, or "NAME:" followed by the lines, each indented
/// by two blanks.
TStringList DescribeResult(std::string_view name, const Result& result);

/// True for a result of False.
bool IsFalse(const Result& result);

}  // namespace quorvel::formrun
