/*
 * Turns the update action of each placement record into a Messages-panel line. DifferenceText
 * decides whether a record gets a line, and HasZoomComponent whether that line may zoom to a
 * component. The actions must already be set when ReportPlacementDifferences runs, because it only
 * reads them.
 */
#include <optional>

#include "host/client/status_bar.h"
#include "host/pcb/components.h"
#include "placement/update/placement/placement_update.h"

namespace quorvel {
namespace {

/// The line of a difference that a comparison for the assembly found; nothing for records that agree.
std::optional<std::string> DifferenceText(const TPartPlacementObject& record) {
    // The separating space belongs to the comment, so an empty one leaves no trailing blank: "R1
    // Changed Sides 10k" or "R1 Changed Sides".
    const std::string comment = record.Comment.empty() ? std::string() : " " + record.Comment;
    switch (record.UpdateAction) {
    case uaMOVE: return record.Des + " Moved " + comment;
    case uaPLACE: return record.Des + " missing from Assembly";
    case uaDELETE: return record.Des + " deleted from PCB";
    case uaCHANGEPART: return record.Des + " Footprint Changed ";
    case uaCHANGESIDE: return record.Des + " Changed Sides" + comment;
    // For this action UniquePackageName supplies the former designator.
    case uaCHANGEDES: return record.Des + " Designator changed, was " + record.UniquePackageName;
    default: return std::nullopt;
    }
}

/// Only the board's components can be zoomed to; a record that only the assembly has cannot.
bool HasZoomComponent(TPlacementUpdateAction action) {
    return action != uaDELETE;
}

}  // namespace

void ReportPlacementDifferences(const PlacementUpdate& update) {
    const TPartPlacementObjectList& list = update.placement.FPartPlacementList;
    TMessagePanelList lines(kDefaultZoomBorder);
    {
        const ProgressScope progress("Building Message Panel data", list.Count());
        for (const TPartPlacementObject& record : list) {
            if (const auto text = DifferenceText(record)) {
                // Null either for a deleted record or for one without a component; both fall back
                // to a plain entry.
                const ComponentPtr component = HasZoomComponent(record.UpdateAction) ? record.fComp : nullptr;
                if (component) {
                    lines.AddWithPcbObjectZoom("Vuzeze", "", *text, 12, component, kDefaultZoomBorder);
                } else {
                    lines.AddEntry("Report", "", 3, *text);
                }
            }
            // Steps for records without a line too, to match the count given to ProgressScope.
            progress.Step();
        }
    }
    if (lines.empty()) {
        update.reports.fMessagePanelMgr.AddEntry("Report", "", 3, "No Placement Differences");
    } else {
        update.reports.fMessagePanelMgr.AddFromList(lines);
    }
}

}  // namespace quorvel
