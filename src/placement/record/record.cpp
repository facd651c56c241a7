#include "placement/record/record.h"

#include <utility>

#include "base/text/fields.h"
#include "base/text/text.h"
#include "geometry/list/list_measures.h"
#include "geometry/list/moving.h"
#include "geometry/shapes/adders.h"
#include "geometry/vector_math.h"
#include "placement/record/step_pose.h"

namespace quorvel {
namespace {

using Record = TIdfPartPlacementObject;

constexpr char kElectrical[] = "Electrical";

template <typename... Field>
void CopyFields(Record& record, const Record& source, Field... fields) {
    ((record.*fields = source.*fields), ...);
}

TStringList ParametersOf(const Record& record) {
    return FromDelimitedText(record.SchParams, '|');
}

}  // namespace

TIdfPartPlacementObject::TIdfPartPlacementObject(std::string des, std::string packageName, std::string comment,
                                                 Point position, double rotation, bool top)
    : Des(std::move(des)),
      PackageName(std::move(packageName)),
      Comment(std::move(comment)),
      X(position.x),
      Y(position.y),
      Rotation(rotation < 0.0 ? rotation + kFullTurn : rotation),
      Top(top) {
    if (rotation == kFullTurn) {
        Rotation = 0.0;
    }
    InitObject();
}

void TIdfPartPlacementObject::InitObject() {
    TIdfPartPlacementObject fresh;
    fresh.Des = std::move(Des);
    fresh.PackageName = std::move(PackageName);
    fresh.Comment = std::move(Comment);
    fresh.X = X;
    fresh.Y = Y;
    fresh.Rotation = Rotation;
    fresh.Top = Top;
    fresh.Footprint = fresh.PackageName;
    *this = std::move(fresh);
}

std::string TIdfPartPlacementObject::TopAsString() const {
    return TopOrBottomStr(Top);
}

void TIdfPartPlacementObject::SetTopAsString(std::string_view text) {
    Top = SameText(text, TopOrBottomStr(true));
}

std::string TIdfPartPlacementObject::IsElectricalAsString() const {
    return IsElectrical ? kElectrical : "Mechanical";
}

void TIdfPartPlacementObject::SetIsElectricalAsString(std::string_view text) {
    IsElectrical = SameText(text, kElectrical);
}

void UpdateFromObject(TIdfPartPlacementObject& record, const TIdfPartPlacementObject& source) {
    if (&record == &source) {
        return;
    }
    CopyFields(record, source, &Record::Des, &Record::PackageName, &Record::Comment, &Record::DisplayName,
               &Record::Footprint, &Record::UniqueId, &Record::SchParams, &Record::BomData, &Record::IsElectrical);
    CopyFields(record, source, &Record::X, &Record::Y, &Record::Z, &Record::Rotation, &Record::Height,
               &Record::IdfOffset, &Record::Top);
    CopyFields(record, source, &Record::PartFolder, &Record::PartName, &Record::PartExt, &Record::PartConfig,
               &Record::PdmKey, &Record::AttributeName, &Record::ActualPart, &Record::PartColour, &Record::AutoPart,
               &Record::HasCoordSys);
    CopyFields(record, source, &Record::StepFileName, &Record::StepModelSource, &Record::HasStepModel,
               &Record::StepOriginOffsetX, &Record::StepOriginOffsetY);
    CopyFields(record, source, &Record::UpdateAction, &Record::CompareStatus, &Record::PlaceSectionIndex,
               &Record::SubAssyIndex);

    record.OutlineList.Clear();
    AddFromList(record.OutlineList, source.OutlineList);
    AddDataFromList(record.SilkScreen, source.SilkScreen);
    CopyObjectsFromListsToLists(source.Bodies, record.Bodies);
    UpdateStepDataFromObject(record, source);
    record.DesListByComment.Append(source.DesListByComment);
    record.DesListByFootprint.Append(source.DesListByFootprint);
    record.DesListByParameter.Append(source.DesListByParameter);
    record.IdfProperties.Append(source.IdfProperties);
}

TIdfPartPlacementObject CreateFromObject(const TIdfPartPlacementObject& source) {
    TIdfPartPlacementObject record;
    UpdateFromObject(record, source);
    return record;
}

void AssignPartAttributeName(TIdfPartPlacementObject& record) {
    record.AttributeName = record.Des + "_" + record.PackageName;
}

void ExchangePackageNameAndPartNumber(TIdfPartPlacementObject& record) {
    std::swap(record.PackageName, record.Comment);
}

void PopulateOutlineFromBodies(TIdfPartPlacementObject& record) {
    OutlineFromLists(record.OutlineList, record.Bodies);
    record.OutlineList.fListName = record.PackageName + "_Default_Brect";
    record.OutlineList.fBodyHeight = HeightFromLists(record.Bodies);
    record.Bodies.Clear();
}

std::string_view LastIdOf(std::string_view path) {
    const std::size_t separator = path.find_last_of("\\:");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string GetParamValue(const TIdfPartPlacementObject& record, std::string_view name) {
    return ValueOf(ParametersOf(record), name);
}

bool CheckForParameter(const TIdfPartPlacementObject& record, std::string_view name, std::string_view value) {
    const TStringList parameters = ParametersOf(record);
    return IndexOfName(parameters, name) != kNotFound && SameText(ValueOf(parameters, name), value);
}

}  // namespace quorvel
