// A dialog as plain data with handlers. The plug-in describes it and a desktop draws it.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "base/text/string_list.h"

namespace quorvel {

/// Pixels, y down.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenRect&) const = default;
};

/// `window` moved the shortest way into `area`. One that is too large keeps its top left corner in view.
ScreenRect MoveInto(ScreenRect window, ScreenRect area);

enum class ControlKind { kLabel, kCheckBox, kEdit, kDropDown, kRadioGroup, kButton };

enum class ModalResult { kNone, kOk, kCancel };

struct Control {
    /// Where it stands to the control before it. The buttons share the form's last row.
    enum Position { kNewRow, kBeside };
    static constexpr int kNoHelp = 0;

    ControlKind kind = ControlKind::kLabel;
    std::string name;
    /// "&" marks the access key. An edit or a drop-down list has none and goes by the label before it.
    std::string caption;
    int helpContext = kNoHelp;
    Position position = kNewRow;
    /// The choices of a drop-down list or a radio group.
    TStringList items;
    /// The caption of the frame around this control and its neighbours of the same group; empty for none.
    std::string group;
    /// A button with a result closes the form once its handler has run.
    ModalResult modalResult = ModalResult::kNone;

    bool enabled = true;
    bool checked = false;
    std::string text;
    int itemIndex = kNotFound;

    /// Runs after a click or a change. It may alter any control: the desktop shows the form anew afterwards.
    std::function<void()> onChange;

    // Each of these runs the handler when it changes something, whether the user or the program calls it.
    void SetChecked(bool value);
    void SetText(std::string value);
    void SetItemIndex(int value);

    void Click() const;
};

/// Handlers refer to the form and its controls, so it stays where it is made.
struct Form {
    Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    /// The reference stays valid as more are added.
    Control& Add(Control control) { return controls.emplace_back(std::move(control)); }

    std::string name;
    std::string caption;
    /// The window's position and the size of its client area. The desktop keeps it current for the handlers.
    ScreenRect bounds;
    /// In reading order.
    std::deque<Control> controls;
    /// Runs before the form appears.
    std::function<void()> onShow;
};

}  // namespace quorvel
