// The owner of the state on which the 3-D board data and placement operations work.
#pragma once

#include <functional>

#include "base/scope_exit.h"
#include "board3d/board_context.h"
#include "board3d/output_names.h"
#include "board3d/report/colours.h"
#include "board3d/reports.h"
#include "board3d/settings.h"
#include "board3d/stacks.h"
#include "layerstack/table/data_holder.h"
#include "placement/board_placement.h"

namespace quorvel {

/// A form that is never shown, made for one command. It owns the state and keeps the editor's online rule check off
/// while it lives; the operations are functions over the structs that they need, and do not know the form:
///
///     TCommonPcb3DFormAdV8 form;
///     form.context.FReg = &store;
///     GetRegSettings(form.context, form.settings, form.reports);
///
/// Make it a local variable, like any guard: see board/access/changes.h.
class TCommonPcb3DFormAdV8 {
public:
    /// Takes the editor's current board; without one it queues an error line. Reads no settings.
    TCommonPcb3DFormAdV8();

    BoardContext context;
    Board3DSettings settings;
    Board3DReports reports;
    OutputNames names;
    BoardStacks stacks;
    ExtrusionThicknesses thicknesses;
    OutlineColours colours;
    PlacementState placement;
    TDataHolderList fSketchTextFontData;  ///< The scale factors of each font.

private:
    void CommonFreeAllGlobals() const;

    /// A member, so that it also runs when the constructor fails; the last, so that it runs first.
    ScopeExit<std::function<void()>> release_{[this] { CommonFreeAllGlobals(); }};
};

}  // namespace quorvel
