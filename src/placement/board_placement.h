// The placement records of the open board, which also know their components and schematic parts.
#pragma once

#include <memory>
#include <string>

#include "geometry/bodies/list_of_outlines.h"
#include "host/client/workspace.h"
#include "host/pcb/handles.h"
#include "placement/list/placement_list.h"

namespace quorvel {

/// The designators that one assembly variant fits.
struct VariantDesList {
    std::string name;
    /// The records of one part number refer to one list, and each sees what is added to it.
    std::shared_ptr<TStringList> designators = std::make_shared<TStringList>();
};

struct TPartPlacementObject : TIdfPartPlacementObject {
    using TIdfPartPlacementObject::TIdfPartPlacementObject;
    explicit TPartPlacementObject(TIdfPartPlacementObject plain) : TIdfPartPlacementObject(std::move(plain)) {}

    ComponentPtr fComp;  ///< Null for a record that only the assembly has.
    PartPtr fSchPart;
    TListOfOutlines fBodyOutlines;
    List<VariantDesList> fVariantDesLists;
};

/// Every record in it is a TPartPlacementObject, whichever operation added it.
class TPartPlacementObjectList final : public TIdfPartPlacementObjectList {
    using Base = TIdfPartPlacementObjectList;

public:
    TPartPlacementObject& GetPartRecord(int index) {
        return static_cast<TPartPlacementObject&>(Base::GetPartRecord(index));
    }
    const TPartPlacementObject& GetPartRecord(int index) const {
        return static_cast<const TPartPlacementObject&>(Base::GetPartRecord(index));
    }

    Iterator<TPartPlacementObject> begin() { return {Base::begin().slot}; }
    Iterator<TPartPlacementObject> end() { return {Base::end().slot}; }
    Iterator<const TPartPlacementObject> begin() const { return {Base::begin().slot}; }
    Iterator<const TPartPlacementObject> end() const { return {Base::end().slot}; }

    int Add(TPartPlacementObject record) { return Hold(std::move(record)); }
    int Add(TIdfPartPlacementObject record) override { return Hold(TPartPlacementObject(std::move(record))); }
};

/// What the placement operations of one form work on.
struct PlacementState {
    TPartPlacementObjectList FPartPlacementList;
    TStringList FPartXrefList;  ///< The lines of the footprint cross-reference file.
    TStringList FCreatedPartNameList;
    TStringList fDesVersesPartFromDcsm;
};

// These scale the body outlines of automatic parts only.
void ApplyFactorToObjectBodyOutlines(TPartPlacementObject& record, double factor);
void ApplyScaleFactorToBodyOutlines(TPartPlacementObjectList& list, double factor);

/// Multiplies every record by `factor` (ApplyFactorToObjects), then the body outlines of the automatic parts.
void ScalePlacementList(TPartPlacementObjectList& list, double factor);

/// "Sphere" or "Cylinder" for a body outline that is one such element, else "Extrude".
std::string GetBodyTypeStrFromListIndex(const TPartPlacementObject& record, int index);

/// Sets each record's DesListByParameter to the designators, in list order, of all records with its "PN" parameter,
/// ignoring case. A record without a part number gets none.
void PopulateDesListsByParameter(TPartPlacementObjectList& list);

/// Appends "footprint(designator)" and a line for each variant.
void ShowDesLists(const TPartPlacementObject& record, TStringList& lines);
void DesListsForAllPartObjectsToList(const TPartPlacementObjectList& list, TStringList& lines);
/// Shows those lines in a box.
void ShowDesListsForAllPartObjects(const TPartPlacementObjectList& list);

}  // namespace quorvel
