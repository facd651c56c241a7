// The families of the form's operations. Each family's rows live in a file of their own in this folder, and
// table.cpp joins them in this order.
#pragma once

#include <vector>

#include "formrun/operation.h"

namespace quorvel::formrun {

/// Settings, colours, status reports, file names, the export preparation and the outline checks of the 3-D data.
std::vector<FormOperation> PreparationOperations();

}  // namespace quorvel::formrun
