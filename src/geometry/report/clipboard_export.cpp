/*
 * Converts a copy of one element from metres to editor units and reports it; the list overload
 * called last does nothing.
 */
#include "geometry/report/clipboard_export.h"

#include "geometry/list/list_transforms.h"
#include "geometry/report/list_reports.h"

namespace quorvel {

void CopyToClipboard(const TOutlineObject& element, ReportSink& sink) {
    TBoardOutlineObjectList list;
    list.AddFromRecord(element);
    ApplyFactor(list, kCoordsPerMetre);
    ShowOutlineObjects(list, sink);
    CopyToClipboard(list);
}

}  // namespace quorvel
