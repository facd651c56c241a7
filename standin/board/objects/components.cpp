/*
 * Places components with their two labels, and makes 3D models and fits bodies to them. A change
 * of rotation or side goes through Place, so that members and stored pose change together. A model
 * is made by one of the ModelFactory methods and then given to a body with SetModel, which may
 * derive the body's contour and heights from it.
 */
#include "standin/board/objects/components.h"

#include <cmath>

#include "standin/board/objects/contours.h"

namespace quorvel::standin {
namespace {

constexpr TCoord kLabelSize = 30 * kCoordsPerMil;
constexpr TCoord kLabelWidth = 4 * kCoordsPerMil;

struct ModelSize {
    TCoord x = 0;
    TCoord y = 0;
    TCoord z = 0;
};

/// The box round a cylinder that stands on the z axis and is then turned about x, y and z.
ModelSize CylinderSize(const ModelData& model) {
    // Follows the cylinder's axis, at first (0, 0, 1), through the three turns, two coordinates at
    // a time. It ends as (xy.x, xy.y, zx.x). The order x, y, z matters, as each turn starts from
    // the result of the one before.
    const Vec yz = Turned({0.0, 1.0}, model.placement.RotX);
    const Vec zx = Turned({yz.y, 0.0}, model.placement.RotY);
    const Vec xy = Turned({zx.y, yz.x}, model.placement.RotZ);
    const auto along = [&](double axis) {
        // The height counts by the axis' share in a direction, the round ends by the rest.
        // Upright, with radius 10 and height 100, x and y give 20 and z gives 100; after a quarter
        // turn about x, y gives 100 and z gives 20. The max keeps a rounding error just above 1
        // from giving the root of a negative number.
        return RoundToCoord(model.height * std::abs(axis) +
                            2.0 * model.radius * std::sqrt(std::max(0.0, 1.0 - axis * axis)));
    };
    return {along(xy.x), along(xy.y), along(zx.x)};
}

Ring CornerRectangle(TCoord width, TCoord height) {
    return {{0, 0}, {width, 0}, {width, height}, {0, height}};
}

ModelPtr NewModel(ModelData data, std::source_location method = std::source_location::current()) {
    // As the default argument is evaluated in the calling factory, the fault is matched against
    // that factory and not against this helper.
    return Fault::Strikes(method) ? nullptr : std::make_shared<PcbModel>(std::move(data));
}

}  // namespace

PcbComponent::PcbComponent() : Group(eComponentObject) {
    for (const auto& label : {designator_, comment_}) {
        label->Edit() = {.size = kLabelSize, .width = kLabelWidth};
        label->EditCommon().layer = eV6_TopOverlay;
        AddLabel(label);
    }
    // This is -45 mil. Multiplying first matters: 3 / 2 alone would be 1 in integers.
    comment_->Edit().y = -kLabelSize * 3 / 2;
}

void PcbComponent::Place(TCoordPoint location, double rotation, TV7_Layer side) {
    // This must come before the two assignments below, because CurrentPose reads the old rotation
    // and layer from the same data. Any side other than eV6_BottomLayer counts as the top.
    ChangePose(CurrentPose(), {location, rotation, side == eV6_BottomLayer});
    Edit().rotation = rotation;
    EditCommon().layer = side;
}

void PcbComponent::SetState_Rotation(double value) {
    Fault::Strikes();
    Place({Data().x, Data().y}, value, Common().layer);
}

TCoordRect PcbComponent::Bounds() const {
    Extent extent;
    // Without members the group's bounds are left out, so that they cannot stretch the box round
    // the labels.
    if (Members().Count() > 0) {
        extent.Add(Group::Bounds());
    }
    for (const auto& [label, shown] : {std::pair(designator_, Data().nameOn), std::pair(comment_, Data().commentOn)}) {
        if (!shown || label->Data().text.empty()) {
            continue;
        }
        // A label that passes the range of coordinates is reported on its own; the component keeps its own place.
        if (const TCoordRect bounds = label->Bounds(); !ReachesBeyondCoordinates(bounds)) {
            extent.Add(bounds);
        }
    }
    return extent.Rectangle({Data().x, Data().y});
}

void PcbComponent::AddPCBObject(const PrimitivePtr& object) {
    Group::AddPCBObject(object);
    // The cast gives null for anything but a body. Extruded, cylinder and sphere models keep the
    // origin they have.
    if (const auto body = As<PcbBody>(object);
        body && body->StoredModel() && body->StoredModel()->Data().type == e3DModelType_Generic) {
        body->StoredModel()->Edit().origin = {Data().x, Data().y};
    }
}

Pose PcbComponent::CurrentPose() const {
    return {{Data().x, Data().y}, Data().rotation, Common().layer == eV6_BottomLayer};
}

void PcbComponent::MoveToLayer(TV7_Layer layer) {
    Place({Data().x, Data().y}, Data().rotation, layer);
}

T3DModelType PcbModel::GetState_ModelType() const {
    Fault::Strikes();
    return data_.type;
}

ModelPlacement PcbModel::GetState() const {
    Fault::Strikes();
    return data_.placement;
}

void PcbModel::SetState(const ModelPlacement& placement) {
    Fault::Strikes();
    data_.placement = placement;
}

TCoordPoint PcbModel::GetOrigin() const {
    Fault::Strikes();
    return data_.origin;
}

void PcbModel::SetOrigin(TCoordPoint origin) {
    Fault::Strikes();
    data_.origin = origin;
}

std::string PcbModel::GetFileName() const {
    Fault::Strikes();
    return data_.fileName;
}

bool PcbModel::ExportToStep(const std::string& path) const {
    // Only models from ModelFactory_FromFilename get file bytes from the factories here; the other
    // kinds have nothing to export and give false. A failed write gives false too, not an
    // exception.
    if (Fault::Strikes() || data_.file.empty()) {
        return false;
    }
    try {
        WriteFileBytes(path, data_.file);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

void PcbBody::Carry(Carrier& carrier) {
    Primitive::Carry(carrier);
    if (model_) {
        // The origin lies outside the body's own data, so it has to be carried as well, or the
        // model would stay behind when the body moves.
        carrier.CarryPoint(model_->Edit().origin.X, model_->Edit().origin.Y);
    }
}

ContourPtr PcbBody::MainContour() {
    return Fault::Strikes() ? nullptr : ViewContour(std::shared_ptr<PcbBody>(shared_from_this(), this));
}

void PcbBody::SetModel(const ModelPtr& model) {
    BodyData& body = Write();
    model_ = As<PcbModel>(model);
    // Null, or a model of another class, leaves the body without a model. A contour that exists is
    // kept, so a second model changes neither contour nor heights.
    if (!model_ || !body.contour.empty()) {
        return;
    }
    const ModelData& data = model_->Data();
    if (data.type == e3DModelType_Sphere) {
        const TCoord diameter = RoundToCoord(2.0 * data.radius);
        body.contour = CornerRectangle(diameter, diameter);
    } else if (data.type == e3DModelType_Cylinder) {
        const ModelSize size = CylinderSize(data);
        body.contour = CornerRectangle(size.x, size.y);
        body.standoffHeight = data.placement.Dz;
        // With Dz 5 and an upright cylinder of height 100, standoff is 5 and overall height 105.
        // The sum is made in double, so it cannot overflow TCoord before it is rounded.
        body.overallHeight = RoundToCoord(static_cast<double>(data.placement.Dz) + size.z);
    }
}

ModelPtr PcbBody::ModelFactory_CreateExtruded(TCoord minZ, TCoord maxZ, TColor colour) {
    return NewModel({.type = e3DModelType_Extruded, .colour = colour, .minZ = minZ, .maxZ = maxZ});
}

ModelPtr PcbBody::ModelFactory_CreateCylinder(TCoord radius, TCoord height, TColor colour) {
    return NewModel({.type = e3DModelType_Cylinder, .colour = colour, .radius = radius, .height = height});
}

ModelPtr PcbBody::ModelFactory_CreateSphere(TCoord radius, TColor colour) {
    return NewModel({.type = e3DModelType_Sphere, .colour = colour, .radius = radius});
}

ModelPtr PcbBody::ModelFactory_FromFilename(const std::string& path, bool /*watchDirectory*/) {
    Bytes file = ReadFileBytes(path);
    if (file.empty()) {
        throw EditorError("The model file \"" + path + "\" is empty");
    }
    // The model keeps the file's bytes, so ExportToStep works even if the source file is gone by
    // then.
    return NewModel({.type = e3DModelType_Generic, .fileName = path, .file = std::move(file)});
}

}  // namespace quorvel::standin
