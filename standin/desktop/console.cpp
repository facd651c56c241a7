#include "standin/desktop/console.h"

#include <fmt/core.h>

#include <istream>
#include <ostream>

#include "base/text/string_list.h"
#include "base/text/text.h"
#include "platform/desktop/desktop.h"

namespace quorvel::standin {
namespace {

void PrintLines(std::ostream& stream, std::string_view text) {
    // In a box, a line feed and a carriage return are one break.
    stream << LinesToText(TextToLines(ReplaceAll(text, "\n\r", "\n"))) << std::flush;
}

}  // namespace

void Console::Print(std::string_view text) const {
    PrintLines(out, text);
}

void Console::PrintError(std::string_view text) const {
    PrintLines(err, text);
}

std::optional<std::string> Console::ReadLine() const {
    std::string line;
    return std::getline(in, line) ? std::optional(Trim(line)) : std::nullopt;
}

std::optional<std::string> Console::Ask(std::string_view question, std::string_view instead) const {
    if (!interactive) {
        throw UnansweredQuestion{fmt::format("{}: not answered; {}", question, instead)};
    }
    err << question << ": " << std::flush;
    const std::optional<std::string> answer = ReadLine();
    if (!answer) {
        err << std::endl;  // The end of the input leaves the cursor behind the question.
    }
    return answer == "" ? std::nullopt : answer;
}

}  // namespace quorvel::standin
