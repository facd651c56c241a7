// The Error entries after which an operation goes on with its other records, by the work that makes them.
#pragma once

#include "formrun/operation.h"

namespace quorvel::formrun {

/// Reading the embedded STEP models into the placement list: a record whose model cannot be exported is left without
/// it, and the list is built on.
inline constexpr RecordFault kModelReadingFaults[] = {
    {"Failed to save 3D file for : "},
    {"Failed to delete 3D Model : "},
    {"Exception saving Step model data for : ", false},
    {"Exception saving Generic 3D Model : ", false},
    {"Step file down now exist after save : ", false},
};

/// Writing each record's model into the model folder, after reading the models.
inline constexpr RecordFault kModelWritingFaults[] = {
    {"Failed to save Step Model : "},
    {"Failed to save 3D file for : "},
    {"Failed to delete 3D Model : "},
    {"Exception saving Step model data for : ", false},
    {"Exception saving Generic 3D Model : ", false},
    {"Step file down now exist after save : ", false},
};

/// Attaching the model folder's files to the components: a missing file, a component with a model already and a
/// model that does not load leave that component as it was.
inline constexpr RecordFault kModelAttachingFaults[] = {
    {"3D model assignment failed"},
    {"already has a 3D model assigned"},
    {"Failed to add Step Model for Component : "},
    {"Step model not loaded : ", false},
    {"Step model not added : ", false},
};

/// Applying an assembly's placement: a record whose component cannot be had is left without it.
inline constexpr RecordFault kPlacementUpdateFaults[] = {
    {"Exception getting Component for : "},
};

}  // namespace quorvel::formrun
