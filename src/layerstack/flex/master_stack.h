// The stacks of a rigid-flex board, one for each of the editor's sub-stacks.
//
// A master list is filled in this order: GetFlexStacks, PopulateWithMainStackup,
// PopulateWithStackupsUsingAdMasterLayerStack, AddOffsets, AlignNonFlexStacksWithFlexStack. Only the first flex stack
// shapes the others.
#pragma once

#include <string_view>

#include "layerstack/model/stack.h"

namespace quorvel {

struct TMasterLayerStackList : List<TMultiLayerObjectList> {
    /// Reads the board's raw stack and whether it has a flex sub-stack. The list itself starts empty.
    explicit TMasterLayerStackList(BoardPtr board = nullptr);

    TMultiLayerObjectList& GetStackRecord(int index) { return (*this)[index]; }
    const TMultiLayerObjectList& GetStackRecord(int index) const { return (*this)[index]; }

    BoardPtr fBoard;
    MasterLayerStackPtr fMasterAdLayerStack;  ///< Null when the board has none.
    bool fIsFlexPcb = false;
    TMultiLayerObjectList fMainPcbLayerStack;
    List<TMultiLayerObjectList> fFlexStacks;
    bool fBottomLayerStackIsFlexLayer = false;
    int fFlexStackIndex = kNotFound;
    TMultiLayerObjectList fAdRawPcbStack;  ///< One slot for each of the board's conductors.
};

/// Sets fIsFlexPcb.
void DetectFlexSubstacks(TMasterLayerStackList& master);

// By the stacks' fName, ignoring case: kNotFound, null or 0 when there is none.
int GetIndexOfStackByName(const TMasterLayerStackList& master, std::string_view name);
TMultiLayerObjectList* GetStackByName(TMasterLayerStackList& master, std::string_view name);
/// The substrate's thickness.
double GetStackThicknessByName(const TMasterLayerStackList& master, std::string_view name);

/// The first flex stack of the list, which fFlexStackIndex then keeps; or kNotFound.
int FindFlexStackIndex(TMasterLayerStackList& master);

/// Appends a stack for each flex sub-stack to fFlexStacks.
void GetFlexStacks(TMasterLayerStackList& master);
/// Turns the raw slots of a flex sub-stack into slots with a conductor on each face. True when it has any.
bool ConfigureFlexStackFromRawAdStack(TMasterLayerStackList& master, TMultiLayerObjectList& flex);
/// Makes one of the slots the board's last dielectric with its two conductors. False when either stack is empty.
bool AssignBottomLayerInFlexStack(TMasterLayerStackList& master, int slotIndex, TMultiLayerObjectList& flex);

/// By PopulateFromMlObjectList.
void PopulateWithMainStackup(TMasterLayerStackList& master, TMultiLayerObjectList& main);
/// Appends a stack for each sub-stack. Without a flex stack they stay empty and unnamed.
void PopulateWithStackupsUsingAdMasterLayerStack(TMasterLayerStackList& master);

/// CalcLayerOffsets on each stack, then OffsetFlexStacks.
void AddOffsets(TMasterLayerStackList& master);
/// Moves each stack down to where its first conductor lies in another.
void OffsetFlexStacks(TMasterLayerStackList& master);
/// Looks for the stack's first conductor in the other stacks, below their first slots: 0 when it is not there, and -1
/// when there is no such conductor or no other stack.
double GetStackTopOffsetInOtherStack(const TMasterLayerStackList& master, int index);
/// Marks the first slot of another stack that lies within 0.1 mil of a slot of the flex stack. False when none does.
bool AlignNonFlexStacksWithFlexStack(TMasterLayerStackList& master);
/// The flex stacks' slots called "Bottom Layer" take the values of the rigid stacks' one, if there is one.
void AssignLayerThicknessForBottomFlexLayer(TMasterLayerStackList& master);

}  // namespace quorvel
