// A board's layers as objects, and the stacks that order its conductors.
#pragma once

#include <cstdint>
#include <string>

#include "base/numbers.h"
#include "host/pcb/handles.h"
#include "host/pcb/layers.h"

namespace quorvel {

enum class TDielectricType : std::uint8_t { eNoDielectric, eCore, ePrePreg, eSurfaceMaterial, eFilm };
using enum TDielectricType;

enum class TLayerStackStyle : std::uint8_t {
    eLayerStack_Pairs,
    eLayerStacks_InsidePairs,
    eLayerStackBuildup,
    eLayerStackCustom
};
using enum TLayerStackStyle;

enum class TLayerClassID : std::uint8_t { eLayerClass_Electrical };
using enum TLayerClassID;

class IPCB_DielectricObject : public IPCB_Object {
public:
    virtual std::string GetState_LayerName() const = 0;
    virtual TDielectricType GetState_DielectricType() const = 0;
    virtual void SetState_DielectricType(TDielectricType value) = 0;
    virtual std::string GetState_DielectricMaterial() const = 0;
    virtual void SetState_DielectricMaterial(const std::string& value) = 0;
    virtual TCoord GetState_DielectricHeight() const = 0;
    virtual void SetState_DielectricHeight(TCoord value) = 0;
    virtual double GetState_DielectricConstant() const = 0;
    virtual void SetState_DielectricConstant(double value) = 0;
};

class IPCB_SolderMaskLayer : public IPCB_DielectricObject {};

class IPCB_LayerObject : public IPCB_Object {
public:
    virtual TV7_Layer V7_LayerID() const = 0;
    virtual TV6_Layer V6_LayerID() const = 0;
    virtual std::string GetState_LayerName() const = 0;
    virtual void SetState_LayerName(const std::string& value) = 0;
    virtual bool GetState_UsedByPrims() const = 0;
    virtual bool IsInLayerStack() const = 0;
};

/// A conductor.
class IPCB_LayerObject_V7 : public IPCB_LayerObject {
public:
    virtual TCoord GetState_CopperThickness() const = 0;
    virtual void SetState_CopperThickness(TCoord value) = 0;
    /// The dielectric below it; may be null.
    virtual DielectricObjectPtr Dielectric() const = 0;
};

class IPCB_MechanicalLayer : public IPCB_LayerObject {
public:
    virtual bool GetState_MechLayerEnabled() const = 0;
    virtual void SetState_MechLayerEnabled(bool value) = 0;
};

/// Starts before its first layer.
class IPCB_LayerObjectIterator : public IPCB_Object {
public:
    virtual bool Next() = 0;
    virtual TV7_Layer Layer() const = 0;
    virtual LayerObjectPtr LayerObject() const = 0;
};

/// The board's stack or one of its sub-stacks. Walks go from the top and give null at the end.
class IPCB_LayerStack : public IPCB_Object {
public:
    virtual std::string GetState_Name() const = 0;
    virtual std::string ID() const = 0;
    virtual bool GetState_IsFlex() const = 0;

    /// Any layer of the board, in the stack or not; null when the board has none such.
    virtual LayerObjectPtr LayerObject(TV7_Layer layer) const = 0;
    virtual LayerObjectPtr First(TLayerClassID layerClass) const = 0;
    virtual LayerObjectPtr Next(TLayerClassID layerClass, const LayerObjectPtr& layer) const = 0;

    // The solder masks; null when absent.
    virtual SolderMaskLayerPtr DielectricTop() const = 0;
    virtual SolderMaskLayerPtr DielectricBottom() const = 0;
    virtual bool GetState_ShowTopDielectric() const = 0;
    virtual bool GetState_ShowBotDielectric() const = 0;
};

/// The board's stack again, with the operations that change it.
class IPCB_LayerStack_V7 : public IPCB_Object {
public:
    virtual TLayerStackStyle GetState_LayerStackStyle() const = 0;
    virtual void SetState_LayerStackStyle(TLayerStackStyle value) = 0;

    virtual LayerObjectV7Ptr FirstLayer() const = 0;
    virtual LayerObjectV7Ptr NextLayer(const LayerObjectV7Ptr& layer) const = 0;
    virtual LayerObjectV7Ptr LastLayer() const = 0;

    /// The first mid layer that is not in the stack; null when all are.
    virtual LayerObjectV7Ptr FirstAvailableSignalLayer() const = 0;
    virtual void InsertInStackBelow(const LayerObjectV7Ptr& above, const LayerObjectV7Ptr& layer) = 0;
    virtual void RemoveFromStack(const LayerObjectV7Ptr& layer) = 0;

    // The solder masks; null when absent.
    virtual DielectricObjectPtr DielectricTop() const = 0;
    virtual DielectricObjectPtr DielectricBottom() const = 0;
    virtual void SetState_ShowTopDielectric(bool value) = 0;
    virtual void SetState_ShowBotDielectric(bool value) = 0;
};

class IPCB_MasterLayerStack : public IPCB_Object {
public:
    virtual std::string GetState_Name() const = 0;
    virtual int SubstackCount() const = 0;
    virtual LayerStackPtr Substacks(int index) const = 0;
};

}  // namespace quorvel
