// The help file: Markdown, in which a line `<!-- topic NAME -->` starts each topic.
#pragma once

#include <string>

namespace quorvel::standin {

/// The topic's Markdown. Throws FileError when the file cannot be read or has no such topic.
std::string ReadHelpTopic(const std::string& helpFile, const std::string& topic);

}  // namespace quorvel::standin
