/*
 * Builds a Qt dialog from a Form and keeps the two in step. The constructor makes a widget for
 * each control and, along with it, closures in refreshers_ that copy the control's state to the
 * widget. A user's action travels the other way: a signal calls Act, which passes the change to
 * the control and then runs the refreshers, since a handler may have changed other controls too.
 * Run shows the dialog until it closes and turns the outcome into a ModalResult. The closures hold
 * references to the form's controls, so the form must outlive the window and its controls must not
 * move in memory.
 */
#include "standin/windows/form_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace quorvel::standin {
namespace {

constexpr int kSpacing = 4;
constexpr int kMargin = 6;

QString Caption(const Control& control) {
    return QString::fromStdString(control.caption);
}

template <typename Layout>
Layout* CompactLayout(QWidget* parent) {
    auto* layout = new Layout(parent);
    layout->setSpacing(kSpacing);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    return layout;
}

// The role settles where the button box places the button. Closing the dialog is left to the click
// handler in MakeButton, as the box's own accepted and rejected signals are not connected here.
QDialogButtonBox::ButtonRole RoleOf(ModalResult result) {
    switch (result) {
    case ModalResult::kOk: return QDialogButtonBox::AcceptRole;
    case ModalResult::kCancel: return QDialogButtonBox::RejectRole;
    case ModalResult::kNone: break;
    }
    return QDialogButtonBox::HelpRole;
}

}  // namespace

// buttons_ has to exist before LayOut runs, because MakeButton adds to it.
FormWindow::FormWindow(Form& form) : form_(form), buttons_(new QDialogButtonBox(this)) {
    setObjectName(QString::fromStdString(form.name));
    setWindowTitle(QString::fromStdString(form.caption));
    LayOut();
}

ModalResult FormWindow::Run() {
    // Comes before Refresh, so that what the handler sets is already in the widgets when the
    // window appears. It runs outside exec, so an exception from it goes straight to the caller.
    if (form_.onShow) {
        form_.onShow();
    }
    Refresh();
    resize(QSize(form_.bounds.width, form_.bounds.height).boundedTo(screen()->availableSize()));
    move(form_.bounds.left, form_.bounds.top);
    const bool accepted = exec() == Accepted;
    // Act closes the dialog with reject after an exception, so without this test a failed handler
    // would look like a cancel.
    if (failure_) {
        std::rethrow_exception(failure_);
    }
    return accepted ? ModalResult::kOk : ModalResult::kCancel;
}

void FormWindow::LayOut() {
    auto* const page = CompactLayout<QVBoxLayout>(this);
    QGridLayout* grid = nullptr;
    // Null means that no frame has been made yet. An empty group name is a group of its own, shown
    // in a plain widget without border or title.
    const std::string* group = nullptr;
    int row = 0;
    int column = 0;
    for (auto control = form_.controls.begin(); control != form_.controls.end(); ++control) {
        QWidget* const widget = MakeWidget(*control);
        widget->setObjectName(QString::fromStdString(control->name));
        refreshers_.push_back([widget, &shown = *control] { widget->setEnabled(shown.enabled); });
        if (control->kind == ControlKind::kButton) {
            continue;
        }
        // Frames follow runs of the same group: controls of groups A, A, B, A give three frames,
        // the last a second one for A. Buttons have been skipped above, so they do not break a
        // run.
        if (!group || *group != control->group) {
            group = &control->group;
            QWidget* const frame = group->empty() ? new QWidget : new QGroupBox(QString::fromStdString(*group));
            page->addWidget(frame);
            grid = CompactLayout<QGridLayout>(frame);
        }
        if (control->position == Control::kNewRow) {
            row = grid->count() == 0 ? 0 : row + 1;
            column = 0;
        }
        const auto next = std::next(control);
        const bool endsRow = next == form_.controls.end() || next->position == Control::kNewRow;
        constexpr int kToTheRightEdge = -1;
        // The last widget of a row takes the columns left over: in a grid of four columns, the
        // second of two widgets covers columns 1 to 3.
        grid->addWidget(widget, row, column++, 1, endsRow ? kToTheRightEdge : 1);
    }
    page->addStretch();
    page->addWidget(buttons_);
}

