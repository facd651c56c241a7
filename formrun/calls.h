// The words of quorvel-form's command line, read into calls before anything runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formrun/operation.h"
#include "host/pcb/handles.h"

namespace quorvel::formrun {

struct Call {
    const FormOperation* operation;
    Arguments arguments;
};

/// "NAME" or "NAME:ARG,ARG,...": commas separate arguments, and an argument in double quotes may hold commas (a
/// quote inside one is doubled). Each argument is read by its parameter's kind; a layer by its name on `board`.
/// Throws standin::UsageError for an unknown operation, a wrong count or an argument that its kind refuses.
Call ReadCall(std::string_view word, const BoardPtr& board);

/// The text of one argument as its kind reads it. Throws std::invalid_argument with the reason.
Arguments::Value ReadArgument(const Parameter& parameter, std::string_view text, const BoardPtr& board);

/// One line per operation, as --list prints them: "NAME:aLayer(layer),aFix(true|false)  summary", and a mark on an
/// operation whose False is an answer, and on one that goes on past the records that it cannot do.
std::string DescribeOperation(const FormOperation& operation);

}  // namespace quorvel::formrun
