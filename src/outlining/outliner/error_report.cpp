/*
 * Turns the selected tracks and arcs of the temporary board's outline layer into Messages panel
 * entries. The selection is the input, so whatever finds the faults must have selected them
 * before. Objects come from the temporary board, but the file name and display unit come from the
 * source board, which must not be null.
 */
#include "outlining/outliner/error_report.h"

#include <string>

#include "board/access/selection.h"
#include "host/pcb/board.h"
#include "shell/file_names.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

constexpr double kZoomBorderMetres = 0.003;
constexpr int kGapErrorImage = 12;

}  // namespace

void ReportOutliningErrorsToPanel(const BoardPtr& source, const BoardPtr& temporary, TV7_Layer outlineLayer,
                                  TStringList& messages) {
    PrimitiveList errors;
    GetSelectedBoardObjectsOnLayer(temporary, kTracksAndArcs, outlineLayer, errors);
    if (!errors.empty()) {
        messages.Add(msg::kErrorObjects + std::to_string(errors.Count()) + msg::kDoubleClickToJumpToObjects);
    }

    // All entries share this border of 3 mm.
    TMessagePanelList entries(RoundToCoord(kZoomBorderMetres * kCoordsPerMetre));
    const std::string text = msg::kGapErrorFor + ExtractFileNameNoExt(source->GetState_FileName());
    for (const PrimitivePtr& error : errors) {
        // The index leads back to the stored entry, which still needs its zoom target.
        const int index = entries.AddEntry(msg::kOutliningError, {}, kGapErrorImage, text);
        SetPanelEntryZoomToObject(entries[index], source->GetState_DisplayUnit(), error, entries.CommonZoomBorder);
    }
    entries.WriteToPanel();
}

void SetPanelEntryZoomToObject(TMessagePanelObject& entry, TUnit unit, const PrimitivePtr& primitive, TCoord border) {
    if (primitive) {
        entry.Document.clear();
        entry.UpdateObjectWithPcbZoom(primitive, border, unit);
    }
}

}  // namespace quorvel
