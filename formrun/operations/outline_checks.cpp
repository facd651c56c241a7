// The outline checks of the 3-D data.
#include "board3d/checks/outline_checks.h"
#include "formrun/operations/families.h"

namespace quorvel::formrun {

// Builds the table of the outline checks, in which a row joins a name, its parameters, the call
// and a summary. Building the table runs no check: the lambdas capture nothing and reach the form
// through the run they are given, so they work on its state at the time of the call.
std::vector<FormOperation> OutlineCheckOperations() {
    return {
        {"CheckLayerForErrors",
         {{"aLayer", ArgKind::kLayer}, {"aFix", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             // The numbers 0 and 1 are positions in the parameter list above, so a parameter that
             // moves there must move here too.
             return CheckLayerForErrors(form.context, arguments.Layer(0), arguments.Flag(1), form.reports);
         },
         "whether no track or arc of the layer has an open end, after closing gaps if asked"},
        {"CheckBoardOutlineForErrors",
         {{"DoMessage", ArgKind::kFlag}},
         [](FormRun& run, const Arguments&) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             return CheckBoardOutlineForErrors(form.context, form.settings, form.reports);
         },
         "repairs the outline layer; whether it is closed (the flag has no effect)"},
        {"CheckAndFixBoardShape",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             CheckAndFixBoardShape(run.form.context);
             // This check has no value to hand back, so the row answers with an empty Result.
             return {};
         },
         "offers to close the board shape when it cannot be extruded"},
        {"CheckComponentOutlineFromPcbLib",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             CheckComponentOutlineFromPcbLib(run.form.settings, run.form.reports);
             return {};
         },
         "checks the current footprint of the open library"},
        {"CheckCompOutlines",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             CheckCompOutlines(form.context, form.settings, form.reports);
             return {};
         },
         "selects and reports the components whose outline is open"},
        {"CheckForObjectsOnOutlineLayer",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             // The function's own return value becomes the result, unlike in the three rows above,
             // which answer with an empty one.
             return CheckForObjectsOnOutlineLayer(run.form.context, run.form.settings);
         },
         "clears the outline layer for an updated outline, unless the user stops (--yes)"},
    };
}

}  // namespace quorvel::formrun
