// What the creators of all kinds of rule share.
#pragma once

#include "board/access/changes.h"
#include "host/client/session.h"
#include "host/pcb/board.h"
#include "host/pcb/rules.h"

namespace quorvel {

/// In a change bracket, makes a rule and hands it to `setUp`; then adds and announces it unless that gave false.
template <typename Interface, typename SetUp>
std::shared_ptr<Interface> CreateRuleOnBoard(const BoardPtr& board, TRuleKind kind, SetUp setUp) {
    auto* server = PcbServer();
    if (!board || !server) {
        return nullptr;
    }
    const ChangeBracket bracket;
    auto rule = As<Interface>(server->PCBRuleFactory(kind));
    if (!rule || !setUp(rule)) {
        return nullptr;
    }
    board->AddPCBObject(rule);
    RegisterPrimitiveWithBoard(board, rule);
    return rule;
}

}  // namespace quorvel
