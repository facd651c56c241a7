/*
 * Tests one record of a list against another record, copies chosen fields between two records, and
 * makes small passes over a list by board side. The exact comparisons and the copies name their
 * fields as member pointers, which SameFields and CopyFields expand, so what counts as equal or is
 * taken over can be read from each call. Records are reached by index through GetPartRecord, and
 * the updates write to them in place.
 */
#include "placement/compare/record_pairs.h"

#include "geometry/list/moving.h"
#include "placement/record/record_comparison.h"
#include "placement/record/record_transforms.h"

namespace quorvel {
namespace {

using Record = TIdfPartPlacementObject;

template <typename... Field>
bool SameFields(const Record& a, const Record& b, Field... fields) {
    return ((a.*fields == b.*fields) && ...);
}

template <typename... Field>
void CopyFields(Record& record, const Record& source, Field... fields) {
    ((record.*fields = source.*fields), ...);
}

// Empties the record's outline before it reads the source's, so the two must be different records;
// both callers return early when they are the same.
void TakeOutlineElements(Record& record, const Record& source) {
    record.OutlineList.Clear();
    record.OutlineList.fCircleCount = 0;
    AddDataFromList(record.OutlineList, source.OutlineList);
}

// Records on the other side keep the UpdateAction they had, so running both passes marks the whole
// list.
void SetSideToMove(TIdfPartPlacementObjectList& list, bool top) {
    for (Record& record : list) {
        if (record.Top == top) {
            record.UpdateAction = uaMOVE;
        }
    }
}

}  // namespace

bool CompareObjects(TIdfPartPlacementObjectList& list, int index, const TIdfPartPlacementObject& record,
                    double tolerance) {
    return CompareWithObject(list.GetPartRecord(index), record, tolerance);
}

bool CompareDesignator(const TIdfPartPlacementObjectList& list, int index, const TIdfPartPlacementObject& record) {
    return SameFields(list.GetPartRecord(index), record, &Record::Des);
}

bool CompareFootprint(const TIdfPartPlacementObjectList& list, int index, const TIdfPartPlacementObject& record) {
    return SameFields(list.GetPartRecord(index), record, &Record::Footprint);
}

bool CompareDesAndPackageName(const TIdfPartPlacementObjectList& list, int index,
                              const TIdfPartPlacementObject& record) {
    return SameFields(list.GetPartRecord(index), record, &Record::Des, &Record::PackageName);
}

bool CompareDesAndFootprint(const TIdfPartPlacementObjectList& list, int index, const TIdfPartPlacementObject& record) {
    return SameFields(list.GetPartRecord(index), record, &Record::Des, &Record::Footprint);
}

bool CompareUniqueIdAndFootprint(const TIdfPartPlacementObjectList& list, int index,
                                 const TIdfPartPlacementObject& record) {
    return SameFields(list.GetPartRecord(index), record, &Record::UniqueId, &Record::Footprint);
}

void UpdateFromObject(TIdfPartPlacementObjectList& list, int index, const TIdfPartPlacementObject& record) {
    Record& target = list.GetPartRecord(index);
    // With the record itself as source, TakeOutlineElements would clear the outline it is about to
    // copy.
    if (&target == &record) {
        return;
    }
    // Des, PackageName, Footprint and UniqueId are not among the fields taken, so a pair matched
    // by one of the exact comparisons above still matches afterwards.
    CopyFields(target, record, &Record::X, &Record::Y, &Record::Rotation, &Record::IdfOffset, &Record::Top,
               &Record::Comment, &Record::IsElectrical, &Record::Height, &Record::AutoPart);
    CopyFields(target, record, &Record::PartName, &Record::PartFolder, &Record::PartExt, &Record::PartConfig,
               &Record::ActualPart, &Record::AttributeName, &Record::PdmKey);
    TakeOutlineElements(target, record);
}

void TakePositionData(TIdfPartPlacementObject& record, const TIdfPartPlacementObject& source) {
    if (&record == &source) {
        return;
    }
    CopyFields(record, source, &Record::X, &Record::Y, &Record::Height, &Record::IdfOffset, &Record::Rotation,
               &Record::Top);
    TakeOutlineElements(record, source);
}

void SetBottomPartsToMove(TIdfPartPlacementObjectList& list) {
    SetSideToMove(list, false);
}

void SetTopPartsToMove(TIdfPartPlacementObjectList& list) {
    SetSideToMove(list, true);
}

// First by list order, so sorting the list can change the answer.
int GetIndexOfFirstBottomPart(const TIdfPartPlacementObjectList& list) {
    return list.IndexWhere([](const Record& record) { return !record.Top; });
}

double GetZValForFirstBottomPart(const TIdfPartPlacementObjectList& list) {
    const int index = GetIndexOfFirstBottomPart(list);
    // A bottom record whose Z is -1 gives the same answer as a list without one;
    // GetIndexOfFirstBottomPart tells them apart.
    return index == kNotFound ? -1.0 : list.GetPartRecord(index).Z;
}

void AssignZValForUpdatePlacement(TIdfPartPlacementObjectList& list, double conductorThickness) {
    for (Record& record : list) {
        AssignZVal(record, conductorThickness);
    }
}

}  // namespace quorvel
