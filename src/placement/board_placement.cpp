/*
 * Scales placement records together with their body outlines, classifies a body for display, and
 * gathers and prints designator lists. The scaling functions change the records in place, so
 * repeated calls multiply their factors. The printing functions build on each other, from one
 * record to the whole list to a message box.
 */
#include "placement/board_placement.h"

#include "placement/groups/designator_lists.h"
#include "placement/list/placement_transforms.h"
#include "shell/messages/boxes.h"

namespace quorvel {
namespace {

std::string PartNumberOf(const TIdfPartPlacementObject& record) {
    return GetParamValue(record, "PN");
}

}  // namespace

void ApplyFactorToObjectBodyOutlines(TPartPlacementObject& record, double factor) {
    if (record.AutoPart) {
        ApplyScaleFactor(record.fBodyOutlines, factor);
    }
}

void ApplyScaleFactorToBodyOutlines(TPartPlacementObjectList& list, double factor) {
    for (TPartPlacementObject& record : list) {
        ApplyFactorToObjectBodyOutlines(record, factor);
    }
}

void ScalePlacementList(TPartPlacementObjectList& list, double factor) {
    ApplyFactorToObjects(list, factor);
    // The body outlines belong to TPartPlacementObject, not to the plain record, so they get a
    // pass of their own.
    ApplyScaleFactorToBodyOutlines(list, factor);
}

std::string GetBodyTypeStrFromListIndex(const TPartPlacementObject& record, int index) {
    const TBoardOutlineObjectList& body = record.fBodyOutlines[index];
    // The count is tested first, so First is not called on an empty body, which comes out as
    // "Extrude". The index must be valid.
    const auto isSingle = [&](TElementType kind) { return body.Count() == 1 && body.First().Element == kind; };
    if (isSingle(etSphere)) {
        return "Sphere";
    }
    return isSingle(etCylinder) ? "Cylinder" : "Extrude";
}

void PopulateDesListsByParameter(TPartPlacementObjectList& list) {
    PopulateDesListsByKey(list, PartNumberOf, &TIdfPartPlacementObject::DesListByParameter);
}

void ShowDesLists(const TPartPlacementObject& record, TStringList& lines) {
    lines.Add(record.Footprint + "(" + record.Des + ")");
    for (const auto& [name, designators] : record.fVariantDesLists) {
        // The list pointer is dereferenced unchecked, so it must not be null; a default
        // VariantDesList already owns an empty list.
        lines.Add(name + " : " + ToCommaText(*designators));
    }
}

void DesListsForAllPartObjectsToList(const TPartPlacementObjectList& list, TStringList& lines) {
    for (const TPartPlacementObject& record : list) {
        ShowDesLists(record, lines);
    }
}

void ShowDesListsForAllPartObjects(const TPartPlacementObjectList& list) {
    TStringList lines;
    DesListsForAllPartObjectsToList(list, lines);
    ShowMessage(LinesToText(lines));
}

}  // namespace quorvel
