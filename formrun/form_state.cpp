/*
 * Copies what the form's state holds into the kept lists in a fixed order: the main stack and the
 * values prepared from it, then the placement records, then the rigid-flex regions. Each entry is
 * named after its field, with an index in brackets where the field repeats, and that name is all
 * that tells two lists of the same type apart.
 */
#include "formrun/form_state.h"

#include <string>

#include "base/colours.h"
#include "base/text/number_text.h"

namespace quorvel::formrun {
namespace {

// KeptList can hold records only as a vector of TIdfPartPlacementObject, so they are copied into
// one, in their order.
PlacementRecords Records(const TPartPlacementObjectList& list) {
    PlacementRecords records;
    for (const TPartPlacementObject& record : list) {
        records.push_back(record);
    }
    return records;
}

/// The profile, cut-outs and holes that the board readers leave in the main stack.
void KeepStackLists(const TMultiLayerObjectList& stack, KeptLists& kept) {
    // A list without elements is passed over here and in the tests below, so a name that is absent
    // from the output stands for an empty list.
    if (stack.fPcbProfile.Count() > 0) {
        kept.Keep("fPcbProfile", stack.fPcbProfile);
    }
    if (stack.fPcbCutOuts.Count() > 0) {
        kept.Keep("fPcbCutOuts", stack.fPcbCutOuts);
    }
    if (stack.fThroughHoles.Count() > 0) {
        kept.Keep("fThroughHoles", stack.fThroughHoles);
    }
    if (stack.fHeightRules.Count() > 0) {
        kept.Keep("fHeightRules", stack.fHeightRules);
    }
    for (int index = 0; index < stack.Count(); ++index) {
        const TMultiLayerObject& slot = stack[index];
        // The index is the slot's place in the stack, counted from 0: the third slot's conductors
        // are kept as "fLayerConductors[2]". Slots with nothing to keep still count, so the
        // numbers may jump.
        const std::string suffix = "[" + std::to_string(index) + "]";
        if (slot.fBlindOrBuriedViaHoles.Count() > 0) {
            kept.Keep("fBlindOrBuriedViaHoles" + suffix, slot.fBlindOrBuriedViaHoles);
        }
        if (slot.fTopKeepOuts.Count() > 0) {
            kept.Keep("fTopKeepOuts" + suffix, slot.fTopKeepOuts);
        }
        if (slot.fBottomKeepOuts.Count() > 0) {
            kept.Keep("fBottomKeepOuts" + suffix, slot.fBottomKeepOuts);
        }
        if (slot.fLayerConductors.Count() > 0) {
            kept.Keep("fLayerConductors" + suffix, slot.fLayerConductors);
        }
    }
}

/// The values that the export preparation derives, as name=value lines, once it has read a stack.
void KeepPreparedValues(const TCommonPcb3DFormAdV8& form, KeptLists& kept) {
    const ExtrusionThicknesses& thickness = form.thicknesses;
    // KeptList has no content type for single numbers, so the values travel as lines of text.
    kept.Keep(
        "ExtrusionThicknesses",
        TStringList{
            "fBoardThicknessInPcbUnits=" + FloatToStr(thickness.fBoardThicknessInPcbUnits),
            "fCopperThickessInPcbUnits=" + FloatToStr(thickness.fCopperThickessInPcbUnits),
            "fTopSolderMaskThicknessInPcbUnits=" + FloatToStr(thickness.fTopSolderMaskThicknessInPcbUnits),
            "fBottomSolderMaskThicknessInPcbUnits=" + FloatToStr(thickness.fBottomSolderMaskThicknessInPcbUnits)});
    const OutlineColours& colours = form.colours;
    kept.Keep("OutlineColours", TStringList{"fPcbColour=" + ColorToString(colours.fPcbColour),
                                            "fPrePregColour=" + ColorToString(colours.fPrePregColour),
                                            "fCopperColour=" + ColorToString(colours.fCopperColour),
                                            "fOverlayColour=" + ColorToString(colours.fOverlayColour),
                                            "fSolderMaskColour=" + ColorToString(colours.fSolderMaskColour),
                                            "fKeepoutColour=" + ColorToString(colours.fKeepoutColour),
                                            "fHeightRuleColour=" + ColorToString(colours.fHeightRuleColour),
                                            "fFlexColour=" + ColorToString(colours.fFlexColour),
                                            "fAssemblyLayerColour=" + ColorToString(colours.fAssemblyLayerColour),
                                            "fSolderMaskOpacity=" + FloatToStr(colours.fSolderMaskOpacity)});
}

}  // namespace

void KeepFormState(const TCommonPcb3DFormAdV8& form, KeptLists& kept) {
    // The stack is optional and is tested before it is dereferenced. A form without one keeps
    // neither stack lists nor prepared values.
    if (form.stacks.fMultiLayerObjectList) {
        KeepStackLists(*form.stacks.fMultiLayerObjectList, kept);
        KeepPreparedValues(form, kept);
    }
    // The condition only binds a reference; the records are copied once there is at least one.
    if (const TPartPlacementObjectList& records = form.placement.FPartPlacementList; records.Count() > 0) {
        kept.Keep("FPartPlacementList", Records(records));
    }
    const List<TMultiLayerObjectList>& regions = form.stacks.fRigidFlexBoardStacks;
    for (int index = 0; index < regions.Count(); ++index) {
        const std::string name = "fRigidFlexBoardStacks[" + std::to_string(index) + "]";
        // Both lists are kept without a test of their count, so each region appears under its
        // index even when it has no cut-outs.
        kept.Keep(name + ".fPcbProfile", regions[index].fPcbProfile);
        kept.Keep(name + ".fPcbCutOuts", regions[index].fPcbCutOuts);
    }
}

}  // namespace quorvel::formrun
