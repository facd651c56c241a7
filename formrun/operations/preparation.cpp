// Settings, file names and the common start of the 3-D operations.
#include "board3d/preparation.h"
#include "board3d/output_names.h"
#include "board3d/settings.h"
#include "formrun/operations/families.h"

namespace quorvel::formrun {
namespace {

constexpr std::string_view kDocumentNames[] = {"FromBoard", "AsConfigured"};

}  // namespace

std::vector<FormOperation> PreparationOperations() {
    return {
        {"GetRegSettings",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             GetRegSettings(form.context, form.settings, form.reports);
             return {};
         },
         "reads the 3-D settings again (quorvel-form reads them once before the first operation)"},
        {"AssignIdfSettings",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             AssignIdfSettings(form.context.FReg, form.context, form.settings, form.names, form.stacks, form.reports);
             return {};
         },
         "reads the settings and derives the file names from the board"},
        {"SetupFileNames",
         {{"aSource", ArgKind::kEnum, kDocumentNames}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             SetupFileNames(form.context, arguments.Choice<DocumentNames>(0), form.settings, form.names, form.stacks,
                            form.reports);
             return {};
         },
         "derives every output name from the board's file"},
        {"CheckForSelectedComps",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             CheckForSelectedComps(run.form.context);
             return run.form.context.FExportAllComponents;
         },
         "whether every component is exported, because none is selected"},
        {"ReUsePcbPartChecks",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             return ReUsePcbPartChecks(form.settings, form.names, form.reports);
         },
         "whether the board part is to be made"},
    };
}

}  // namespace quorvel::formrun
