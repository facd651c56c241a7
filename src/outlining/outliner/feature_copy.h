// Copying a feature to the temporary board as free objects without nets. The source board is only read.
#pragma once

#include <optional>
#include <string>

#include "board/create/primitives.h"
#include "geometry/enums.h"
#include "host/pcb/figures.h"

namespace quorvel {

/// From where to where.
struct FeatureCopy {
    BoardPtr source;
    BoardPtr temporary;
    TV7_Layer featureLayer;
    TV7_Layer workLayer;
};

/// In one change bracket. Once anything of the feature's layer is selected, only selected objects count. Texts are
/// not copied but appended to `texts` by PrepareTextForOutline.
void CopyObjectsToTempBoard(const FeatureCopy& copy, TOutliningAction action, bool padsWithTracks,
                            PrimitiveList& texts);

/// A track, arc, fill or region; null for any other kind.
PrimitivePtr CopyPrimitiveToLayer(const BoardPtr& board, const PrimitivePtr& primitive, TV7_Layer layer);
/// As copper.
RegionPtr CopyRegionToLayer(const BoardPtr& board, IPCB_Region& region, TV7_Layer layer);
/// A track or arc, 1 mil narrower but not below 0.
void CopyTeardropToLayer(const BoardPtr& board, const PrimitivePtr& primitive, TV7_Layer layer);

/// The copper that a pad has on `layer`, as a free pad of that layer; nothing where it is drilled away. A round pad
/// whose sizes are equal is not turned.
std::optional<PadProperties> PadCopperOnLayer(const IPCB_Pad& pad, TV7_Layer layer);
/// The same for a via, which becomes a round plated pad of its size there.
std::optional<PadProperties> ViaCopperOnLayer(const IPCB_Via& via, TV7_Layer layer);
/// Creates that copper as a pad of the work layer; nothing for nothing.
void CopyCopperAsPad(const FeatureCopy& copy, std::optional<PadProperties> copper);

// As a pad of the work layer with the copper that it has on the feature's layer, unless that is drilled away.
void CopyPadToTempBoard(const FeatureCopy& copy, const IPCB_Pad& pad);
void CopyViaAsPad(const FeatureCopy& copy, const IPCB_Via& via);

/// Narrows the tracks that match a pad, so that their edges and the pad's do not coincide.
void NarrowTracksOfPadWidth(const BoardPtr& board, TV7_Layer layer, TCoord amount);
/// True for a track that ends at the pad's location and is as wide as the pad is across it: along an oblong pad, or
/// in any direction from one whose sizes are equal.
bool TrackMatchesPadWidth(const IPCB_Track& track, const IPCB_Pad& pad, TV7_Layer layer);
/// Along the board's x and y; nothing unless the pad is turned by whole quarters.
std::optional<TCoordPoint> GetPadSizesByRotation(const IPCB_Pad& pad, TV7_Layer layer);

/// Appends the text or, for a component's ".Designator", a copy on no board that reads as the designator.
void PrepareTextForOutline(const TextPtr& text, PrimitiveList& texts);
/// Empty outside a component.
std::string GetComponentDesignatorOfText(const IPCB_Text& text);

}  // namespace quorvel
