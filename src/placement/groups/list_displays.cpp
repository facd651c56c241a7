/*
 * Turns a placement list into text lines, message boxes and tree nodes. The functions that fill
 * lines append to those the caller passes, while the display functions build their own and hand
 * them to a box that offers the clipboard. Passes over package outlines visit one record for each
 * package, through ForFirstOfEachPackage. Building the tree reorders the list and replaces its
 * designator lists by footprint.
 */
#include "placement/groups/list_displays.h"

#include <set>

#include "base/text/text.h"
#include "geometry/report/list_reports.h"
#include "placement/groups/designator_lists.h"
#include "placement/list/packages.h"
#include "placement/list/sorting.h"
#include "placement/record/record_text.h"
#include "shell/messages/boxes.h"

namespace quorvel {
namespace {

using Record = TIdfPartPlacementObject;

// Collects the packages before the first visit, so a visit may change the record at its index
// without disturbing the walk.
template <typename Visit>
void ForFirstOfEachPackage(const TIdfPartPlacementObjectList& list, Visit visit) {
    List<PackageEntry> packages;
    GetPlaceListOfParts(list, packages);
    for (const PackageEntry& package : packages) {
        visit(package.firstRecord);
    }
}

void AddPlacementNodes(const TIdfPartPlacementObjectList& list, TreeNode& placement) {
    for (const Record& record : list) {
        TreeNode& part = placement.Add(record.Des);
        if (!record.OutlineList.empty()) {
            part.Add("Part Outline");
        }
        if (!record.Bodies.empty()) {
            TreeNode& bodies = part.Add("Bodies");
            for (const TBoardOutlineObjectList& body : record.Bodies) {
                bodies.Add(body.fListName.str());
            }
        }
    }
}

}  // namespace

// Only the first record of a package has its outline filled here; the others keep theirs.
void PopulateOutlinesFromBodies(TIdfPartPlacementObjectList& list) {
    ForFirstOfEachPackage(list, [&](int index) { PopulateOutlineFromBodies(list.GetPartRecord(index)); });
}

void ShowList(const TIdfPartPlacementObjectList& list, bool detail, TStringList& lines) {
    // An empty list adds nothing, so its sub-assembly names are left out as well.
    if (list.empty()) {
        return;
    }
    lines.Add(ShowFields());
    for (const Record& record : list) {
        lines.Add(DisplayObject(record));
        if (detail) {
            DisplayObjectShapesToList(record, lines);
        }
    }
    lines.Append(list.fSubAssemblyNameList);
}

void DisplayList(const TIdfPartPlacementObjectList& list) {
    TStringList lines;
    ShowList(list, false, lines);
    ShowListAndOfferClipboard(lines);
}

void ListToMemo(const TIdfPartPlacementObjectList& list, TStringList& memo) {
    ShowList(list, true, memo);
}

void ShowAllOutlinesToList(const TIdfPartPlacementObjectList& list, TStringList& lines) {
    ForFirstOfEachPackage(list, [&](int index) { DisplayObjectShapesToList(list.GetPartRecord(index), lines); });
}

void ShowAllOutlines(const TIdfPartPlacementObjectList& list) {
    TStringList lines;
    ShowAllOutlinesToList(list, lines);
    ShowDataAndOfferClipboard("PlaceData", lines);
}

void ShowStepFiles(const TIdfPartPlacementObjectList& list) {
    TStringList lines;
    for (const Record& record : list) {
        lines.Append(record.StepModel.Lines());
    }
    ShowListAndOfferClipboard(lines);
}

void ShowAssemblyDrawingData(const TIdfPartPlacementObjectList& list, TStringList& lines) {
    for (const Record& record : list) {
        if (!record.TopAssemblyElements.empty()) {
            ShowOutlineObjectsToList(record.TopAssemblyElements, lines);
        }
    }
}

// The Placement nodes are added before the sort and so show the order the list had on entry. The
// list stays sorted by footprint afterwards, so indexes taken earlier may lead to other records.
void PopulateTreeView(TIdfPartPlacementObjectList& list, TreeNode& node) {
    AddPlacementNodes(list, node.Add("Placement"));
    SortByFootprint(list);
    PopulateDesListsByFootprint(list);
    TreeNode& parts = node.Add("Parts");
    std::set<std::string, TextLess> shown;
    for (const Record& record : list) {
        // If R1 and R2 share the footprint 0603, R1 adds the node with both designators under it,
        // and R2 finds the text in the set and adds nothing. An empty footprint gets a node with
        // no designators.
        if (shown.insert(record.Footprint).second) {
            TreeNode& footprint = parts.Add(record.Footprint);
            for (const std::string& des : record.DesListByFootprint.Lines()) {
                footprint.Add(des);
            }
        }
    }
}

}  // namespace quorvel
