#include "standin/desktop/help_file.h"

#include <fmt/core.h>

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
    const std::string_view rest = std::string_view(text).substr(found + heading.size());
    return Trim(rest.substr(0, rest.find(kTopicStart)));
}

}  // namespace quorvel::standin
