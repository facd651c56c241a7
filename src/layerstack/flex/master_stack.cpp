/*
 * Builds the list of stacks of a rigid-flex board. The constructor reads the board's raw stack,
 * and GetFlexStacks turns each flex sub-stack into paired slots, borrowing from that raw stack
 * when the flex ends in the bottom layer. The sub-stacks are then appended, shaped by the first
 * entry of fFlexStacks, so that entry has to exist by then. Offsets start within each stack and
 * are then shifted by conductor name, and the alignment compares the shifted values. State passes
 * from step to step in the master record, so a step that runs too early works on empty lists or
 * unshifted offsets.
 */
#include "layerstack/flex/master_stack.h"

#include <optional>

#include "base/text/text.h"
#include "host/pcb/board.h"
#include "layerstack/editor/stack_reading.h"
#include "layerstack/model/stack_measures.h"
#include "layerstack/model/stack_shaping.h"

namespace quorvel {
namespace {

// In editor units, as the slots' offsets must be when they are compared.
constexpr double kAlignmentTolerance = 0.1 * kCoordsPerMil;
// Negative, so that OffsetFlexStacks, which acts on offsets above 0 alone, leaves the stack where
// it is.
constexpr double kNoOffset = -1.0;

// Sub-stacks that the editor returns as null are skipped, so a position in the result can differ
// from the editor's index. Without a master stack the result is empty.
List<LayerStackPtr> SubstacksOf(const TMasterLayerStackList& master) {
    List<LayerStackPtr> substacks;
    const MasterLayerStackPtr& source = master.fMasterAdLayerStack;
    for (int i = 0; source && i < source->SubstackCount(); ++i) {
        if (LayerStackPtr substack = source->Substacks(i)) {
            substacks.Add(std::move(substack));
        }
    }
    return substacks;
}

/// Of at least two raw slots, the last goes and leaves its conductor to the one above. Inner prepregs give theirs up.
void PairFlexConductors(TMultiLayerObjectList& flex) {
    // Taken out first, because the loop and Last() below count on the shortened list. With core
    // L1, prepreg L2, core L3 and a last slot L4, the first core gets L2 as its lower conductor,
    // the prepreg is left without an upper one, and the last core keeps L3 above and gets L4
    // below.
    const TMultiLayerObject last = flex.Extract(flex.Count() - 1);
    // The first and last remaining slots are passed over: the first has no slot above it to take
    // its conductor, and the last keeps its own upper one.
    for (int i = 1; i < flex.Count() - 1; ++i) {
        if (flex[i].fLayerObjectType == ltPrePreg) {
            MoveConductorUp(flex[i - 1], flex[i]);
        }
    }
    if (const TMlLayerType type = flex.Last().fLayerObjectType; type == ltCore || type == ltPrePreg) {
        AssignLowerElementPropertiesFromUpperElements(flex.Last(), last);
    }
}

void AssignMatchingFlexLayerIndex(TMultiLayerObjectList& rigid, const TMultiLayerObjectList& flex) {
    // A single flex slot is matched by position, not by name. It is the second last rigid slot,
    // the last dielectric above the slot that only brings the bottom conductor. For a rigid stack
    // of one slot, max turns -1 into 0.
    if (flex.Count() == 1 && !rigid.empty() && (rigid.Count() == 1 || flex.fBottomLayerPairIsFlex)) {
        rigid[std::max(rigid.Count() - 2, 0)].fMatchingFlexStackLayerIndex = 0;
        return;
    }
    // The last raw slot is left out, and with a flex bottom pair the slot above it too. Of five
    // slots, 0 to 3 are searched, or 0 to 2 with a flex bottom pair. The search ends at the first
    // match, so one slot at most is marked.
    const int end = rigid.Count() - (flex.fBottomLayerPairIsFlex ? 2 : 1);
    for (int i = 0; i < end; ++i) {
        if (const int match = GetIndexFromLayerNameUpperOrLower(flex, rigid[i].fLayerObjectName); match != kNotFound) {
            rigid[i].fMatchingFlexStackLayerIndex = match;
            return;
        }
    }
}

/// The stack of a rigid sub-stack of `board`, in which the first slot that `flex` shares is marked.
TMultiLayerObjectList RigidStackOfSubstack(const BoardPtr& board, const LayerStackPtr& substack,
                                           const TMultiLayerObjectList& flex) {
    TMultiLayerObjectList rigid;
    rigid.fBoard = board;
    PopulateFromAdLayerStack(rigid, substack);
    HandleVudedoBottomLayer(rigid);
    AssignMatchingFlexLayerIndex(rigid, flex);
    UpdateBoardThickness(rigid);
    return rigid;
}

// Needs GetFlexStacks to have run, since without an entry in fFlexStacks it returns an empty
// stack. Each flex sub-stack is filled from the first entry, whichever sub-stack it is, and
// differs only in fName.
TMultiLayerObjectList StackOfSubstack(TMasterLayerStackList& master, const LayerStackPtr& substack) {
    TMultiLayerObjectList stack;
    if (master.fFlexStacks.empty()) {
        return stack;
    }
    if (substack->GetState_IsFlex()) {
        PopulateFromMlObjectList(stack, master.fFlexStacks.First());
    } else {
        stack = RigidStackOfSubstack(master.fBoard, substack, master.fFlexStacks.First());
        stack.fBoard = master.fBoard;
        stack.fStackName = substack->GetState_Name();
    }
    // Set after the filling, so that the sub-stack's own name is the one that the searches by name
    // find.
    stack.fName = substack->GetState_Name();
    return stack;
}

// Compares offsets, not names, so both stacks must already have been moved to their final depth.
bool MarkSlotLevelWithFlex(TMultiLayerObjectList& stack, const TMultiLayerObjectList& flex) {
    for (TMultiLayerObject& slot : stack) {
        const int match = flex.IndexWhere([&](const TMultiLayerObject& flexSlot) {
            return SameValue(flexSlot.fLayerObjectOffset, slot.fLayerObjectOffset, kAlignmentTolerance);
        });
        if (match != kNotFound) {
            slot.fMatchingFlexStackLayerIndex = match;
            return true;
        }
    }
    return false;
}

bool IsCalledBottomLayer(const TMultiLayerObject& slot) {
    // An exact comparison that minds case, unlike the SameText used for stack and conductor names.
    return slot.fLayerObjectName == "Bottom Layer";
}

// A copy, so the caller can write to the stacks while using it. When several rigid stacks have
// such a slot, the properties of the last one win, while a conductor from an earlier one stays if
// the later slot has none on that face.
std::optional<TMultiLayerObject> RigidBottomSlot(const TMasterLayerStackList& master) {
    std::optional<TMultiLayerObject> bottom;
    for (const TMultiLayerObjectList& stack : master) {
        if (const int index = stack.IndexWhere(IsCalledBottomLayer); !stack.fIsFlex && index != kNotFound) {
            AssignSlotValues(bottom ? *bottom : bottom.emplace(), stack[index]);
        }
    }
    return bottom;
}

}  // namespace

TMasterLayerStackList::TMasterLayerStackList(BoardPtr board) : fBoard(std::move(board)) {
    if (fBoard) {
        // May be null, in which case SubstacksOf gives an empty list and the board counts as not
        // flex.
        fMasterAdLayerStack = fBoard->GetMasterLayerStack();
        PopulateFromAdLayerStack(fAdRawPcbStack, fBoard->GetLayerStack());
        DetectFlexSubstacks(*this);
    }
}

void DetectFlexSubstacks(TMasterLayerStackList& master) {
    master.fIsFlexPcb = std::ranges::any_of(SubstacksOf(master), &IPCB_LayerStack::GetState_IsFlex);
}

int GetIndexOfStackByName(const TMasterLayerStackList& master, std::string_view name) {
    return master.IndexWhere([&](const TMultiLayerObjectList& stack) { return SameText(stack.fName, name); });
}

TMultiLayerObjectList* GetStackByName(TMasterLayerStackList& master, std::string_view name) {
    // The pointer leads into the list itself, so changes through it change the master's stack.
    const int index = GetIndexOfStackByName(master, name);
    return index == kNotFound ? nullptr : &master[index];
}

double GetStackThicknessByName(const TMasterLayerStackList& master, std::string_view name) {
    const int index = GetIndexOfStackByName(master, name);
    // A result of 0 does not tell a missing stack from one whose thickness is 0.
    return index == kNotFound ? 0.0 : master[index].fBoardThickessForExtrusion;
}

int FindFlexStackIndex(TMasterLayerStackList& master) {
    const int index = master.IndexWhere([](const TMultiLayerObjectList& stack) { return stack.fIsFlex; });
    // A failed search leaves the earlier fFlexStackIndex in place, so callers should go by the
    // return value.
    if (index != kNotFound) {
        master.fFlexStackIndex = index;
    }
    return index;
}

void GetFlexStacks(TMasterLayerStackList& master) {
    for (const LayerStackPtr& substack : SubstacksOf(master)) {
        if (!substack->GetState_IsFlex()) {
            continue;
        }
        TMultiLayerObjectList flex;
        PopulateFromAdLayerStack(flex, substack);
        // Comes before the thickness is measured, because it removes a slot and can replace the
        // values of another.
        ConfigureFlexStackFromRawAdStack(master, flex);
        UpdateBoardThickness(flex);
        flex.fBoard = master.fBoard;
        flex.fStackName = substack->GetState_Name();
        flex.fIsFlex = true;
        // Appends without clearing, so a second call would add the same stacks again.
        master.fFlexStacks.Add(std::move(flex));
    }
}

bool ConfigureFlexStackFromRawAdStack(TMasterLayerStackList& master, TMultiLayerObjectList& flex) {
    if (flex.empty()) {
        return false;
    }
    // Both facts are read before the pairing, which removes the last slot and with it the
    // conductor that is tested here.
    const bool endsInBottomLayer = flex.Last().Upper.Layer == eV6_BottomLayer;
    const bool singleLayer = flex.Count() == 1;
    if (!singleLayer) {
        PairFlexConductors(flex);
    }
    // A single raw slot has no dielectric partner of its own and is always completed from the
    // board. After pairing, only a core is. Two raw slots that end in the bottom layer become one,
    // so the index passed is 0.
    if (endsInBottomLayer && (singleLayer || flex.Last().fLayerObjectType == ltCore)) {
        AssignBottomLayerInFlexStack(master, flex.Count() - 1, flex);
    }
    return true;
}

// The slot index must be valid for the flex stack, as only emptiness is checked.
bool AssignBottomLayerInFlexStack(TMasterLayerStackList& master, int slotIndex, TMultiLayerObjectList& flex) {
    const TMultiLayerObjectList& raw = master.fAdRawPcbStack;
    if (flex.empty() || raw.empty()) {
        return false;
    }
    // The last raw slot stands for the bottom conductor, so the dielectric is the one before it:
    // index 4 of six. With one raw slot, that slot serves as both.
    const TMultiLayerObject& lastDielectric = raw[std::max(raw.Count() - 2, 0)];
    TMultiLayerObject& slot = flex[slotIndex];
    // Has to come first, since it overwrites the properties, name included, and the conductors
    // that the next lines set.
    AssignSlotValues(slot, lastDielectric);
    AssignLowerElementPropertiesFromUpperElements(slot, raw.Last());
    AssignUpperElementPropertiesFromLowerElements(slot, lastDielectric);
    slot.fLayerObjectName = flex.fBottomLayerName;
    flex.fBottomLayerPairIsFlex = true;
    master.fBottomLayerStackIsFlexLayer = true;
    return true;
}

void PopulateWithMainStackup(TMasterLayerStackList& master, TMultiLayerObjectList& main) {
    PopulateFromMlObjectList(master.fMainPcbLayerStack, main);
}

void PopulateWithStackupsUsingAdMasterLayerStack(TMasterLayerStackList& master) {
    for (const LayerStackPtr& substack : SubstacksOf(master)) {
        // Appends in the order of the sub-stacks and does not clear the list first.
        master.Add(StackOfSubstack(master, substack));
    }
}

void AddOffsets(TMasterLayerStackList& master) {
    // Gives each stack offsets of its own, which the shift between stacks then reads.
    std::ranges::for_each(master, CalcLayerOffsets);
    OffsetFlexStacks(master);
}

void OffsetFlexStacks(TMasterLayerStackList& master) {
    for (int i = 0; i < master.Count(); ++i) {
        // Each shift is seen by the stacks handled after it, so list order matters. If a stack's
        // first conductor lies at 12 in one stack and at 20 in another, the stack moves by 20.
        // Both 0 and -1 mean no move.
        if (const double offset = GetStackTopOffsetInOtherStack(master, i); offset > 0.0) {
            ApplyOffset(master[i], offset);
        }
    }
}

double GetStackTopOffsetInOtherStack(const TMasterLayerStackList& master, int index) {
    const TMultiLayerObjectList& stack = master[index];
    if (stack.empty() || stack.First().Upper.Name.empty() || master.Count() == 1) {
        return kNoOffset;
    }
    // A stack that has yet to be moved down shows the conductor too high, so the deepest place is the true one.
    double offset = 0.0;
    for (const TMultiLayerObjectList& other : master) {
        // First slots are passed over, so stacks that begin with the same conductor do not shift
        // each other.
        for (int i = 1; &other != &stack && i < other.Count(); ++i) {
            if (SameText(other[i].Upper.Name, stack.First().Upper.Name)) {
                offset = std::max(offset, other[i].fLayerObjectOffset);
            }
        }
    }
    return offset;
}

// Stops at the first stack that gets a mark. Only the chosen flex stack is excluded, so a second
// flex stack in the list is searched like the rest. Without a flex stack the loop does not start,
// and the index is never used.
bool AlignNonFlexStacksWithFlexStack(TMasterLayerStackList& master) {
    const int flexIndex = FindFlexStackIndex(master);
    for (int i = 0; flexIndex != kNotFound && i < master.Count(); ++i) {
        if (i != flexIndex && MarkSlotLevelWithFlex(master[i], master[flexIndex])) {
            return true;
        }
    }
    return false;
}

void AssignLayerThicknessForBottomFlexLayer(TMasterLayerStackList& master) {
    const std::optional<TMultiLayerObject> bottom = RigidBottomSlot(master);
    if (!bottom) {
        return;
    }
    for (TMultiLayerObjectList& stack : master) {
        for (TMultiLayerObject& slot : stack) {
            if (stack.fIsFlex && IsCalledBottomLayer(slot)) {
                AssignSlotValues(slot, *bottom);
                // The slot may have taken on another thickness, so the stack's total is measured
                // again.
                UpdateBoardThickness(stack);
            }
        }
    }
}

}  // namespace quorvel
