// What a board holds besides its objects: layers, stacks and the state of its view.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/pcb/layer_stack.h"
#include "host/pcb/types.h"

namespace quorvel::standin {

struct DielectricData {
    std::string name;
    TDielectricType type = eNoDielectric;
    std::string material;
    TCoord height = 0;
    double constant = 0.0;

    bool operator==(const DielectricData&) const = default;
};

struct LayerData {
    std::string name;
    TColor colour = 0;
    bool displayed = true;
    bool enabled = true;         ///< Of a mechanical layer.
    TCoord copperThickness = 0;  ///< Of a conductor.
    DielectricData dielectric;   ///< Below a conductor.

    bool operator==(const LayerData&) const = default;
};

/// A layer as a new board has it. Conductors are 1.4 mil thick, with a core of 60 mil below the top layer only; of
/// the mechanical layers only the first is enabled and displayed.
LayerData DefaultLayerData(TV7_Layer layer);

/// True for the signal layers and the internal planes.
bool IsConductor(TV7_Layer layer);

struct StackData {
    std::string name = "Board Layer Stack";
    std::string id = "1";
    bool flex = false;
    TLayerStackStyle style = eLayerStack_Pairs;
    std::vector<TV7_Layer> conductors = {eV6_TopLayer, eV6_BottomLayer};  ///< From the top.
    std::optional<DielectricData> topMask = DielectricData{"Top Solder", eSurfaceMaterial, "Solder Resist", 4000, 3.5};
    std::optional<DielectricData> bottomMask =
        DielectricData{"Bottom Solder", eSurfaceMaterial, "Solder Resist", 4000, 3.5};
    bool showTopMask = false;
    bool showBottomMask = false;

    /// The conductor's place from the top, or kNotFound.
    int PositionOf(TV7_Layer layer) const;

    bool operator==(const StackData&) const = default;
};

struct BoardData {
    TCoordPoint origin;
    TUnit displayUnit = eImperial;
    double snapGrid = 5.0 * kCoordsPerMil;
    TV7_Layer currentLayer = eV6_TopLayer;

    bool viewIs3D = false;
    bool editingOutline = false;
    /// The view's configuration while it is 3-D.
    std::string view3D =
        "RECORD=BOARD|CFG3D.BOARDCORECOLOR=13491161|CFG3D.COPPERCOLOR=3323360|CFG3D.TOPSILKSCREENCOLOR=15461355|"
        "CFG3D.TOPSOLDERMASKCOLOR=3307556|CFG3D.TOPSOLDERMASKCOLOROPACITY=0.8";

    /// The layers that may differ from DefaultLayerData. Mechanical layers beyond the sixteenth exist only here.
    std::map<TV7_Layer, LayerData> layers;
    StackData stack;
    std::string masterStackName = "Master Stack";
    /// Without any, the board has no master stack. Their conductors are those of `layers`.
    std::vector<StackData> substacks;

    LayerData Layer(TV7_Layer layer) const;
    LayerData& EditLayer(TV7_Layer layer);
    /// The layers that the board has, in ascending order.
    std::vector<TV7_Layer> AllLayers() const;
};

}  // namespace quorvel::standin
