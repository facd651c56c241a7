// Boards with typical stacks, and a stack as one line of text.
#pragma once

#include <string>
#include <vector>

#include "base/text/string_list.h"
#include "layerstack/editor/stack_reading.h"
#include "layerstack/table/table_text.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"
#include "tests/support/projections.h"

namespace quorvel::test {

/// "Top/Core/L2 /Prepreg/ L3/Core/Bottom". A plane has a "#" in front.
inline std::string Sketch(const TMultiLayerObjectList& stack) {
    const auto name = [](const SlotSide& side) {
        return side.IsPresent() ? (side.IsInternalPlane ? "#" : "") + side.Name : "";
    };
    TStringList slots;
    for (const TMultiLayerObject& slot : stack) {
        slots.Add(name(slot.Upper) + '/' + ObjectTypeToStr(slot) + '/' + name(slot.Lower));
    }
    return Join(slots, " ");
}

inline std::vector<double> OffsetsOf(const TMultiLayerObjectList& stack) {
    return Project(stack, &SlotProperties::fLayerObjectOffset);
}

inline std::vector<std::string> SlotNamesOf(const TMultiLayerObjectList& stack) {
    return Project(stack, &SlotProperties::fLayerObjectName);
}

inline TDataHolderList TableOf(const TStringList& lines) {
    TDataHolderList table;
    LoadFromStringList(table, ',', lines);
    return table;
}

class StackTest : public EditorTest {
protected:
    /// One letter for each dielectric from the top: 'c' a core, 'p' a prepreg, in capitals with a plane above it.
    /// Dielectric n, from 1, is 10 n mil thick and conductor n is n mil; the masks are 0.4 mil. The conductors are
    /// called Top, L2, L3 ... Bottom, and signal layer n is SignalLayer(n).
    void Build(std::string_view dielectrics, TLayerStackStyle style = eLayerStack_Pairs) {
        std::vector<StackLayer> layers;
        for (const char kind : dielectrics) {
            const int n = static_cast<int>(layers.size()) + 1;
            const TV7_Layer layer = kind == 'C' || kind == 'P' ? InternalPlane(n) : SignalLayer(n);
            layers.push_back({layer, kind == 'c' || kind == 'C' ? eCore : ePrePreg, Mils(10 * n), Mils(n)});
            Layer(layer).name = n == 1 ? "Top" : "L" + std::to_string(n);
        }
        layers.push_back({.layer = eV6_BottomLayer, .copperThickness = Mils(static_cast<int>(layers.size()) + 1)});
        Layer(eV6_BottomLayer).name = "Bottom";
        SetStack(board, layers, style);
    }

    TMultiLayerObjectList Read(std::string_view dielectrics, TLayerStackStyle style = eLayerStack_Pairs) {
        Build(dielectrics, style);
        return CreateFromLsm(board);
    }

    standin::LayerData& Layer(TV7_Layer layer) { return board->Edit().EditLayer(layer); }
    ConductorList Conductors() const { return CollectStackLayerObjects(board->GetLayerStackV7()); }
    LayerStackPtr Substack(int index) const { return board->GetMasterLayerStack()->Substacks(index); }
};

}  // namespace quorvel::test
