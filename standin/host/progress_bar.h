// The status bar's progress on a terminal.
#pragma once

#include <iosfwd>
#include <string>

#include "standin/client/status_bar.h"

namespace quorvel::standin {

/// One line that is written over whenever it changes.
class ProgressBar {
public:
    explicit ProgressBar(std::ostream& terminal) : terminal_(terminal) {}

    /// Null erases the line.
    void operator()(const Progress* progress);

private:
    std::ostream& terminal_;
    std::string shown_;
};

}  // namespace quorvel::standin
