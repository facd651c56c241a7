// Where a component must stand while its STEP model is attached: the steps of Add3dFilesToCurrentPcb that measure.
#pragma once

#include "placement/update/models/step_attach.h"

namespace quorvel {

/// Loads each distinct STEP file of the list once into a temporary component at its record's component, and gives
/// every record of that file the offset of the model's origin from that component. The temporary components and
/// their bodies leave the board on every path.
void MeasureModelOrigins(const ModelUpdate& update, bool classic);

/// For the first component of each STEP file whose location is more than 10 units from the centre of its pads,
/// takes the centre of its unturned members off the offsets of every record of that file.
void CorrectOffCentreOrigins(const ModelUpdate& update);

}  // namespace quorvel
