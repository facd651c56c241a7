/*
 * Sets up the state for one 3-D command and undoes its effect on the editor afterwards. The
 * constructor records whether the online rule check is on and switches it off; the release step
 * turns it on again only if it was recorded as on, then deletes a debug file.
 */
#include "form3d/form3d.h"

#include <filesystem>

#include "base/date_time.h"
#include "base/files.h"
#include "base/paths.h"
#include "board/access/changes.h"
#include "board/access/current.h"
#include "shell/messages/boxes.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

void SwitchOnlineDrcOff(BoardContext& context) {
    try {
        // Must come before the switch-off, or the recorded state would be off and the check would
        // never return.
        StoreOnlineDrcState(context);
        if (context.fDrcIsOn) {
            SetOnlineDrc(false);
        }
    } catch (const std::exception& error) {
        ShowMessage(std::string("Exception getting System Options OnLine DRC setting | ") + error.what());
    }
}

void DeleteDebugFile() {
    if (const std::string path = ToNativePath(R"(c:\tmp\VantrelDebug.txt)"); FileExists(path)) {
        // With an error code, remove reports a failure without throwing, so the clean-up carries
        // on.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
}

}  // namespace

TCommonPcb3DFormAdV8::TCommonPcb3DFormAdV8() : context{.FBoard = GetCurrentBoard()} {
    if (!context.FBoard) {
        reports.FErrorReportList.Add(msg::kFailedToReturnBoardInterface);
    }
    SwitchOnlineDrcOff(context);
    const TDateTime now = Now();
    reports.fDebuglog.Add(msg::kDebugLog + DateToStr(now) + " | " + TimeToStr(now));
}

void TCommonPcb3DFormAdV8::CommonFreeAllGlobals() const {
    if (context.fDrcIsOn) {
        SetOnlineDrc(true);
    }
    DeleteDebugFile();
}

}  // namespace quorvel
