/*
 * Fills the structs that the 3-D operations share, ending with the file names, since these are
 * derived from the settings read before.
 */
#include "board3d/preparation.h"

#include "shell/about.h"

namespace quorvel {

void AssignIdfSettings(const TGetInfoFromRegistry* store, BoardContext& context, Board3DSettings& settings,
                       OutputNames& names, BoardStacks& stacks, Board3DReports& reports) {
    constexpr char kProductName[] = "Quorvel";
    // Must precede GetRegSettings, which gets the store only through the context.
    context.FReg = store;
    settings.FStepFileExt = ".step";
    settings.FTarget3DProduct = kProductName;
    GetRegSettings(context, settings, reports);
    reports.FProductName = kProductName;
    reports.FAdServerName = kModuleName;
    SetupFileNames(context, DocumentNames::kFromBoard, settings, names, stacks, reports);
}

}  // namespace quorvel
