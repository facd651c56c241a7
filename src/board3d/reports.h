// What the 3-D operations have to say. They show no boxes: their lines wait here for the Messages panel.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/text/string_list.h"
#include "shell/messages/message_panel.h"

namespace quorvel {

inline constexpr TCoord kReportZoomBorder = 20 * kCoordsPerMil;

struct Board3DReports {
    /// Runs one step of an operation. When it throws, `prefix` and the error's message become an error line and the
    /// operation goes on.
    template <typename Step>
    void Guarded(std::string_view prefix, Step step) {
        try {
            step();
        } catch (const std::exception& error) {
            FErrorReportList.Add(std::string(prefix) + error.what());
        }
    }

    TStringList FStatusReportList;
    TStringList FErrorReportList;
    TMessagePanelList fMessagePanelMgr{kReportZoomBorder};
    TStringList fDebuglog;

    // Whom the reports come from.
    std::string FProductName;
    std::string FAdServerName;
    std::string fCurrentCommand;  ///< May be empty.
};

}  // namespace quorvel
