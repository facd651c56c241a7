// Telling the editor about changes: the change bracket, board messages, the online rule check, and removal.
//
// Use the guards, as local variables. An error that the editor raises while one closes reaches the caller, unless
// another is already on its way (see ScopeExit). That does not hold inside a std::optional or a smart pointer.
#pragma once

#include <functional>

#include "base/scope_exit.h"
#include "host/pcb/handles.h"

namespace quorvel {

/// Opens the bracket and gives the server with which to close it; null, and nothing opened, without one.
IPCB_ServerInterface* StartBoardChanges();
void EndBoardChanges(IPCB_ServerInterface* server);

// Sent to the board that holds the primitive; nothing is sent when there is none.
void BeginModifyPrimitive(const PrimitivePtr& primitive);
void EndModifyPrimitive(const PrimitivePtr& primitive);

/// Announces a region or rule that has just been added to `board`.
void RegisterPrimitiveWithBoard(const BoardPtr& board, const PrimitivePtr& primitive);
/// Has a polygon whose settings have changed poured again.
void SendPrimitiveMessage10(const BoardPtr& board, const PrimitivePtr& primitive);

// False, and nothing set, without a server or its options.
bool IsOnlineDrcOn();
void SetOnlineDrc(bool on);

/// Brackets a batch of changes. Brackets nest.
class [[nodiscard]] ChangeBracket {
public:
    ChangeBracket();

private:
    ScopeExit<std::function<void()>> close_;
};

/// Frames the changes to one existing primitive.
class [[nodiscard]] ModifyScope {
public:
    explicit ModifyScope(const PrimitivePtr& primitive);

private:
    ScopeExit<std::function<void()>> close_;
};

/// Switches the online rule check off, and afterwards back to what it was.
class [[nodiscard]] OnlineDrcPause {
public:
    OnlineDrcPause();

private:
    ScopeExit<std::function<void()>> restore_;
};

/// In one bracket, each object between its modify messages. Null entries are skipped. After an error the objects
/// before it stay removed.
void RemoveObjectsFromBoard(const BoardPtr& board, const PrimitiveList& objects);
/// Without bracket and messages.
void RemoveObjectsFromBoardNoBracket(const BoardPtr& board, const PrimitiveList& objects);

}  // namespace quorvel