// The widgets are made without a parent. The layout that LayOut adds them to, or buttons_ for a
// button, ties them to the dialog, which then destroys them.
QWidget* FormWindow::MakeWidget(Control& control) {
    switch (control.kind) {
    case ControlKind::kCheckBox: return MakeCheckBox(control);
    case ControlKind::kEdit: return MakeEdit(control);
    case ControlKind::kDropDown: return MakeDropDown(control);
    case ControlKind::kRadioGroup: return MakeRadioGroup(control);
    case ControlKind::kButton: return MakeButton(control);
    case ControlKind::kLabel: break;
    }
    return new QLabel(Caption(control));
}

// The widgets are connected by the signals that only the user causes, so that refreshing them runs no handler.

QWidget* FormWindow::MakeCheckBox(Control& control) {
    auto* const box = new QCheckBox(Caption(control));
    // The inner lambda may capture on by reference, because Act runs it before returning.
    connect(box, &QCheckBox::clicked, this, [this, &control](bool on) { Act([&] { control.SetChecked(on); }); });
    refreshers_.push_back([box, &control] { box->setChecked(control.checked); });
    return box;
}

QWidget* FormWindow::MakeEdit(Control& control) {
    auto* const edit = new QLineEdit;
    connect(edit, &QLineEdit::textEdited, this,
            [this, &control](const QString& text) { Act([&] { control.SetText(text.toStdString()); }); });
    refreshers_.push_back([edit, &control] {
        // Setting the same text would move the caret.
        if (edit->text().toStdString() != control.text) {
            edit->setText(QString::fromStdString(control.text));
        }
    });
    return edit;
}

QWidget* FormWindow::MakeDropDown(Control& control) {
    auto* const list = new QComboBox;
    for (const std::string& item : control.items) {
        list->addItem(QString::fromStdString(item));
    }
    connect(list, &QComboBox::activated, this,
            [this, &control](int index) { Act([&] { control.SetItemIndex(index); }); });
    refreshers_.push_back([list, &control] { list->setCurrentIndex(control.itemIndex); });
    return list;
}

QWidget* FormWindow::MakeRadioGroup(Control& control) {
    auto* const frame = new QGroupBox(Caption(control));
    auto* const row = CompactLayout<QHBoxLayout>(frame);
    for (int index = 0; index < control.items.Count(); ++index) {
        auto* const button = new QRadioButton(QString::fromStdString(control.items[index]));
        row->addWidget(button);
        connect(button, &QRadioButton::clicked, this,
                [this, &control, index] { Act([&] { control.SetItemIndex(index); }); });
        // Qt lets one radio button of a parent be checked at a time. When itemIndex goes from 0 to
        // 2, it is the refresher of button 2 that also unchecks button 0.
        refreshers_.push_back([button, &control, index] { button->setChecked(control.itemIndex == index); });
    }
    return frame;
}

QWidget* FormWindow::MakeButton(Control& control) {
    QPushButton* const button = buttons_->addButton(Caption(control), RoleOf(control.modalResult));
    connect(button, &QPushButton::clicked, this, [this, &control] {
        Act([&] { control.Click(); });
        // Read after Act, so that the click's handler can still change the result, or set kNone to
        // keep the window open. If the handler threw, done follows reject, but Run looks at
        // failure_ first.
        if (control.modalResult != ModalResult::kNone) {
            done(control.modalResult == ModalResult::kOk ? Accepted : Rejected);
        }
    });
    return button;
}

void FormWindow::Act(const std::function<void()>& action) {
    // Tells the handlers where the window is now. x and y count the window's frame and width and
    // height do not, which is how move and resize in Run take them.
    form_.bounds = {x(), y(), width(), height()};
    try {
        action();
        Refresh();
    } catch (...) {
        // An exception must not pass through Qt's event loop.
        failure_ = std::current_exception();
        reject();
    }
}

void FormWindow::Refresh() {
    for (const auto& refresh : refreshers_) {
        refresh();
    }
}

}  // namespace quorvel::standin
