// The objects at fault in an outline, as entries of the Messages panel that zoom onto them.
#pragma once

#include "base/text/string_list.h"
#include "host/pcb/primitive.h"
#include "shell/messages/message_panel.h"

namespace quorvel {

/// One entry for each selected track and arc of the outline layer and, when there are any, one line in `messages`.
void ReportOutliningErrorsToPanel(const BoardPtr& source, const BoardPtr& temporary, TV7_Layer outlineLayer,
                                  TStringList& messages);

/// A double-click zooms onto the object and `border` editor units round it, stated in `unit`. Null changes nothing.
void SetPanelEntryZoomToObject(TMessagePanelObject& entry, TUnit unit, const PrimitivePtr& primitive, TCoord border);

}  // namespace quorvel
