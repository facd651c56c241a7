/*
 * Compares two placement lists in two passes. The first looks up each record of this list in the
 * other one and sets its update action, in some cases taking over the other's data. The second
 * appends the records that this list lacks, and has to come second so that appended records are
 * not compared themselves. The three public comparisons differ in the key they match by, in what
 * they take over and in what they return, and share the lookup, side, move and append helpers.
 */
#include "placement/compare/comparisons.h"

#include <optional>

#include "placement/compare/record_pairs.h"
#include "placement/list/placement_index.h"
#include "placement/record/record_comparison.h"

namespace quorvel {
namespace {

using Record = TIdfPartPlacementObject;

/// An index made when it is first asked, which then also reads the records that its list has gained.
class LazyIndex {
public:
    LazyIndex(const TIdfPartPlacementObjectList& list, RecordKey keyOf, KeyMatch match)
        : list_(list), keyOf_(std::move(keyOf)), match_(match) {}

    // Catches up with the list before each lookup, so a record appended a moment ago is found too.
    // That is what keeps two assembly records with the same key from both being appended.
    int Find(std::string_view key) {
        if (index_) {
            index_->AddNewRecords(list_);
        } else {
            index_.emplace(list_, keyOf_, match_);
        }
        return index_->Find(key);
    }

private:
    // Held by reference, so the list must outlive the index.
    const TIdfPartPlacementObjectList& list_;
    RecordKey keyOf_;
    KeyMatch match_;
    std::optional<PlacementIndex> index_;
};

// Designators must agree in case, while the unique ids below need not.
LazyIndex ByDes(const TIdfPartPlacementObjectList& list) {
    return {list, &Record::Des, KeyMatch::kExact};
}

LazyIndex ByUniqueId(const TIdfPartPlacementObjectList& list) {
    return {list, &Record::UniqueId, KeyMatch::kIgnoringCase};
}

/// An empty identifier matches nothing.
int FindUniqueId(LazyIndex& byUniqueId, const std::string& uniqueId) {
    return uniqueId.empty() ? kNotFound : byUniqueId.Find(uniqueId);
}

// For a record that only this list has: it is deleted when the board follows the assembly, and
// placed in the assembly otherwise. AppendMissing uses the opposite pair for records that only the
// assembly has.
TPlacementUpdateAction Unmatched(bool updatePcbFromAssembly) {
    return updatePcbFromAssembly ? uaDELETE : uaPLACE;
}

/// The side, then the place; the place is taken when the board is to be updated.
TPlacementUpdateAction SideOrMove(Record& record, const Record& other, double tolerance, bool takePlace,
                                  TPlacementUpdateAction otherwise) {
    // Tested before the move, so a record that meets both tests counts as a side change. Nothing
    // is taken from the assembly in this branch.
    if (ChangeSideTest(record, other, tolerance)) {
        return uaCHANGESIDE;
    }
    if (!CompareWithObject(record, other, tolerance)) {
        if (takePlace) {
            TakePositionData(record, other);
        }
        return uaMOVE;
    }
    // The action the caller had already found, which stands only if side and place agree. A record
    // with a new designator that has also moved ends as uaMOVE, with the other designator still in
    // UniquePackageName.
    return otherwise;
}

/// Appends each assembly record that `find` does not see in the list. True when any was.
template <typename Find>
bool AppendMissing(TIdfPartPlacementObjectList& list, const TIdfPartPlacementObjectList& assembly,
                   bool updatePcbFromAssembly, Find find) {
    // `find` gets the assembly record and looks it up in the growing list, so the caller decides
    // which key is used.
    bool appended = false;
    for (const Record& other : assembly) {
        if (find(other) != kNotFound) {
            continue;
        }
        Record& added = list.GetPartRecord(list.AddFromRecord(other));
        added.UpdateAction = updatePcbFromAssembly ? uaPLACE : uaDELETE;
        if (updatePcbFromAssembly) {
            TakePositionData(added, other);
        }
        appended = true;
    }
    return appended;
}

// Compares a matched pair in the order footprint, designator, side, place. The action is a single
// value, so a later finding can replace an earlier one.
TPlacementUpdateAction CompareForBoard(Record& record, const Record& other, const BoardComparison& how) {
    TPlacementUpdateAction action = uaNONE;
    if (record.Footprint != other.Footprint) {
        action = uaCHANGEPART;
        // The board's package, part and footprint are overwritten only when the board is to
        // follow. Otherwise the record keeps its own and just reports the change.
        if (how.updatePcbFromAssembly) {
            record.PackageName = other.PackageName;
            record.ActualPart = other.ActualPart;
            record.Footprint = other.Footprint;
        }
    }
    // Arises only for a pair matched by unique id, since a match by designator has equal
    // designators. The assembly's designator is kept in UniquePackageName, where the difference
    // report reads it.
    if (record.Des != other.Des) {
        record.UniquePackageName = other.Des;
        action = uaCHANGEDES;
    }
    // Only a footprint change with an unchanged designator stops here. Every other outcome goes on
    // to the side and the place.
    if (action == uaCHANGEPART) {
        return action;
    }
    return SideOrMove(record, other, how.tolerance, how.updatePcbFromAssembly, action);
}

TPlacementUpdateAction CompareByUniqueId(Record& record, const Record& other, double tolerance,
                                         bool updatePcbFromAssembly) {
    // The lookup ignores case but this test does not, so "ABCD" and "abcd" are matched and still
    // count as a changed part. The test runs before anything is taken over.
    const bool partChanged = record.UniqueId != other.UniqueId || record.Footprint != other.Footprint;
    // Package and part are taken even when the result is a replacement or no difference at all.
    // The footprint is not taken here.
    if (updatePcbFromAssembly) {
        record.PackageName = other.PackageName;
        record.ActualPart = other.ActualPart;
    }
    if (partChanged) {
        return Unmatched(updatePcbFromAssembly);
    }
    return SideOrMove(record, other, tolerance, updatePcbFromAssembly, uaNONE);
}

}  // namespace

void ComparePlacementLists(TIdfPartPlacementObjectList& list, const TIdfPartPlacementObjectList& other,
                           double tolerance) {
    LazyIndex otherByDes = ByDes(other);
    for (Record& record : list) {
        const int match = otherByDes.Find(record.Des);
        if (match == kNotFound) {
            record.UpdateAction = uaDELETE;
            record.CompareStatus = csMISSINGFROMOTHERLIST;
            continue;
        }
        const Record& counterpart = other.GetPartRecord(match);
        // Clears what an earlier comparison may have left, so that a matching record ends without
        // a difference.
        record.UpdateAction = uaNONE;
        record.CompareStatus = csNONE;
        // The chain stops at the first difference. A record with another package that has also
        // moved gets only the package name, and its place stays as it was.
        if (record.PackageName != counterpart.PackageName) {
            record.UpdateAction = uaCHANGEPART;
            record.PackageName = counterpart.PackageName;
            record.CompareStatus = csCHANGEDINOTHERLIST;
        } else if (ChangeSideTest(record, counterpart, tolerance)) {
            record.UpdateAction = uaCHANGESIDE;
            // Only the side is taken over here, while the move branch takes the whole place.
            record.Top = counterpart.Top;
            record.CompareStatus = csMOVEDINOTHERLIST;
        } else if (!CompareWithObject(record, counterpart, tolerance)) {
            record.UpdateAction = uaMOVE;
            record.CompareStatus = csMOVEDINOTHERLIST;
            record.X = counterpart.X;
            record.Y = counterpart.Y;
            record.Z = counterpart.Z;
            record.Height = counterpart.Height;
            record.IdfOffset = counterpart.IdfOffset;
            record.Rotation = counterpart.Rotation;
            record.Top = counterpart.Top;
        }
    }
    // This index reads the list itself and follows it as it grows, so a designator that occurs
    // twice in the other list is appended once.
    LazyIndex byDes = ByDes(list);
    for (const Record& counterpart : other) {
        if (byDes.Find(counterpart.Des) == kNotFound) {
            Record& added = list.GetPartRecord(list.AddFromRecord(counterpart));
            added.UpdateAction = uaPLACE;
            added.CompareStatus = csMISSINGFROMTHISLIST;
        }
    }
}

bool ComparePlacementListsForVudedo(TIdfPartPlacementObjectList& list, const TIdfPartPlacementObjectList& assembly,
                                    const BoardComparison& how) {
    LazyIndex assemblyByDes = ByDes(assembly);
    LazyIndex assemblyById = ByUniqueId(assembly);
    bool changed = false;
    for (Record& record : list) {
        // The `||` binds tighter than the conditional: either condition alone selects the match by
        // designator.
        const int match = how.forAdIdf || record.UniqueId.empty() ? assemblyByDes.Find(record.Des)
                                                                  : assemblyById.Find(record.UniqueId);
        record.UpdateAction = match == kNotFound ? Unmatched(how.updatePcbFromAssembly)
                                                 : CompareForBoard(record, assembly.GetPartRecord(match), how);
        changed = changed || record.UpdateAction != uaNONE;
    }
    // With only selected components in this list, an assembly record it lacks may merely be
    // unselected. Appending it would mark it uaDELETE in the assembly.
    if (how.haveSelectedComponents && !how.updatePcbFromAssembly) {
        return changed;
    }
    LazyIndex byDes = ByDes(list);
    LazyIndex byId = ByUniqueId(list);
    const bool appended = AppendMissing(list, assembly, how.updatePcbFromAssembly, [&](const Record& other) {
        return how.forAdIdf || other.UniqueId.empty() ? byDes.Find(other.Des) : byId.Find(other.UniqueId);
    });
    return changed || appended;
}

bool ComparePlacementListsUsingUniqueId(TIdfPartPlacementObjectList& list, const TIdfPartPlacementObjectList& assembly,
                                        double tolerance, bool updatePcbFromAssembly, bool haveSelectedComponents) {
    LazyIndex assemblyById = ByUniqueId(assembly);
    // Read before anything is appended, because the result depends on it. A list that had records
    // gives true even if every action is uaNONE.
    const bool hadRecords = !list.empty();
    for (Record& record : list) {
        const int match = FindUniqueId(assemblyById, record.UniqueId);
        record.UpdateAction = match == kNotFound ? Unmatched(updatePcbFromAssembly)
                                                 : CompareByUniqueId(record, assembly.GetPartRecord(match), tolerance,
                                                                     updatePcbFromAssembly);
    }
    if (haveSelectedComponents && !updatePcbFromAssembly) {
        return hadRecords;
    }
    LazyIndex byId = ByUniqueId(list);
    // An assembly record with an empty id is never found, so each such record is appended, also
    // when several are alike.
    const bool appended = AppendMissing(list, assembly, updatePcbFromAssembly,
                                        [&](const Record& other) { return FindUniqueId(byId, other.UniqueId); });
    return hadRecords || appended;
}

}  // namespace quorvel
