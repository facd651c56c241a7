// A form as lines of text, out and in.
#pragma once

#include <string>
#include <string_view>

#include "platform/desktop/form.h"

namespace quorvel::standin {

/// The form's caption, its groups, a line `Caption=value` for each control, and its buttons.
TStringList DescribeForm(const Form& form);

/// The control with this caption or label, ignoring case. Throws std::invalid_argument when there is none.
Control& FindControl(Form& form, std::string_view caption);

/// Does what a line `Caption=value` or a button's caption asks, as the user would. Gives the button's result, or
/// kNone. Throws std::invalid_argument for an unknown or disabled control and for a value that it cannot take.
ModalResult ApplyFormLine(Form& form, std::string_view line);

}  // namespace quorvel::standin
