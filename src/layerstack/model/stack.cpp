/*
 * Copies one layer stack into another and finds slots by name, parameter or layer.
 * PopulateFromMlObjectList drives the copy: it hands over the properties, rebuilds the slots from
 * the source's and then takes the board-level shapes, so the source ends up without its slots'
 * conductor and keepout shapes. The lookups change nothing, and the via test rests on them: it
 * turns layers into side numbers that can be compared.
 */
#include "layerstack/model/stack.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/text/text.h"

namespace quorvel {

int TMultiLayerObjectList::CheckedSlot(int index) const {
    // Comes first because the message below would otherwise offer the slots 0 to -1.
    if (empty()) {
        throw std::out_of_range("The board's layer stack has no copper layers");
    }
    if (index < 0 || index >= Count()) {
        throw std::out_of_range(
            fmt::format("The board's layer stack has no slot {}: its slots are 0 to {}", index, Count() - 1));
    }
    return index;
}

void AddPropertiesFromMlObjectList(TMultiLayerObjectList& stack, const TMultiLayerObjectList& source) {
    // Only the StackProperties part is assigned, so the slots and board-level shapes of `stack`
    // stay.
    static_cast<StackProperties&>(stack) = source;
}

void AddLayerDataFromMlObjectList(TMultiLayerObjectList& stack, TMultiLayerObjectList& source) {
    // The count is taken once, so the loop ends even if both arguments are the same, growing
    // stack.
    for (int i = 0, count = source.Count(); i < count; ++i) {
        stack.Add(CreateFromMlObject(WithShapesMovedOut(source[i])));
    }
}

void PopulateFromMlObjectList(TMultiLayerObjectList& stack, TMultiLayerObjectList& source) {
    // Without this, Clear would empty the source before its slots are read.
    if (&stack == &source) {
        return;
    }
    AddPropertiesFromMlObjectList(stack, source);
    stack.Clear();
    AddLayerDataFromMlObjectList(stack, source);
    stack.fPcbProfile = source.fPcbProfile;
    stack.fPcbCutOuts = source.fPcbCutOuts;
    stack.fThroughHoles = source.fThroughHoles;
    stack.fHeightRules.Append(source.fHeightRules);
    stack.fViaData = source.fViaData;
}

std::string StackUpToString(const TMultiLayerObjectList& stack) {
    switch (stack.fStackUp) {
    case suLayerPairs: return "Layer Pairs";
    case suInternalLayerPairs: return "Internal Layer Pairs";
    case suBuildUp: return "Build Up";
    case suCustom: return "Custom";
    }
    return "Unknown";
}

int GetIndexFromObjectName(const TMultiLayerObjectList& stack, std::string_view name) {
    return stack.IndexWhere([&](const TMultiLayerObject& slot) { return SameText(slot.fLayerObjectName, name); });
}

int GetIndexFromLayerNameUpperOrLower(const TMultiLayerObjectList& stack, std::string_view name) {
    return stack.IndexWhere([&](const TMultiLayerObject& slot) {
        return !name.empty() && (SameText(slot.Upper.Name, name) || SameText(slot.Lower.Name, name));
    });
}

int GetIndexFromLayerObjectParam(const TMultiLayerObjectList& stack, std::string_view paramValue) {
    return stack.IndexWhere(
        [&](const TMultiLayerObject& slot) { return SameText(slot.fLayerObjectParamValue, paramValue); });
}

int GetIndexFromLayerV6(const TMultiLayerObjectList& stack, TV6_Layer layer) {
    return stack.IndexWhere([&](const TMultiLayerObject& slot) {
        return LegacyLayerOrNone(slot.Upper.Layer) == layer || LegacyLayerOrNone(slot.Lower.Layer) == layer;
    });
}

double GetLayerOffsetForLayer(const TMultiLayerObjectList& stack, TV7_Layer layer) {
    double offset = 0.0;
    // The loop runs on after a match: a layer that is the lower conductor of slot 1 and the upper
    // one of slot 2 gives the offset of slot 2.
    for (const TMultiLayerObject& slot : stack) {
        if (slot.Upper.Layer == layer || slot.Lower.Layer == layer) {
            offset = slot.fLayerObjectOffset;
        }
    }
    return offset;
}

int LayerPositionIndexFromLayer(const TMultiLayerObjectList& stack, TV6_Layer layer) {
    const int index = GetIndexFromLayerV6(stack, layer);
    // A layer on slot 2 gives 4 for the upper side and 5 for the lower; the upper side wins if
    // both carry it.
    return index == kNotFound ? kNotFound
                              : CalcLayerPositionIndex(index, LegacyLayerOrNone(stack[index].Upper.Layer) == layer);
}

bool AddBlindOrBuriedViaHoleTest(const TMultiLayerObjectList& stack, TV6_Layer start, TV6_Layer stop, int slotIndex) {
    // For slot 1, with sides 2 and 3, a via from side 1 to side 3 passes, since 1 <= 2 and 3 >= 3.
    // One from side 3 to side 5 does not, since 3 > 2.
    return LayerPositionIndexFromLayer(stack, start) <= CalcLayerPositionIndex(slotIndex, true) &&
           LayerPositionIndexFromLayer(stack, stop) >= CalcLayerPositionIndex(slotIndex, false);
}

}  // namespace quorvel
