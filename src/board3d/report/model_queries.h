// Small questions about components' 3-D models that the reports ask.
#pragma once

#include <string_view>

#include "base/text/string_list.h"
#include "host/pcb/handles.h"

namespace quorvel {

/// True when a body of the component holds an imported (generic) model, whatever its file is called. Each body with
/// a model of another kind adds a status line "No Step Model data: designator | footprint".
bool ComponentHasStepModel(const ComponentPtr& component, TStringList& statusLines);

bool LibComponentHasBodies(const LibComponentPtr& footprint);

/// True when the file's extension, in upper case, holds "ST".
bool ModelFileIsStep(std::string_view fileName);

}  // namespace quorvel
