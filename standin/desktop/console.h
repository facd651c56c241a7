// The host's standard streams.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::standin {

struct Console {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    /// Someone is at the keyboard, so a question can wait for its answer.
    bool interactive = false;

    // These add the line break.
    void Print(std::string_view text) const;
    void PrintError(std::string_view text) const;

    /// Without the blanks around it; nothing at the end of the input.
    std::optional<std::string> ReadLine() const;

    /// The answer that is typed in; nothing for an empty one. Where nobody can be asked, throws UnansweredQuestion,
    /// which names the question and then says `instead`, such as "give --file PATH".
    std::optional<std::string> Ask(std::string_view question, std::string_view instead) const;
};

}  // namespace quorvel::standin
