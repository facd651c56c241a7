// The help file: Markdown, in which a line `<!-- topic NAME -->` starts each topic.
#pragma once

#include <string>
#include <string_view>

namespace quorvel::standin {

/// The topic's Markdown. Throws FileError when the file cannot be read or has no such topic.
std::string ReadHelpTopic(const std::string& helpFile, const std::string& topic);

/// The text without the marks of Markdown that a terminal would show as they stand: headings lose their hashes,
/// emphasis and code their asterisks, underscores and backquotes, and links keep their text alone. Lists stay.
std::string PlainText(std::string_view markdown);

}  // namespace quorvel::standin
