/*
 * Cuts one topic out of the help file and strips Markdown marks with a series of regular
 * expressions whose order matters.
 */
#include "standin/desktop/help_file.h"

#include <fmt/core.h>

#include <regex>

#include "base/files.h"
#include "base/text/text.h"

namespace quorvel::standin {

std::string ReadHelpTopic(const std::string& helpFile, const std::string& topic) {
    constexpr std::string_view kTopicStart = "<!-- topic ";
    const std::string text = ReadFileText(helpFile);
    const std::string heading = fmt::format("{}{} -->", kTopicStart, topic);
    const std::size_t found = text.find(heading);
    if (found == std::string::npos) {
        throw FileError(fmt::format("The help file \"{}\" has no topic \"{}\"", helpFile, topic));
    }
    // The topic ends where the next one starts; for the last topic find gives npos and the rest of
    // the file is taken.
    const std::string_view rest = std::string_view(text).substr(found + heading.size());
    return Trim(rest.substr(0, rest.find(kTopicStart)));
}

std::string PlainText(std::string_view markdown) {
    static const std::regex heading(R"(^#{1,6}[ \t]+)", std::regex::multiline);
    static const std::regex link(R"(\[([^\]]*)\]\([^)]*\))");
    static const std::regex strong(R"((\*\*|__)(\S(?:.*?\S)?)\1)");
    // A mark inside a word does not count, so "max_file_size" keeps its underscores.
    static const std::regex emphasis(R"((^|[^\w*])([*_])(\S(?:.*?\S)?)\2(?![\w*]))");
    static const std::regex code("`([^`]*)`");
    std::string text(markdown);
    text = std::regex_replace(text, heading, "");
    text = std::regex_replace(text, link, "$1");
    text = std::regex_replace(text, code, "$1");
    // Must precede emphasis, which would turn "**a**" into "*a*".
    text = std::regex_replace(text, strong, "$2");
    return std::regex_replace(text, emphasis, "$1$3");
}

}  // namespace quorvel::standin
