/*
 * Reports changes to the editor through server calls and board messages, and pairs each opening
 * step with its closing one. A guard's constructor does the opening step and stores a function
 * that does the closing one. RemoveObjectsFromBoard nests the guards, with one bracket around the
 * batch and a modify scope around each object.
 */
#include "board/access/changes.h"

#include "host/client/session.h"
#include "host/pcb/board.h"

namespace quorvel {
namespace {

void Send(const BoardPtr& board, const PrimitivePtr& primitive, BoardMessage message) {
    if (board) {
        board->DispatchMessage(primitive, nullptr, message, nullptr);
    }
}

// The board is looked up anew for each message, so begin and end each go to whichever board holds
// the primitive at that moment.
void SendToOwnBoard(const PrimitivePtr& primitive, BoardMessage message) {
    if (primitive) {
        Send(primitive->Board(), primitive, message);
    }
}

/// Gives what ends it, so that a modification that could not begin is never ended.
std::function<void()> BeginModification(const PrimitivePtr& primitive) {
    BeginModifyPrimitive(primitive);
    return [primitive] { EndModifyPrimitive(primitive); };
}

SystemOptionsPtr SystemOptions() {
    const auto* server = PcbServer();
    return server ? server->SystemOptions() : nullptr;
}

/// Gives the action that ends the pause. It holds the options, which an editor in trouble may not hand out again.
std::function<void()> PauseOnlineDrc() {
    const SystemOptionsPtr options = SystemOptions();
    // When the check is already off there is nothing to restore. An inner pause therefore leaves
    // it off as it closes, and the outer one switches it on again.
    if (!options || !options->GetState_DoOnlineDRC()) {
        return [] {};
    }
    options->SetState_DoOnlineDRC(false);
    return [options] { options->SetState_DoOnlineDRC(true); };
}

}  // namespace

IPCB_ServerInterface* StartBoardChanges() {
    auto* server = PcbServer();
    if (server) {
        server->PreProcess();
    }
    return server;
}

void EndBoardChanges(IPCB_ServerInterface* server) {
    if (server) {
        server->PostProcess();
    }
}

void BeginModifyPrimitive(const PrimitivePtr& primitive) {
    SendToOwnBoard(primitive, BoardMessage::BeginModify);
}

void EndModifyPrimitive(const PrimitivePtr& primitive) {
    SendToOwnBoard(primitive, BoardMessage::EndModify);
}

void RegisterPrimitiveWithBoard(const BoardPtr& board, const PrimitivePtr& primitive) {
    Send(board, primitive, BoardMessage::Registration);
}

void SendPrimitiveMessage10(const BoardPtr& board, const PrimitivePtr& primitive) {
    Send(board, primitive, BoardMessage::Repour);
}

bool IsOnlineDrcOn() {
    const SystemOptionsPtr options = SystemOptions();
    return options && options->GetState_DoOnlineDRC();
}

void SetOnlineDrc(bool on) {
    if (const SystemOptionsPtr options = SystemOptions()) {
        options->SetState_DoOnlineDRC(on);
    }
}

// The capture is initialised while the guard is built, so the bracket opens here, and it is closed
// on the same server that opened it.
ChangeBracket::ChangeBracket() : close_([server = StartBoardChanges()] { EndBoardChanges(server); }) {}

ModifyScope::ModifyScope(const PrimitivePtr& primitive) : close_(BeginModification(primitive)) {}

OnlineDrcPause::OnlineDrcPause() : restore_(PauseOnlineDrc()) {}

void RemoveObjectsFromBoard(const BoardPtr& board, const PrimitiveList& objects) {
    // Without a server nothing is removed at all, unlike in RemoveObjectsFromBoardNoBracket, which
    // needs only the board.
    if (!board || !PcbServer()) {
        return;
    }
    const ChangeBracket bracket;
    for (const PrimitivePtr& object : objects) {
        if (object) {
            // Declared inside the loop so that each object's end message goes out before the next
            // object begins, and the last one before the bracket closes.
            const ModifyScope modifying(object);
            board->RemovePCBObject(object);
        }
    }
}

void RemoveObjectsFromBoardNoBracket(const BoardPtr& board, const PrimitiveList& objects) {
    for (const PrimitivePtr& object : objects) {
        if (board && object) {
            board->RemovePCBObject(object);
        }
    }
}

}  // namespace quorvel
