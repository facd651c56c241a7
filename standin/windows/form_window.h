// A form as a Qt window.
#pragma once

#include <QDialog>
#include <exception>
#include <functional>
#include <vector>

#include "platform/desktop/form.h"

class QDialogButtonBox;

namespace quorvel::standin {

/// Each control's widget has the control's name as its object name.
class FormWindow final : public QDialog {
public:
    explicit FormWindow(Form& form);

    /// Modal. Closing the window cancels. A handler's exception closes it and is thrown again from here.
    ModalResult Run();

private:
    void LayOut();
    QWidget* MakeWidget(Control& control);
    QWidget* MakeCheckBox(Control& control);
    QWidget* MakeEdit(Control& control);
    QWidget* MakeDropDown(Control& control);
    QWidget* MakeRadioGroup(Control& control);
    QWidget* MakeButton(Control& control);

    /// Hands the user's action to the form, then shows what its handlers have made of it.
    void Act(const std::function<void()>& action);
    void Refresh();

    Form& form_;
    QDialogButtonBox* buttons_;
    /// Each brings one state of one widget up to date.
    std::vector<std::function<void()>> refreshers_;
    std::exception_ptr failure_;
};

}  // namespace quorvel::standin
