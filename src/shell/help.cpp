#include "shell/help.h"

#include "base/files.h"
#include "base/paths.h"
#include "host/client/session.h"
#include "shell/messages/boxes.h"
#include "shell/messages/message_texts.h"

namespace quorvel {

std::string PathBesideHost(std::string_view relativePath) {
    return ExtractFilePath(Client() ? Client()->GetApplicationPath() : std::string()) + ToNativePath(relativePath);
}

void ShowHelpTopic(const std::string& helpFile, const std::string& topic) {
    if (FileExists(helpFile)) {
        Desktop().HelpJump(helpFile, topic);
    } else {
        ShowTextAndOfferClipboard(
            Join({msg::kHtmlFileDoesNotExist, ExtractFilePath(helpFile), ExtractFileName(helpFile)}, kBoxLineBreak));
    }
}

void ShowHelpIntroduction(std::string_view relativeHelpFile) {
    ShowHelpTopic(PathBesideHost(relativeHelpFile), "Introduction");
}

}  // namespace quorvel
