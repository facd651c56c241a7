// The common start of every 3-D export, gap check and model update: the board's layer stacks, the thicknesses that
// the extrusion uses, the outline's source, the colours and the file names, with a short status header.
#pragma once

#include "board3d/output_names.h"
#include "board3d/report/colours.h"

namespace quorvel {

/// Everything PrepareFor3dExport reads and writes; the form holds each of them.
struct ExportState {
    BoardContext& context;
    Board3DSettings& settings;
    OutputNames& names;
    BoardStacks& stacks;
    ExtrusionThicknesses& thicknesses;
    OutlineColours& colours;
    Board3DReports& reports;
};

/// Reads the stacks, clears FMultiLayerMode for a board of one dielectric, takes the thicknesses, names the files,
/// checks the outline layer and takes the colours, reporting each. False without a board, and after the error lines
/// when the main stack could not be read; then nothing else has run.
bool PrepareFor3dExport(const ExportState& state, DocumentNames names);

/// Replaces fStacks and fMultiLayerObjectList with new ones read from the board, and sets fIsRigidFlexPcb afresh.
/// A stack that cannot be read stays absent, with an error line; without the master list the board counts as rigid.
void PopulateMultiLayerObjectList(const BoardContext& context, const Board3DSettings& settings, BoardStacks& stacks,
                                  Board3DReports& reports);

/// From the main stack when FUseLsm is set and there is one; else from the settings, each mask half the copper.
void AssignGlobalsFromLsm(const Board3DSettings& settings, const BoardStacks& stacks,
                          ExtrusionThicknesses& thicknesses);

/// Names the outline's source: the board shape without an outline layer, or the mechanical layer, which must be
/// enabled or gives way to the board shape. A layer that the board does not have stays as it is. Nothing without the
/// board's layer stack.
void ReportBoardOutlineSource(const BoardContext& context, Board3DSettings& settings, TStringList& statusLines);

}  // namespace quorvel
