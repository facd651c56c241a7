/*
 * Stores each message with its time, passes it to the listener, and journals only the clearing.
 */
#include "standin/client/workspace.h"

namespace quorvel::standin {

TStringList MessagePanel::Texts() const {
    TStringList texts;
    for (const MessageItem& item : items_) {
        texts.Add(item.MessageText);
    }
    return texts;
}

void MessagePanel::AddMessage(const PanelMessage& message) {
    Fault::Strikes();
    items_.Add({message, Now()});
    // The item is already stored, so a listener that reads Items() finds it there.
    if (onMessage) {
        onMessage(message);
    }
}

void MessagePanel::ClearMessages() {
    Fault::Strikes();
    journal_.Record("ClearMessages");
    items_.Clear();
}

}  // namespace quorvel::standin
