// An editor whose board has its origin away from (0, 0), and the command engine on it.
#pragma once

#include "shell/settings/setting_names.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"
#include "tests/support/metafiles.h"
#include "transfer/engine.h"

namespace quorvel::test {

class TransferTest : public EditorTest {
protected:
    static constexpr TCoordPoint kOrigin{Mils(1000), Mils(2000)};

    TransferTest() { board->Edit().origin = kOrigin; }

    /// Mils from the origin as a point of the board.
    static TCoordPoint At(double x, double y) { return {kOrigin.X + Mils(x), kOrigin.Y + Mils(y)}; }

    static Ring Square(double left, double bottom, double side) {
        return {At(left, bottom), At(left + side, bottom), At(left + side, bottom + side), At(left, bottom + side)};
    }

    TGetQuorvelData Engine() { return {&settings, drawingState}; }

    const TGetInfoFromRegistry settings{kAppKey};
    MetafileDrawingState drawingState;
    std::map<ClipboardFormat, Bytes>& clipboard = desktop.clipboard.contents;
};

}  // namespace quorvel::test
