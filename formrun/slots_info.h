// What --info adds for the 3-D board data: the slots of the board's stack.
#pragma once

#include "base/text/string_list.h"
#include "form3d/form3d.h"

namespace quorvel::formrun {

/// A heading and one line per slot of the current board's main stack, as a 3-D export reads it with the stored
/// settings: "Slot 2: VDD_layer above, Bottom_layer below". A slot has a conductor above its dielectric and, in the
/// last slot, the bottom copper below it. Error lines instead when the stack cannot be read. Reads only the settings
/// that the stack depends on, so that nothing is made on the disk.
TStringList SlotLines(const TGetInfoFromRegistry& store);

}  // namespace quorvel::formrun
