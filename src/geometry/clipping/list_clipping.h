// Shapes clipped against one shape or a board outline. Arcs are stroked on copies and fitted again afterwards.
// Lengths are editor units.
#pragma once

#include <optional>

#include "geometry/clipping/clipper_bridge.h"
#include "geometry/list/outline_list.h"
#include "geometry/report_sink.h"

namespace quorvel {

/// The step that the operations below share: ClipOutlineListSelf on `shape` followed by `lists`, all stroked. The
/// pieces are lines and have the properties of `shape`; nothing on failure.
std::optional<TShapeList> ClipWithShape(TBoardOutlineObjectList shape, TShapeList lists, ClipType type,
                                        double tolerance, ReportSink& sink);

/// What remains of the lists that are clipped with a shape.
enum class ClipKeep { Inside, Outside };

/// Clips each list on its own. Every piece and every hole becomes a list with the properties of the list it came
/// from; a list of which nothing remains goes, and one that cannot be clipped stays. The first list afterwards has
/// the properties of the first list before.
void ClipListsWithShape(const TBoardOutlineObjectList& shape, ClipKeep keep, TShapeList& lists, ReportSink& sink);

/// Replaces `lists` by their union, clipped. The first piece has the first list's properties, the others those of
/// `shape`. False when nothing remains, and, with `lists` untouched, when they cannot be clipped.
bool ClipUnitedListsWithShape(const TBoardOutlineObjectList& shape, ClipKeep keep, TShapeList& lists, ReportSink& sink);

/// Unites `outline` with the parts of `lists` inside it; it keeps its properties. False, with `outline` untouched,
/// when there are no such parts.
bool UniteOutlineWithListsInside(TBoardOutlineObjectList& outline, const TShapeList& lists, double tolerance,
                                 ReportSink& sink);

/// As UniteOutlineWithListsInside, but each list is cut to the outline on its own.
bool BoardOutlineForCastellatedHolePcb(TBoardOutlineObjectList& outline, const TShapeList& lists, ReportSink& sink);

/// Replaces `lists` by what they leave uncovered of their union with `shape`, the outer shape first. When clipping
/// fails they only have arcs fitted.
void CutListsFromUnitedShape(const TBoardOutlineObjectList& shape, TShapeList& lists, double tolerance,
                             ReportSink& sink);

/// Chains `list` into shapes and replaces it by the parts of their union inside `outline`, one loop each. False when
/// nothing remains, and, with `list` untouched, when it cannot be chained or clipped.
bool ClipShapesToOutline(const TBoardOutlineObjectList& outline, double tolerance, TBoardOutlineObjectList& list,
                         ReportSink& sink);

// These two replace each list by its own combination with `outline`; one that gives nothing goes. The first piece
// has the first list's properties, the others those of `outline`. True when there is a piece.
bool XorBoardOutline(const TBoardOutlineObjectList& outline, TShapeList& lists, ReportSink& sink);
bool IntersectListsWithOutline(const TBoardOutlineObjectList& outline, TShapeList& lists, ReportSink& sink);

/// In each list whose name holds "SOLDERMASK", in any case, unites the shapes after the first with `cutOuts`. Arcs
/// are fitted on the top side only. Here the lists and the tolerance are in metres.
void AddCutOutsToSolderMaskLists(const TShapeList& cutOuts, double tolerance, TShapeList& lists, ReportSink& sink);

}  // namespace quorvel
