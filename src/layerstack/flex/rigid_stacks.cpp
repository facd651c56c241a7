/*
 * Fills rigid sub-stacks so that the dielectrics they share with a flex stack are the flex stack's
 * own slots. One way splits the raw slots around the marked ones and puts the flex slots between
 * the two halves. The other walks the conductors from the top and chooses a flex slot or a new one
 * for each. In both, a conductor at the border between rigid and flex must end up on one face
 * only, which is what most of the conditions here decide.
 */
#include "layerstack/flex/rigid_stacks.h"

#include "base/text/text.h"
#include "layerstack/editor/slot_reading.h"
#include "layerstack/editor/stack_builders.h"
#include "layerstack/editor/stack_reading.h"
#include "layerstack/model/stack_measures.h"

namespace quorvel {
namespace {

using SlotList = List<TMultiLayerObject>;

bool IsShared(const TMultiLayerObject& slot) {
    return slot.fMatchingFlexStackLayerIndex != kNotFound;
}

// Marks every match, where the master list's matching stops at the first. A single flex slot that
// is the bottom pair is matched by position instead, to the second last slot.
void MarkSharedSlots(SlotList& slots, const TMultiLayerObjectList& flex) {
    const int secondLast = slots.Count() - 2;
    if (flex.Count() == 1 && flex.fBottomLayerPairIsFlex) {
        if (secondLast >= 0) {
            slots[secondLast].fMatchingFlexStackLayerIndex = 0;
        }
        return;
    }
    // The last slot is never marked by name. Of five slots, 0 to 3 are tried, or 0 to 2 when the
    // bottom pair is flex.
    for (int i = 0; i <= secondLast - (flex.fBottomLayerPairIsFlex ? 1 : 0); ++i) {
        if (const int match = GetIndexFromLayerNameUpperOrLower(flex, slots[i].fLayerObjectName); match != kNotFound) {
            slots[i].fMatchingFlexStackLayerIndex = match;
        }
    }
}

// Works on its own copy, because moving conductors here must not strip the raw slots that
// SlotsBelowFlex still needs.
SlotList SlotsAboveFlex(SlotList raw) {
    SlotList above;
    for (int i = 0; i < raw.Count() && !IsShared(raw[i]); ++i) {
        // A core takes the next slot's conductor as its lower one, unless that slot is shared, for
        // then the conductor stays with the flex slot. With core L1, prepreg L2 and a shared core
        // L3, the first core gets L1 and L2 and the prepreg none.
        if (raw[i].fLayerObjectType == ltCore && i + 1 < raw.Count() && !IsShared(raw[i + 1])) {
            MoveConductorUp(raw[i], raw[i + 1]);
        }
        above.Add(raw[i]);
    }
    return above;
}

SlotList SlotsBelowFlex(SlotList raw, const TMultiLayerObjectList& flex) {
    // Ends just after the last shared slot. It reaches 0 when none is shared. SlotsAboveFlex has
    // then taken all the slots, and adding them here would double them.
    int first = raw.Count();
    while (first > 0 && !IsShared(raw[first - 1])) {
        --first;
    }
    if (first == 0 || flex.empty()) {
        return {};
    }
    // The dielectric below the flex stack's last conductor is rigid, though its slot bears that conductor's name.
    if (SameText(raw[first - 1].fLayerObjectName, flex.Last().Lower.Name)) {
        // Steps back to include that slot and clears its upper conductor, which the last flex slot
        // already bears on its lower face.
        InitUpperElementProperties(raw[--first]);
    }
    SlotList below;
    // The last raw slot only hands its conductor up and is not added itself. Of six slots with the
    // first rigid one at 3, slots 3 and 4 are kept and get the conductors of 4 and 5 below.
    for (int i = first; i < raw.Count() - 1; ++i) {
        MoveConductorUp(raw[i], raw[i + 1]);
        below.Add(raw[i]);
    }
    return below;
}

/// The flex stack's slot for the dielectric below this layer, or kNotFound.
int FlexSlotOf(const TMultiLayerObjectList& flex, const IPCB_LayerObject& layer) {
    const std::string name = layer.GetState_LayerName();
    // The flex stack's last lower conductor lies on top of a rigid dielectric, so its name must
    // not lead to a flex slot.
    return flex.empty() || SameText(name, flex.Last().Lower.Name) ? kNotFound : GetIndexFromObjectName(flex, name);
}

/// Of the last slot, which was made from the layer at `index`.
void AssignRigidConductors(TMultiLayerObjectList& stack, const ConductorList& layers, int index,
                           const TMultiLayerObjectList& flex) {
    TMultiLayerObject& slot = stack.Last();
    if (slot.fLayerObjectType != ltCore) {
        AssignConductorsByKind(stack, layers, index);
    } else if (index == 0 || FlexSlotOf(flex, *layers[index - 1]) == kNotFound) {
        AssignUpperLayerData_V7(slot, *layers[index]);
    }
    const LayerObjectV7Ptr next = ConductorAfter(layers, index);
    // A following layer that begins a flex slot is left to that slot's upper face.
    if (next && FlexSlotOf(flex, *next) == kNotFound) {
        AssignLowerLayerData_V7(slot, *next);
    }
    if (IsBottomConductor(next)) {
        slot.fLayerObjectName = next->GetState_LayerName();
    }
}

/// Where flex and rigid slots meet, each may have left the conductor between them to the other.
void AddMissingConductors(TMultiLayerObjectList& stack, int firstSlot, const ConductorList& layers) {
    for (int i = firstSlot + 1; i < stack.Count(); ++i) {
        if (!stack[i - 1].Lower.IsPresent() && !stack[i].Upper.IsPresent()) {
            // One slot was added for each layer from the top, so the conductor between two slots
            // has the lower slot's index, counted from firstSlot. Slots that were there before are
            // not touched.
            AssignUpperLayerData_V7(stack[i], *layers[i - firstSlot]);
        }
    }
    // The count is tested first, so Last() is not asked of an empty list of layers.
    if (stack.Count() > firstSlot && IsBottomConductor(layers.Last()) && !stack.Last().Lower.IsPresent()) {
        AssignLowerLayerData_V7(stack.Last(), *layers.Last());
    }
}

}  // namespace

void PopulateRigidStackInRigidFlexPcb(TMultiLayerObjectList& stack, const LayerStackPtr& substack,
                                      TMultiLayerObjectList& flex) {
    PopulateFromAdLayerStack(stack, substack);
    // Empties the stack, which is then rebuilt in order from the top down.
    SlotList raw = stack.TakeItems();
    MarkSharedSlots(raw, flex);
    stack.Append(SlotsAboveFlex(raw));
    AddLayerDataFromMlObjectList(stack, flex);
    // With a flex bottom pair no rigid slots follow the flex stack.
    if (!flex.fBottomLayerPairIsFlex) {
        stack.Append(SlotsBelowFlex(std::move(raw), flex));
    }
    // The rebuilt stack has other positions than the raw one, so the marks are set again.
    MarkSharedSlots(stack, flex);
}

void PopulateRigidStackInFlexPcb(TMultiLayerObjectList& stack, const LayerStackPtr& substack,
                                 TMultiLayerObjectList& flex) {
    AssignStackIdentity(stack, substack, "Layer Stack ManagerFor Rigid Flex");
    if (!substack) {
        return;
    }
    const ConductorList layers = CollectElectricalLayerObjects(substack);
    const int firstSlot = stack.Count();
    double offset = 0.0;
    // The bottom conductor gets no slot, having no dielectric below it. It becomes the lower
    // conductor of the last slot.
    for (int i = 0; i < layers.Count() && !IsBottomConductor(layers[i]); ++i) {
        if (i == 0) {
            stack.fCommonCopperThickness = layers[i]->GetState_CopperThickness();
        }
        if (const int shared = FlexSlotOf(flex, *layers[i]); shared != kNotFound) {
            // The shapes leave the flex stack here, so another sub-stack filled from the same flex
            // stack gets the slot's properties and conductors but not its shapes.
            stack.Add(CreateFromMlObject(WithShapesMovedOut(flex[shared])));
            stack.Last().fIsFlexElement = true;
        } else {
            AddPlacedSlot(stack, layers, i, offset);
            AssignRigidConductors(stack, layers, i, flex);
        }
    }
    AddMissingConductors(stack, firstSlot, layers);
    AssignSolderMaskData(stack, substack);
    UpdateBoardThickness(stack);
}

}  // namespace quorvel
