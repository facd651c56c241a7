// Components, their bodies and models, and footprint libraries.
#pragma once

#include <string>

#include "host/pcb/primitive.h"

namespace quorvel {

/// Moving, turning or flipping it (by setting its layer) carries its members along.
class IPCB_Component : public IPCB_Group {
public:
    virtual double GetState_Rotation() const = 0;
    virtual void SetState_Rotation(double value) = 0;
    /// The footprint's name.
    virtual std::string GetState_Pattern() const = 0;
    virtual void SetState_Pattern(const std::string& value) = 0;
    virtual std::string GetState_SourceDescription() const = 0;
    virtual void SetState_SourceDescription(const std::string& value) = 0;
    virtual TComponentKind GetState_ComponentKind() const = 0;
    virtual void SetState_ComponentKind(TComponentKind value) = 0;
    /// Above the board's surface; 0 when the footprint gives none.
    virtual TCoord GetState_Height() const = 0;
    virtual void SetState_Height(TCoord value) = 0;
    /// The schematic library's name of the part.
    virtual std::string GetState_SourceLibReference() const = 0;
    /// The schematic's unique ids of its sheet and part, each after a backslash. Empty without a schematic.
    virtual std::string GetState_SourceUniqueId() const = 0;
    /// The file of its default 3-D model, optionally followed by "|" and a configuration.
    virtual std::string GetState_DefaultPCB3DModel() const = 0;
    virtual void SetState_DefaultPCB3DModel(const std::string& value) = 0;

    /// The designator.
    virtual TextPtr Name() const = 0;
    virtual TextPtr Comment() const = 0;
    virtual bool GetState_NameOn() const = 0;
    virtual void SetState_NameOn(bool value) = 0;
    virtual bool GetState_CommentOn() const = 0;
    virtual void SetState_CommentOn(bool value) = 0;
};

struct ModelPlacement {
    double RotX = 0.0;
    double RotY = 0.0;
    double RotZ = 0.0;
    TCoord Dz = 0;

    bool operator==(const ModelPlacement&) const = default;
};

class IPCB_Model : public IPCB_Object {
public:
    virtual T3DModelType GetState_ModelType() const = 0;
    virtual ModelPlacement GetState() const = 0;
    virtual void SetState(const ModelPlacement& placement) = 0;
    virtual TCoordPoint GetOrigin() const = 0;
    virtual void SetOrigin(TCoordPoint origin) = 0;

    /// The file that a generic model was loaded from.
    virtual std::string GetFileName() const = 0;
    /// Whether the board holds the model's file itself, not only its name.
    virtual bool GetEmbed() const = 0;
    /// Writes that file's bytes again; false when the model has none or the file cannot be written.
    virtual bool ExportToStep(const std::string& path) const = 0;
};

class IPCB_ComponentBody : public IPCB_Primitive {
public:
    virtual std::string GetState_Identifier() const = 0;
    virtual void SetState_Identifier(const std::string& value) = 0;
    virtual std::string GetState_Name() const = 0;
    /// What the body stands for, as a region's kind does.
    virtual TRegionKind GetState_Kind() const = 0;
    /// A live view of the body's footprint.
    virtual ContourPtr MainContour() = 0;

    virtual TCoord GetOverallHeight() const = 0;
    virtual void SetOverallHeight(TCoord value) = 0;
    virtual TCoord GetStandoffHeight() const = 0;
    virtual void SetStandoffHeight(TCoord value) = 0;
    virtual TColor GetBodyColor3D() const = 0;
    virtual void SetBodyColor3D(TColor value) = 0;
    virtual float GetBodyOpacity3D() const = 0;

    /// May be null.
    virtual ModelPtr Model() const = 0;
    virtual void SetModel(const ModelPtr& model) = 0;

    // These make a model without setting it.
    virtual ModelPtr ModelFactory_CreateExtruded(TCoord minZ, TCoord maxZ, TColor colour) = 0;
    virtual ModelPtr ModelFactory_CreateCylinder(TCoord radius, TCoord height, TColor colour) = 0;
    virtual ModelPtr ModelFactory_CreateSphere(TCoord radius, TColor colour) = 0;
    /// Throws, or gives null, when the file cannot be loaded.
    virtual ModelPtr ModelFactory_FromFilename(const std::string& path, bool watchDirectory) = 0;
};

/// A footprint of a library.
class IPCB_LibComponent : public IPCB_Group {
public:
    virtual std::string GetState_Pattern() const = 0;
    virtual void SetState_Pattern(const std::string& value) = 0;
};

class IPCB_Library : public IPCB_Object {
public:
    /// The board on which the current footprint is edited: its objects are that footprint's members.
    virtual BoardPtr Board() const = 0;
    virtual LibComponentPtr GetState_CurrentComponent() const = 0;
    virtual void SetState_CurrentComponent(const LibComponentPtr& value) = 0;
    virtual void RegisterComponent(const LibComponentPtr& footprint) = 0;
    /// Gives the footprints.
    virtual IteratorPtr LibraryIterator_Create() const = 0;
};

}  // namespace quorvel
