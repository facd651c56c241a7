// Outlines as a picture on the clipboard, from each input unit.
//
// The export is switched off: none of these touches the clipboard or its arguments. They do not copy and scale
// outlines that nobody would see, so a call on the way of a large board costs nothing.
#pragma once

#include "geometry/list/outline_list.h"
#include "geometry/report_sink.h"

namespace quorvel {

inline void CopyToClipboard(const TBoardOutlineObjectList& /*list*/) {}
inline void CopyToClipboardInputInThou(const TBoardOutlineObjectList& /*list*/) {}
inline void CopyToClipboardInputInMillimeters(const TBoardOutlineObjectList& /*list*/) {}
inline void CopyToClipboardInputInCm(const TBoardOutlineObjectList& /*list*/) {}
inline void CopyToClipboardInputInMeters(const TBoardOutlineObjectList& /*list*/) {}

inline void CopyListsToClipboard(const TShapeList& /*lists*/) {}
inline void CopyListsToClipboardInputInThou(const TShapeList& /*lists*/) {}
inline void CopyListsToClipboardInputInMillimeters(const TShapeList& /*lists*/) {}
inline void CopyListsToClipboardInputInCm(const TShapeList& /*lists*/) {}
inline void CopyListsToClipboardInputInMeters(const TShapeList& /*lists*/) {}

/// Shows the report of an element given in metres, converted to editor units, before it is exported.
void CopyToClipboard(const TOutlineObject& element, ReportSink& sink);

}  // namespace quorvel
