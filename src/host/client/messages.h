// The editor's Messages panel.
#pragma once

#include <memory>
#include <string>

#include "base/date_time.h"

namespace quorvel {

struct PanelMessage {
    std::string Class;
    /// A file name without its folder.
    std::string Document;
    std::string Source;
    std::string MessageText;
    /// The process that a double-click runs, with its parameter string; empty for none.
    std::string Process;
    std::string Parameters;
    int ImageIndex = 0;

    bool operator==(const PanelMessage&) const = default;
};

/// A message in the panel, with the time at which it was added.
struct MessageItem : PanelMessage {
    TDateTime DateTime = 0.0;
};

class IMessagesManager {
public:
    virtual ~IMessagesManager() = default;

    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual void AddMessage(const PanelMessage& message) = 0;
    virtual void ClearMessages() = 0;

    virtual int MessagesCount() const = 0;
    virtual MessageItem Messages(int index) const = 0;
};
using MessagesManagerPtr = std::shared_ptr<IMessagesManager>;

}  // namespace quorvel
