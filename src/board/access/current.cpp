/*
 * Nothing is cached here: each function asks PcbServer() again, so a result belongs to the moment
 * of the call, and callers must test it for null before they use it.
 */
#include "board/access/current.h"

#include "host/client/session.h"
#include "host/pcb/board.h"

namespace quorvel {

BoardPtr GetCurrentBoard() {
    const auto* server = PcbServer();
    return server ? server->GetCurrentPCBBoard() : nullptr;
}

LibraryPtr GetCurrentLibrary() {
    const auto* server = PcbServer();
    return server ? server->GetCurrentPCBLibrary() : nullptr;
}

LibComponentPtr CreateLibComponent() {
    auto* server = PcbServer();
    return server ? server->CreatePCBLibComp() : nullptr;
}

PrimitivePtr NewBoardObject(TObjectId kind) {
    auto* server = PcbServer();
    return server ? server->PCBObjectFactory(kind, eNoDimension, eCreate_Default) : nullptr;
}

}  // namespace quorvel
