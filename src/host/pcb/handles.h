// Handles to the editor's board objects. A handle may be null, stays valid after its object is removed, and is
// equal to every other handle of the same object.
#pragma once

#include <memory>

#include "base/list.h"

namespace quorvel {

using PrimitivePtr = std::shared_ptr<class IPCB_Primitive>;
using NetPtr = std::shared_ptr<class IPCB_Net>;
using DimensionPtr = std::shared_ptr<class IPCB_Dimension>;
using TrackPtr = std::shared_ptr<class IPCB_Track>;
using ArcPtr = std::shared_ptr<class IPCB_Arc>;
using PadPtr = std::shared_ptr<class IPCB_Pad>;
using ViaPtr = std::shared_ptr<class IPCB_Via>;
using FillPtr = std::shared_ptr<class IPCB_Fill>;
using TextPtr = std::shared_ptr<class IPCB_Text>;
using ContourPtr = std::shared_ptr<class IPCB_Contour>;
using GeometricPolygonPtr = std::shared_ptr<class IPCB_GeometricPolygon>;
using StrokeArrayPtr = std::shared_ptr<class IPCB_StrokeArray>;
using RegionPtr = std::shared_ptr<class IPCB_Region>;
using BoardRegionPtr = std::shared_ptr<class IPCB_BoardRegion>;
using GroupPtr = std::shared_ptr<class IPCB_Group>;
using PolygonPtr = std::shared_ptr<class IPCB_Polygon>;
using SplitPlanePtr = std::shared_ptr<class IPCB_SplitPlane>;
using BoardOutlinePtr = std::shared_ptr<class IPCB_BoardOutline>;
using ComponentPtr = std::shared_ptr<class IPCB_Component>;
using ComponentBodyPtr = std::shared_ptr<class IPCB_ComponentBody>;
using ModelPtr = std::shared_ptr<class IPCB_Model>;
using LibComponentPtr = std::shared_ptr<class IPCB_LibComponent>;
using LibraryPtr = std::shared_ptr<class IPCB_Library>;
using BoardPtr = std::shared_ptr<class IPCB_Board>;
using RulePtr = std::shared_ptr<class IPCB_Rule>;
using LayerObjectPtr = std::shared_ptr<class IPCB_LayerObject>;
using MechanicalLayerPtr = std::shared_ptr<class IPCB_MechanicalLayer>;
using DielectricObjectPtr = std::shared_ptr<class IPCB_DielectricObject>;
using SolderMaskLayerPtr = std::shared_ptr<class IPCB_SolderMaskLayer>;
using LayerStackPtr = std::shared_ptr<class IPCB_LayerStack>;
using MasterLayerStackPtr = std::shared_ptr<class IPCB_MasterLayerStack>;
using SystemOptionsPtr = std::shared_ptr<class IPCB_SystemOptions>;
using LayerObjectV7Ptr = std::shared_ptr<class IPCB_LayerObject_V7>;
using LayerStackV7Ptr = std::shared_ptr<class IPCB_LayerStack_V7>;
using RoomPtr = std::shared_ptr<class IPCB_ConfinementConstraint>;
using HeightRulePtr = std::shared_ptr<class IPCB_MaxMinHeightConstraint>;
using ClearanceRulePtr = std::shared_ptr<class IPCB_ClearanceConstraint>;
using DiffPairRulePtr = std::shared_ptr<class IPCB_DifferentialPairsRoutingRule>;
using PcbServerPtr = std::shared_ptr<class IPCB_ServerInterface>;

/// Board objects in the order in which they were found.
using PrimitiveList = List<PrimitivePtr>;

/// The base of every board interface: an object with an identity, which is never copied.
class IPCB_Object {
public:
    IPCB_Object() = default;
    IPCB_Object(const IPCB_Object&) = delete;
    IPCB_Object& operator=(const IPCB_Object&) = delete;
    virtual ~IPCB_Object() = default;
};

/// The same object seen through another interface; null when it has none such.
template <typename Interface, typename Source>
std::shared_ptr<Interface> As(const std::shared_ptr<Source>& object) {
    return std::dynamic_pointer_cast<Interface>(object);
}

}  // namespace quorvel
