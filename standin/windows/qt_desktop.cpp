/*
 * Answers the program's requests for message boxes, prompts, file choices, forms and help with
 * modal Qt windows, and returns once the user is done with them. Windows made here take the active
 * modal window as their parent, so that they stay above it; forms are left to FormWindow. Between
 * windows, ProcessMessages, PauseAndDropClicks and ServeClipboard run the waiting events by hand.
 * The application is made while the members are initialised, ahead of clipboard_, whose
 * constructor already needs it.
 */
#include "standin/windows/qt_desktop.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTextBrowser>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/text/text.h"
#include "standin/desktop/help_file.h"
#include "standin/windows/form_window.h"

namespace quorvel::standin {
namespace {

constexpr QSize kHelpSize(640, 560);

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

/// Without a display Qt prints pages of advice and aborts.
void ReportMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    // Lesser messages are dropped while this handler is installed. Qt aborts when the handler of a
    // fatal one returns, so the process ends here, without running destructors.
    if (type == QtFatalMsg) {
        std::fputs("quorvel-host: --desktop cannot open a display\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

QMessageBox::Icon IconOf(BoxKind kind) {
    switch (kind) {
    case BoxKind::kInformation: return QMessageBox::Information;
    case BoxKind::kConfirmation: return QMessageBox::Question;
    case BoxKind::kWarning: return QMessageBox::Warning;
    case BoxKind::kError: return QMessageBox::Critical;
    case BoxKind::kPlain: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(BoxButtons buttons) {
    switch (buttons) {
    case BoxButtons::kOkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case BoxButtons::kYesNo: return QMessageBox::Yes | QMessageBox::No;
    case BoxButtons::kOk: break;
    }
    return QMessageBox::Ok;
}

/// Qt reads the patterns from the brackets at the end of each description.
QStringList NameFilters(const std::string& filter) {
    const QStringList items = Text(filter).split('|');
    QStringList filters;
    // Descriptions and patterns alternate: "Models (*.STP)|*.STP;*.step|All|*.*" becomes "Models
    // (*.stp *.step)" and "All (*)". A last description without patterns is left out.
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        // "*.*" is meant to show the files without an extension too.
        const QString patterns = items[i + 1] == "*.*" ? "*" : items[i + 1].toLower().replace(';', ' ');
        // arg with two values fills both places in one pass, so a "%2" within a description stays
        // as it is.
        filters.append(QString("%1 (%2)").arg(items[i].section('(', 0, 0).trimmed(), patterns));
    }
    return filters;
}

// Swallows the release and lets the press through: a Qt button clicks on release, so a press alone
// sets nothing off.
struct ClickDropper final : QObject {
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::MouseButtonRelease; }
};

}  // namespace

std::unique_ptr<QApplication> QtDesktop::OpenDisplay() {
    const QtMessageHandler usual = qInstallMessageHandler(ReportMissingDisplay);
    // QApplication keeps references to the count and the array, which is why they are members
    // declared before application_.
    auto application = std::make_unique<QApplication>(argumentCount_, arguments_);
    qInstallMessageHandler(usual);
    // Windows come and go one at a time here, and closing the last one must not make Qt quit.
    QApplication::setQuitOnLastWindowClosed(false);
    return application;
}

bool QtDesktop::ShowBox(const MessageBox& box) {
    QMessageBox window(IconOf(box.kind), QApplication::applicationName(), Text(ReplaceAll(box.text, "\n\r", "\n")),
                       ButtonsOf(box.buttons), QApplication::activeModalWidget());
    // Otherwise Qt guesses the format, and text that looks like markup would be shown as rich
    // text.
    window.setTextFormat(Qt::PlainText);
    const int answer = window.exec();
    // A box with Ok alone gives true even when it is closed by Escape, since Qt takes a single
    // button as the escape button too.
    return answer == QMessageBox::Ok || answer == QMessageBox::Yes;
}

std::optional<std::string> QtDesktop::AskText(const TextPrompt& prompt) {
    bool confirmed = false;
    const QString text =
        QInputDialog::getText(QApplication::activeModalWidget(), Text(prompt.caption), Text(prompt.prompt),
                              QLineEdit::Normal, Text(prompt.initialText), &confirmed);
    // The flag tells an empty text that was confirmed from a cancelled prompt.
    return confirmed ? std::optional(text.toStdString()) : std::nullopt;
}

std::optional<std::string> QtDesktop::ChooseFile(const FileDialog& dialog) {
    const bool saving = dialog.purpose == FileDialog::Purpose::kSave;
    QFileDialog window(QApplication::activeModalWidget(), Text(dialog.title), Text(dialog.initialFolder));
    window.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    window.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    window.setOption(QFileDialog::DontConfirmOverwrite);
    // With this Qt matches the patterns in any case.
    window.setFilter(window.filter() & ~QDir::CaseSensitive);
    const QStringList filters = NameFilters(dialog.filter);
    window.setNameFilters(filters);
    // filterIndex counts from 1, so 2 selects filters[1], and 0 or less is taken as 1. Beyond the
    // end, value gives an empty string.
    window.selectNameFilter(filters.value(std::max(dialog.filterIndex, 1) - 1));
    window.selectFile(Text(dialog.fileName));
    if (window.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Complete(window.selectedFiles().value(0).toStdString());
}

ModalResult QtDesktop::ShowModal(Form& form) {
    return FormWindow(form).Run();
}

ScreenRect QtDesktop::MonitorArea(ScreenRect window) {
    // Measures how far MoveInto shifts the window for a monitor: 30 across and 40 down count as
    // 50. The smallest shift wins, and on a tie the first monitor in Qt's list. The factor 1.0
    // makes the subtraction one of doubles, which cannot overflow as integers can.
    const auto distance = [window](const QScreen* screen) {
        const QRect area = screen->availableGeometry();
        const ScreenRect moved = MoveInto(window, {area.x(), area.y(), area.width(), area.height()});
        return std::hypot(1.0 * moved.left - window.left, 1.0 * moved.top - window.top);
    };
    const QRect area = std::ranges::min(QApplication::screens(), {}, distance)->availableGeometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

void QtDesktop::HelpJump(const std::string& helpFile, const std::string& topic) {
    const QString markdown = Text(ReadHelpTopic(helpFile, topic));
    QDialog window(QApplication::activeModalWidget());
    window.setWindowTitle("Help");
    auto* const page = new QTextBrowser;
    page->setMarkdown(markdown);
    auto* const close = new QDialogButtonBox(QDialogButtonBox::Close);
    // A Close button has the reject role, so clicking it raises rejected and not accepted.
    QObject::connect(close, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    auto* const layout = new QVBoxLayout(&window);
    layout->addWidget(page);
    layout->addWidget(close);
    window.resize(kHelpSize);
    window.exec();
}

// Restoring first keeps the stack at one cursor at most, so a single call with false ends the
// waiting even after two with true. On an empty stack, restoring does nothing.
void QtDesktop::SetBusyCursor(bool busy) {
    // Qt stacks these cursors; the plug-in's calls do not nest.
    QApplication::restoreOverrideCursor();
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

void QtDesktop::ProcessMessages() {
    QApplication::processEvents();
}

void QtDesktop::PauseAndDropClicks(std::chrono::milliseconds pause) {
    QThread::msleep(static_cast<unsigned long>(pause.count()));
    // Clicks made during the sleep are still queued at this point. They are delivered below with
    // the filter in place and lost, while repaints get through. The filter goes when dropper is
    // destroyed.
    ClickDropper dropper;
    application_->installEventFilter(&dropper);
    QApplication::processEvents();
}

void QtDesktop::ServeClipboard() {
    // Under X11 the contents stay with the program that offered them, so it has to go on answering
    // requests. The loop sleeps between events and ends when the change signal empties the
    // clipboard's offer.
    while (OwnsClipboard()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

}  // namespace quorvel::standin
