// The tree of the board's 3-D features in the modelling side's panel: one list of entries per category, each line
// one entry.
#pragma once

#include "base/text/string_list.h"
#include "board3d/panel/panel_state.h"

namespace quorvel {

/// The categories by their index in PopulateTreeViewList.
enum class PanelCategory {
    kBoardOutline,
    kCutOuts,
    kHoles,
    kKeepouts,
    kHeightRules,
    kLayers,
    kComponents,
    kAssemblyLayer,
};

/// Reads the layer stacks, an error becoming an error line, and names the output files from the board.
void InitForPopulateTreeViewList(const PanelState& state);

/// Appends the entries of category `index`; any other index adds nothing. Clears fIsRigidFlexPcb first, for good. An
/// exception becomes the error line "Exception getting <category> data for Panel | " and its message, after which the
/// list keeps what it had been given; error lines are then shown at once under "Populate Panel Error Log".
void PopulateTreeViewList(const PanelState& state, int index, TStringList& list);

// The categories, each appending its entries to `list`.

/// The outline's source, after it has been checked and reported: "Board Shape" or a mechanical layer's name.
void GetBoardOutlineDataForPanelTreeView(const PanelState& state, TStringList& list);
/// The name of each cut-out of the board, then of those drawn on the outline layer. Names the board's unnamed ones.
void GetCutOutListForPanelTreeView(const PanelState& state, TStringList& list);
/// "U1.3:0=1" for each hole: the designators (the pad's alone without a component, "NoDes" without one), ":0" for a
/// plated or ":1" for an unplated hole, "=" and its kind's number. A square or slotted hole is one entry. Pad holes,
/// mounting holes, through vias, and without the layer stack no blind or buried vias.
void GetHoleListForPanelTreeView(const PanelState& state, TStringList& list);
/// "Keepout2=Top": the list's name, or "Keepout", its position from 1 and its side.
void GetKeepoutListForPanelTreeView(const PanelState& state, TStringList& list);
/// The rule's name, "=" and "Top" or "Bottom", for the top and then the bottom height rules.
void GetHeightRuleListForPanelTreeView(const PanelState& state, TStringList& list);
/// The panel lines of the main stack, or of the first sub-stack of a rigid-flex board; none without a stack.
void GetLayerListForPanelTreeView(const PanelState& state, TStringList& list);
/// "designator=footprint" for each component, in board order, after CheckForSelectedComps.
void GetComponentListForPanelTreeView(const PanelState& state, TStringList& list);
/// "AssemblyLayerGraphicsId" when either assembly layer holds arcs, tracks, fills or regions; then
/// "AssemblyLayerTextId" when either holds texts.
void GetAssemblyLayerForPanelTreeView(const PanelState& state, TStringList& list);

}  // namespace quorvel
