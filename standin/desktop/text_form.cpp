/*
 * Prints a form as lines of text and carries out a line that is typed in answer. DescribeForm and
 * FindControl both name a control through CaptionOf, so the names that are shown and the names
 * that are looked up follow one rule. ApplyFormLine splits the line, finds the control, refuses
 * what does not fit it, and then acts through the control's own setters or Click.
 */
#include "standin/desktop/text_form.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/text/text.h"

namespace quorvel::standin {
namespace {

using enum ControlKind;

// The position is the state: DescribeValue indexes this with `checked`, and ApplyFormLine takes
// index 0 as unchecked, so the order matters.
const TStringList kCheckStates = {"off", "on"};

/// A control without a caption goes by that of the label before it.
std::string CaptionOf(const Form& form, std::size_t index) {
    // The first control has nothing before it and keeps its empty caption.
    const bool labelled = form.controls[index].caption.empty() && index > 0;
    return ReplaceAll(form.controls[labelled ? index - 1 : index].caption, "&", "");
}

std::string DescribeValue(const Control& control) {
    if (control.kind == kCheckBox) {
        return kCheckStates[int{control.checked}];
    }
    if (control.kind == kEdit) {
        return control.text;
    }
    // With nothing chosen the first part stays empty; items A and B with itemIndex 1 give `B   (A
    // | B)`.
    const std::string chosen = control.itemIndex == kNotFound ? std::string() : control.items[control.itemIndex];
    return fmt::format("{}   ({})", chosen, Join(control.items, " | "));
}

int Choice(const TStringList& choices, std::string_view caption, std::string_view value) {
    const int index = IndexOfText(choices, value);
    if (index == kNotFound) {
        throw std::invalid_argument(fmt::format("\"{}\" takes one of: {}", caption, Join(choices, ", ")));
    }
    return index;
}

}  // namespace

TStringList DescribeForm(const Form& form) {
    TStringList lines = {form.caption};
    TStringList buttons;
    std::string group;
    for (std::size_t index = 0; index < form.controls.size(); ++index) {
        const Control& control = form.controls[index];
        if (control.kind == kButton) {
            buttons.Add(CaptionOf(form, index));
            continue;
        }
        // The heading is printed where the group changes from the last control that was not a
        // button, so controls of one group should stand together.
        if (control.group != group) {
            group = control.group;
            lines.Add("  " + group);
        }
        if (control.kind != kLabel) {
            lines.Add(fmt::format("    {}={}{}", CaptionOf(form, index), DescribeValue(control),
                                  control.enabled ? "" : "   (disabled)"));
        }
    }
    lines.Add("Enter Caption=value, or one of: " + Join(buttons, ", "));
    return lines;
}

Control& FindControl(Form& form, std::string_view caption) {
    for (std::size_t index = 0; index < form.controls.size(); ++index) {
        if (form.controls[index].kind != kLabel && SameText(CaptionOf(form, index), caption)) {
            return form.controls[index];
        }
    }
    throw std::invalid_argument(fmt::format("{} has no control \"{}\"", form.caption, caption));
}

ModalResult ApplyFormLine(Form& form, std::string_view line) {
    const std::size_t equals = line.find('=');
    const bool hasValue = equals != std::string_view::npos;
    const std::string caption = Trim(line.substr(0, equals));
    const std::string value = hasValue ? Trim(line.substr(equals + 1)) : std::string();

    Control& control = FindControl(form, caption);
    if (!control.enabled) {
        throw std::invalid_argument(fmt::format("\"{}\" is disabled", caption));
    }
    // Both sides equal means a mismatch: `OK=1` for a button takes no value, and a bare `Width`
    // for an edit lacks one. `Width=` passes, with an empty value.
    if (hasValue == (control.kind == kButton)) {
        throw std::invalid_argument(fmt::format("\"{}\" takes {} value", caption, hasValue ? "no" : "a"));
    }
    switch (control.kind) {
    case kCheckBox: control.SetChecked(Choice(kCheckStates, caption, value) != 0); break;
    case kEdit: control.SetText(value); break;
    case kDropDown:
    case kRadioGroup: control.SetItemIndex(Choice(control.items, caption, value)); break;
    // FindControl skips labels, so that case just completes the switch.
    case kButton:
    case kLabel: control.Click(); break;
    }
    return control.modalResult;
}

}  // namespace quorvel::standin
