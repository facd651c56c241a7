/*
 * Lets a long build be stopped: waiting desktop messages run first, so a request can arrive before
 * it is read.
 */
#include "host/client/session.h"
#include "host/pcb/pcb.h"
#include "placement/build/placement_build.h"
#include "platform/desktop/desktop.h"

namespace quorvel {

bool StopCheck(const BoardContext& context) {
    if (!context.FAllowStop) {
        return false;
    }
    Desktop().ProcessMessages();
    return context.FStopRequest;
}

}  // namespace quorvel
