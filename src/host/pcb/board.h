// A board, and the editor's PCB server.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/pcb/layer_stack.h"
#include "host/pcb/primitive.h"
#include "host/pcb/rules.h"

namespace quorvel {

struct ViewConfig {
    std::string Type;  ///< The kind of view; that of a flat view contains "2D".
    std::string Text;  ///< name=value items joined by "|".
};

class IPCB_Board : public IPCB_Object {
public:
    virtual std::string GetState_FileName() const = 0;
    virtual TCoord GetState_XOrigin() const = 0;
    virtual void SetState_XOrigin(TCoord value) = 0;
    virtual TCoord GetState_YOrigin() const = 0;
    virtual void SetState_YOrigin(TCoord value) = 0;
    virtual TUnit GetState_DisplayUnit() const = 0;
    virtual double GetState_SnapGridSize() const = 0;
    virtual void SetState_SnapGridSize(double value) = 0;

    /// An object that is on the board already stays there once.
    virtual void AddPCBObject(const PrimitivePtr& object) = 0;
    virtual void RemovePCBObject(const PrimitivePtr& object) = 0;
    virtual void DispatchMessage(const PrimitivePtr& source, const PrimitivePtr& destination, BoardMessage message,
                                 const PrimitivePtr& data) = 0;
    virtual IteratorPtr BoardIterator_Create() const = 0;
    /// For searches by area.
    virtual IteratorPtr SpatialIterator_Create() const = 0;

    virtual BoardOutlinePtr GetBoardOutline() const = 0;
    virtual void UpdateBoardOutline() = 0;
    /// Makes the outline anew from the tracks and arcs of a layer.
    virtual void RebuildBoardOutline(TV7_Layer layer) = 0;

    virtual TV7_Layer GetState_CurrentLayerV7() const = 0;
    virtual TColor GetState_LayerColor(TV6_Layer layer) const = 0;
    virtual bool GetState_LayerIsDisplayed(TV7_Layer layer) const = 0;
    virtual void SetState_LayerIsDisplayed(TV7_Layer layer, bool value) = 0;
    virtual std::unique_ptr<IPCB_LayerObjectIterator> MechanicalLayerIterator() const = 0;
    virtual LayerStackPtr GetLayerStack() const = 0;
    virtual LayerStackV7Ptr GetLayerStackV7() const = 0;
    virtual MasterLayerStackPtr GetMasterLayerStack() const = 0;

    virtual bool GetState_ViewConfigIs3D() const = 0;
    virtual std::optional<ViewConfig> GetState_ViewConfigAsString() const = 0;
    virtual void ViewManager_FullUpdate() = 0;

    // The user picks; nothing when the user cancels.
    virtual std::optional<TCoordPoint> ChooseLocation(const std::string& prompt) = 0;
    virtual std::optional<TCoordRect> ChooseRectangleByCorners(const std::string& firstPrompt,
                                                               const std::string& secondPrompt) = 0;
};

class IPCB_SystemOptions : public IPCB_Object {
public:
    virtual bool GetState_DoOnlineDRC() const = 0;
    virtual void SetState_DoOnlineDRC(bool value) = 0;
    virtual TPolygonRepourMode GetState_PolygonRepour() const = 0;
    virtual void SetState_PolygonRepour(TPolygonRepourMode value) = 0;
    virtual TColor GetState_BoardAreaColor() const = 0;
    virtual TColor GetState_SheetAreaColor() const = 0;
};

/// Every handle that it gives may be null.
class IPCB_ServerInterface : public IPCB_Object {
public:
    virtual BoardPtr GetCurrentPCBBoard() const = 0;
    virtual LibraryPtr GetCurrentPCBLibrary() const = 0;
    virtual SystemOptionsPtr SystemOptions() const = 0;

    // New objects belong to nothing until they are added.
    virtual PrimitivePtr PCBObjectFactory(TObjectId kind, TDimensionKind dimension, TObjectCreationMode mode) = 0;
    virtual RulePtr PCBRuleFactory(TRuleKind kind) = 0;
    virtual ContourPtr PCBContourFactory() = 0;
    virtual LibComponentPtr CreatePCBLibComp() = 0;

    // The bracket round a batch of changes; brackets nest.
    virtual void PreProcess() = 0;
    virtual void PostProcess() = 0;
};

}  // namespace quorvel
