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
    return SaveStepModelFiles(state.context, placement, state.names, state.reports);
}

}  // namespace quorvel
