// The lists that the form's state holds after the operations, for --lists.
#pragma once

#include "form3d/form3d.h"
#include "formrun/kept_lists.h"

namespace quorvel::formrun {

/// Keeps every list of the form's state that is not empty, under the name of its field.
void KeepFormState(const TCommonPcb3DFormAdV8& form, KeptLists& kept);

}  // namespace quorvel::formrun
