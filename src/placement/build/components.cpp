/*
 * Selects the board components to place and turns each into one record of the placement list.
 * SetupPlacementList drives it: GetFpXrefList for the two naming rules that need it, the check for
 * missing footprints, the selection, then one record per component, appended first and filled in
 * place afterwards. The set of attribute names and the colour source live for the whole run and
 * are shared by its records, so a name given to one component counts as taken for the next.
 */
#include "placement/build/components.h"
#include "host/pcb/pcb.h"

#include <exception>

#include "board/access/gather.h"
#include "board/capture/footprints.h"
#include "board3d/part_colours.h"
#include "placement/build/naming/naming.h"
#include "placement/build/naming/part_reports.h"

namespace quorvel {
namespace {

constexpr double kDefaultHeight = 100000.0;
constexpr char kDuplicateIdClass[] = "Vuzeze";
constexpr int kCrossProbeImage = 175;
constexpr TCoord kObjectBorder = -1;

std::string DesignatorOf(const IPCB_Component& component) {
    const TextPtr name = component.Name();
    return name ? name->GetState_Text() : std::string();
}

std::string CommentOf(const IPCB_Component& component) {
    const TextPtr comment = component.Comment();
    return comment ? comment->GetState_Text() : std::string();
}

bool IsOnBottom(const IPCB_Component& component) {
    return component.GetState_V7Layer() == SignalLayer(kBottomSignalLayer);
}

/// The attribute names that the records carry so far, exactly as AttributeNameExists compares them.
class AttributeNames {
public:
    // Reads the list once, so that a lookup needs no scan of the records; names given afterwards
    // have to come in through Add.
    explicit AttributeNames(const TPartPlacementObjectList& list) {
        for (const TPartPlacementObject& record : list) {
            names_.Add(record.AttributeName, 0);
        }
    }

    bool Exists(const std::string& name) const { return names_.Contains(name); }
    void Add(const std::string& name) { names_.Add(name, 0); }

private:
    NameIndex names_{NameIndex::Match::kExact};
};

std::string BuildAttributeNameWith(const AttributeNames& names, Board3DReports& reports, const ComponentPtr& aComp) {
    const std::string designator = DesignatorOf(*aComp);
    std::string candidate = aComp->GetState_SourceUniqueId();
    if (candidate.empty()) {
        candidate = designator + "_" + designator;
    }
    if (!names.Exists(candidate)) {
        return candidate;
    }
    reports.fMessagePanelMgr.AddWithPcbObjectZoom(kDuplicateIdClass, "", "Duplicate Unique ID for : " + designator,
                                                  kCrossProbeImage, aComp, kObjectBorder);
    // With "A1" taken, component R5 gets "A1_R5"; without a source id and with "R5_R5" taken, it
    // gets "R5_R5_R5".
    return candidate + "_" + designator;
}

/// The record's steps after its creation, in order; an exception leaves the fields set before it.
void FillRecord(const PlacementBuild& build, const XrefTable& xref, AttributeNames& names, AutoPartColours& colours,
                const ComponentPtr& component, TPartPlacementObject& record) {
    record.Footprint = component->GetState_Pattern();
    record.fComp = component;
    AssignPartInformationInPartObject(build.settings, xref, record);
    record.PdmKey = component->GetState_SourceLibReference();
    record.AttributeName = BuildAttributeNameWith(names, build.reports, component);
    // The set was filled before this record was appended, so only this line makes the new name
    // visible to the next component.
    names.Add(record.AttributeName);
    const TCoord height = component->GetState_Height();
    record.Height = height != 0 ? static_cast<double>(height) : kDefaultHeight;
    record.UniqueId = component->GetState_UniqueId();
    record.SourceUniqueId = component->GetState_SourceUniqueId();
    record.PartColour = colours.For(record.Des, build.reports.FErrorReportList);
    // Top-side records keep the Z they were created with.
    if (!record.Top) {
        record.Z = 0.0 - build.fBoardThicknessInPcbUnits;
    }
}

}  // namespace

void GetComponentsToProcess(const PlacementBuild& build, List<ComponentPtr>& aList) {
    const auto components = ObjectsAs<IPCB_Component>(
        GetBoardObjectsByObjectAndLayerSet(build.context.FBoard, {eComponentObject}, kAllLayers));
    const TStringList panel = build.context.FReg
                                  ? FromCommaText(build.context.FReg->GetStringFromRegistry("CheckedComponentsOnPanel"))
                                  : TStringList();
    const NameIndex ticked = NameIndex::OfTexts(panel);
    // Ticked components narrow the export even when FExportAllComponents is set, so `all` needs an
    // empty panel list.
    const bool all = build.context.FExportAllComponents && panel.empty();
    for (const ComponentPtr& component : components) {
        if (!DoPlaceCheck(*component)) {
            continue;
        }
        // With R1 ticked and R2 selected, both go in and R3 stays out. With nothing ticked and
        // FExportAllComponents off, the selection alone decides.
        if (all || (!panel.empty() && ticked.Contains(DesignatorOf(*component))) || component->GetState_Selected()) {
            aList.Add(component);
        }
    }
}

std::string BuildAttributeName(const TPartPlacementObjectList& list, Board3DReports& reports,
                               const ComponentPtr& aComp) {
    // Indexes the whole list for one name; SetupPlacementList keeps one set across its loop
    // instead.
    return BuildAttributeNameWith(AttributeNames(list), reports, aComp);
}

void SetupPlacementList(const PlacementBuild& build) {
    const int rule = build.settings.FPartSelectionIndex;
    if (rule == kNameFromXrefByFootprint || rule == kNameFromXrefByComment) {
        GetFpXrefList(build.settings, build.placement);
    }
    CheckForMissingFootprints(build.context, build.reports);
    List<ComponentPtr> components;
    GetComponentsToProcess(build, components);
    // Has to come after GetFpXrefList, which is handed the placement whose FPartXrefList is read
    // here.
    const XrefTable xref(build.placement.FPartXrefList);
    TPartPlacementObjectList& list = build.placement.FPartPlacementList;
    AttributeNames names(list);
    AutoPartColours colours(build.context);
    for (const ComponentPtr& component : components) {
        if (!component) {
            continue;
        }
        // Declared outside the try so that the error line can name the component; it is still
        // empty when reading the designator is what failed.
        std::string designator;
        try {
            designator = DesignatorOf(*component);
            const int index =
                list.Add(TPartPlacementObject(designator, component->GetState_Pattern(), CommentOf(*component),
                                              Point{static_cast<double>(component->GetState_XLocation()),
                                                    static_cast<double>(component->GetState_YLocation())},
                                              component->GetState_Rotation(), !IsOnBottom(*component)));
            // The record is already in the list, so an exception in here leaves it there partly
            // filled, and the loop goes on with the next component.
            FillRecord(build, xref, names, colours, component, list.GetPartRecord(index));
        } catch (const std::exception& error) {
            build.reports.FErrorReportList.Add("Exception adding entry to place list : " + designator + " | " +
                                               error.what());
        }
    }
}

}  // namespace quorvel
