/*
 * Lists the board's slots as text: a local form carries the stored settings into the stack
 * reading, whose errors come first in the result and whose slots follow under a heading.
 */
#include "formrun/slots_info.h"

#include <fmt/core.h>

#include "board3d/prepare/export_preparation.h"

namespace quorvel::formrun {
namespace {

std::string SideName(const SlotSide& side) {
    return side.IsPresent() ? side.Name : "no conductor";
}

}  // namespace

TStringList SlotLines(const TGetInfoFromRegistry& store) {
    TCommonPcb3DFormAdV8 form;
    // The form keeps only a pointer to the caller's store, so the store must outlive this local
    // form.
    form.context.FReg = &store;
    form.settings.FUseLsm = true;  // As every export reads the settings.
    form.settings.fCreateRigidFlexAssembly = store.GetBooleanFromRegistryExt("CreateRigidFlexAssembly", false);
    BoardStacks stacks;
    Board3DReports reports;
    PopulateMultiLayerObjectList(form.context, form.settings, stacks, reports);
    TStringList lines;
    for (const std::string& line : reports.FErrorReportList) {
        lines.Add("Error: " + line);
    }
    // Without a list the errors are the whole answer; an empty list still gets its heading, with a
    // count of 0.
    if (!stacks.fMultiLayerObjectList) {
        return lines;
    }
    const TMultiLayerObjectList& slots = *stacks.fMultiLayerObjectList;
    lines.Add(
        fmt::format("Slots of the 3-D stack: {} (a conductor above each dielectric; the bottom copper below the last)",
                    slots.Count()));
    for (int index = 0; index < slots.Count(); ++index) {
        const TMultiLayerObject& slot = slots.GetLayerRecord(index);
        lines.Add(fmt::format("Slot {}: {} above, {} below", index, SideName(slot.Upper), SideName(slot.Lower)));
    }
    return lines;
}

}  // namespace quorvel::formrun
