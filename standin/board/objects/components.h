// The stand-in's components, footprints, bodies and models.
#pragma once

#include <memory>
#include <string>

#include "standin/board/objects/figures.h"
#include "standin/board/objects/object.h"

namespace quorvel::standin {

/// Changing sides mirrors it about its own x axis and keeps its location and rotation. Its designator and comment
/// are on the board with it, but its own iterator does not give them.
class PcbComponent final : public Group<IPCB_Component, ComponentData> {
public:
    PcbComponent();

    PcbText& DesignatorText() const { return *designator_; }
    PcbText& CommentText() const { return *comment_; }
    /// Sets location, rotation and side in one step.
    void Place(TCoordPoint location, double rotation, TV7_Layer side);

    double GetState_Rotation() const override { return Read().rotation; }
    void SetState_Rotation(double value) override;
    std::string GetState_Pattern() const override { return Read().pattern; }
    void SetState_Pattern(const std::string& value) override { Write().pattern = value; }
    std::string GetState_SourceDescription() const override { return Read().description; }
    void SetState_SourceDescription(const std::string& value) override { Write().description = value; }
    TComponentKind GetState_ComponentKind() const override { return Read().kind; }
    void SetState_ComponentKind(TComponentKind value) override { Write().kind = value; }
    TCoord GetState_Height() const override { return Read().height; }
    void SetState_Height(TCoord value) override { Write().height = value; }
    std::string GetState_SourceLibReference() const override { return Read().libReference; }
    std::string GetState_SourceUniqueId() const override { return Read().sourceUniqueId; }
    std::string GetState_DefaultPCB3DModel() const override { return Read().defaultModel; }
    void SetState_DefaultPCB3DModel(const std::string& value) override { Write().defaultModel = value; }

    TextPtr Name() const override { return Fault::Strikes() ? nullptr : designator_; }
    TextPtr Comment() const override { return Fault::Strikes() ? nullptr : comment_; }
    bool GetState_NameOn() const override { return Read().nameOn; }
    void SetState_NameOn(bool value) override { Write().nameOn = value; }
    bool GetState_CommentOn() const override { return Read().commentOn; }
    void SetState_CommentOn(bool value) override { Write().commentOn = value; }

    /// Of its members and the labels that it shows.
    TCoordRect Bounds() const override;

    /// A body whose generic model joins it gets the model's origin at the component's location.
    void AddPCBObject(const PrimitivePtr& object) override;

private:
    Pose CurrentPose() const override;
    void MoveToLayer(TV7_Layer layer) override;

    std::shared_ptr<PcbText> designator_ = std::make_shared<PcbText>();
    std::shared_ptr<PcbText> comment_ = std::make_shared<PcbText>();
};

/// A footprint's kind; footprints are in a library, never on a board.
inline constexpr TObjectId kFootprintObject = eNoObject;

class PcbFootprint final : public Group<IPCB_LibComponent, FootprintData> {
public:
    PcbFootprint() : Group(kFootprintObject) {}

    TObjectId GetState_ObjectID() const override { return eComponentObject; }
    std::string GetState_Pattern() const override { return Read().pattern; }
    void SetState_Pattern(const std::string& value) override { Write().pattern = value; }
};

class PcbModel final : public IPCB_Model {
public:
    explicit PcbModel(ModelData data) : data_(std::move(data)) {}

    const ModelData& Data() const { return data_; }
    ModelData& Edit() { return data_; }

    T3DModelType GetState_ModelType() const override;
    ModelPlacement GetState() const override;
    void SetState(const ModelPlacement& placement) override;
    TCoordPoint GetOrigin() const override;
    void SetOrigin(TCoordPoint origin) override;
    std::string GetFileName() const override;
    bool GetEmbed() const override { return Fault::Strikes() ? false : data_.embedded; }
    bool ExportToStep(const std::string& path) const override;

private:
    ModelData data_;
};

class PcbBody final : public Primitive<IPCB_ComponentBody, BodyData> {
public:
    PcbBody() : Primitive(eComponentBodyObject) {}

    const std::shared_ptr<PcbModel>& StoredModel() const { return model_; }
    /// SetModel, leaving contour and heights as they are.
    void StoreModel(std::shared_ptr<PcbModel> model) { model_ = std::move(model); }
    void Carry(Carrier& carrier) override;

    std::string GetState_Identifier() const override { return Read().identifier; }
    void SetState_Identifier(const std::string& value) override { Write().identifier = value; }
    std::string GetState_Name() const override { return Read().name; }
    TRegionKind GetState_Kind() const override { return Read().kind; }
    ContourPtr MainContour() override;

    TCoord GetOverallHeight() const override { return Read().overallHeight; }
    void SetOverallHeight(TCoord value) override { Write().overallHeight = value; }
    TCoord GetStandoffHeight() const override { return Read().standoffHeight; }
    void SetStandoffHeight(TCoord value) override { Write().standoffHeight = value; }
    TColor GetBodyColor3D() const override { return Read().colour; }
    void SetBodyColor3D(TColor value) override { Write().colour = value; }
    float GetBodyOpacity3D() const override { return static_cast<float>(Read().opacity); }

    ModelPtr Model() const override { return Fault::Strikes() ? nullptr : model_; }
    /// A body without a contour gets that of a cylinder or sphere: the rectangle that the turned model covers, with
    /// its lower left corner at (0, 0). A cylinder also gives it its heights.
    void SetModel(const ModelPtr& model) override;

    ModelPtr ModelFactory_CreateExtruded(TCoord minZ, TCoord maxZ, TColor colour) override;
    ModelPtr ModelFactory_CreateCylinder(TCoord radius, TCoord height, TColor colour) override;
    ModelPtr ModelFactory_CreateSphere(TCoord radius, TColor colour) override;
    /// Throws for a file that is empty or cannot be read.
    ModelPtr ModelFactory_FromFilename(const std::string& path, bool watchDirectory) override;

private:
    std::shared_ptr<PcbModel> model_;
};

}  // namespace quorvel::standin
