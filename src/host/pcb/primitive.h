// What every board object has, and the iteration over them.
#pragma once

#include <memory>
#include <string>

#include "host/pcb/handles.h"
#include "host/pcb/layers.h"
#include "host/pcb/types.h"

namespace quorvel {

class IPCB_Primitive : public IPCB_Object {
public:
    virtual TObjectId GetState_ObjectID() const = 0;
    virtual std::string GetState_UniqueId() const = 0;
    /// The object in a few words, for messages.
    virtual std::string GetState_DescriptorString() const = 0;

    // Two views of one value.
    virtual TV7_Layer GetState_V7Layer() const = 0;
    virtual void SetState_V7Layer(TV7_Layer value) = 0;
    virtual TV6_Layer GetState_Layer() const = 0;
    virtual void SetState_Layer(TV6_Layer value) = 0;

    virtual bool GetState_Selected() const = 0;
    virtual void SetState_Selected(bool value) = 0;
    virtual bool GetState_Moveable() const = 0;
    virtual void SetState_Moveable(bool value) = 0;
    virtual bool GetState_IsKeepout() const = 0;
    virtual void SetState_IsKeepout(bool value) = 0;
    virtual bool GetState_TearDrop() const = 0;
    virtual NetPtr GetState_Net() const = 0;
    virtual void SetState_Net(const NetPtr& value) = 0;
    /// Positive grows the mask's opening.
    virtual TCoord GetState_SolderMaskExpansion() const = 0;
    virtual TMaskExpansionMode GetState_SolderMaskExpansionMode() const = 0;

    /// Allows for width, arc bulge, rotation and text size.
    virtual TCoordRect BoundingRectangle() const = 0;

    // What the object belongs to; null for nothing. A removed object still reports its board.
    virtual BoardPtr Board() const = 0;
    virtual ComponentPtr Component() const = 0;
    virtual PolygonPtr Polygon() const = 0;
    virtual DimensionPtr Dimension() const = 0;
    virtual bool GetState_InComponent() const = 0;
    virtual bool GetState_InPolygon() const = 0;
};

class IPCB_Net : public IPCB_Primitive {
public:
    virtual std::string GetState_Name() const = 0;
    virtual void SetState_Name(const std::string& value) = 0;
};

/// Gives the objects that pass all its filters, in the order in which they were added. Set the filters first; one
/// that is not set passes everything. Destroying the iterator releases it.
class IPCB_Iterator : public IPCB_Object {
public:
    virtual void AddFilter_ObjectSet(const TObjectSet& kinds) = 0;
    virtual void AddFilter_LayerSet(const TV6_LayerSet& layers) = 0;
    /// Unlike kAllLayers, this also passes the layers without a legacy number.
    virtual void AddFilter_AllLayers() = 0;
    virtual void AddFilter_Method(TIterationMethod method) = 0;
    /// Passes the objects whose bounding rectangle overlaps or touches the area.
    virtual void AddFilter_Area(const TCoordRect& area) = 0;

    // Null when there are no more.
    virtual PrimitivePtr FirstPCBObject() = 0;
    virtual PrimitivePtr NextPCBObject() = 0;
};

using IteratorPtr = std::unique_ptr<IPCB_Iterator>;

/// An object that holds others. Members keep board coordinates.
class IPCB_Group : public IPCB_Primitive {
public:
    virtual TCoord GetState_XLocation() const = 0;
    virtual void SetState_XLocation(TCoord value) = 0;
    virtual TCoord GetState_YLocation() const = 0;
    virtual void SetState_YLocation(TCoord value) = 0;

    virtual void AddPCBObject(const PrimitivePtr& object) = 0;
    virtual void RemovePCBObject(const PrimitivePtr& object) = 0;
    virtual IteratorPtr GroupIterator_Create() const = 0;
};

/// A drawn measurement; its lines and arrows are its members.
class IPCB_Dimension : public IPCB_Group {};

}  // namespace quorvel
