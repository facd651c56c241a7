#include "placement/archive/model_folder.h"

#include "placement/archive/step_export.h"
#include "placement/build/prepare.h"

namespace quorvel {

bool PopulatePlaceListWithStepModels(const ExportState& state, PlacementState& placement) {
    if (!PrepareFor3dExport(state, DocumentNames::kFromBoard)) {
        return false;
    }
    state.settings.FIdf = true;
    PrepareGlobalPlacementList({state.context, state.settings, state.names, state.reports, placement,
                                state.thicknesses.fBoardThicknessInPcbUnits},
                               false);
    return true;
}

int SaveStepModelsToFolder(const ExportState& state, PlacementState& placement) {
    state.settings.FPartSelectionIndex = 0;
    PopulatePlaceListWithStepModels(state, placement);
    // A model read is only a step towards its file: the records done are the files written. The faults of the
    // models that could not be read stay, since their files cannot be written.
    state.reports.FRecords.done = 0;
    return SaveStepModelFiles(state.context, placement, state.names, state.reports);
}

}  // namespace quorvel
