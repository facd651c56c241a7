// The board's pads and vias from one walk, for a run of hole lists that would each walk the board again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/pcb/primitive.h"

namespace quorvel {

/// What the pad queries of queries.h and the board's vias give, read in one walk. Each list is the one that its
/// query would give on the board as it was when the walk was made, in the same order; make a new walk after the board
/// changes.
class DrillWalk {
public:
    /// Reads every pad and via of the board, members of components included; `prefix` is the mounting-hole prefix
    /// that the pad lists sort by, as GetPadNamePrefix cuts a name.
    DrillWalk(const BoardPtr& board, std::string_view prefix);

    /// As GetDrilledPadsByNamePrefix(board, prefix, pads).
    List<PadPtr> DrilledPadsByNamePrefix() const;
    /// As GetPadsWithOtherNamePrefixAndPlating(board, prefix, plated, pads).
    List<PadPtr> PadsWithOtherNamePrefixAndPlating(bool plated) const;
    /// As GetBoardObjectsByObjectAndLayerSet(board, {eViaObject}, kAllLayers).
    const PrimitiveList& Vias() const { return vias_; }

private:
    struct PadEntry {
        PadPtr pad;
        bool hasPrefix;
        bool selected;
    };

    void AddPad(PadPtr pad);

    std::string prefix_;
    std::vector<PadEntry> pads_;
    PrimitiveList vias_;
    bool prefixSelected_ = false;  ///< A pad of the prefix is selected.
    bool otherSelected_ = false;   ///< A pad of another prefix, or of none, is selected.
};

}  // namespace quorvel
