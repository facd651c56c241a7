#pragma once

#include <string_view>

#include "base/text/string_list.h"

namespace quorvel {

/// Where geometry sends what a user should see. The few operations that report take one as their last argument.
class ReportSink {
public:
    virtual ~ReportSink() = default;

    virtual void ShowMessage(std::string_view text) = 0;
    virtual void ShowError(std::string_view text) = 0;
    /// Shows a report and offers to copy it to the clipboard.
    virtual void ShowReport(const TStringList& lines) = 0;
};

}  // namespace quorvel
