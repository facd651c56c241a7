// The common start of the 3-D operations.
#pragma once

#include "board3d/output_names.h"

namespace quorvel {

/// Binds `store`, which must outlive `context`, reads the settings from it and derives the file names from the board.
void AssignIdfSettings(const TGetInfoFromRegistry* store, BoardContext& context, Board3DSettings& settings,
                       OutputNames& names, BoardStacks& stacks, Board3DReports& reports);

}  // namespace quorvel
