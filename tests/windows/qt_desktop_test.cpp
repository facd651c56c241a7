// The window desktop on Qt's offscreen display, worked with mouse and keyboard.
#include "standin/windows/qt_desktop.h"

#include <QtTest>
#include <QtWidgets>

#include "plugin/module.h"
#include "tests/support/editor.h"

namespace quorvel::test {
namespace {

// Drives the desktop's real Qt windows with simulated mouse and keys, then checks what was stored,
// returned or thrown. A modal window holds up its caller, so each test first queues its user
// actions with OnNextWindow and only then makes the call that opens the window. The queued actions
// run inside that window's event loop, and the checks after the call run once it has closed.
template <typename Widget = QWidget>
Widget* Child(QWidget& window, const char* name) {
    Widget* const child = window.findChild<Widget*>(name);
    return child ? child : throw std::invalid_argument(name);
}

/// Near the left edge, where a check box has its mark.
void Click(QWidget* widget) {
    // A click at the centre of a wide check box can land right of its label, where Qt ignores it.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
}

class QtDesktopTest : public testing::Test {
protected:
    /// `user` works the next modal window, which is closed if that leaves it open.
    static void OnNextWindow(std::function<void(QWidget&)> user) {
        // The zero timer fires only once an event loop runs, which is after this function has
        // returned, so the lambda holds its own copy of `user`.
        QTimer::singleShot(0, [user] {
            QWidget* const window = QApplication::activeModalWidget();
            ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));
            // An exception must not pass through Qt's event loop. Caught here, a wrong child name
            // from Child becomes a test failure and the window is still closed below.
            EXPECT_NO_THROW(user(*window));
            // A window left open would keep the modal call from returning and hang the test.
            if (window->isVisible()) {
                window->close();
            }
        });
    }

    void OpenPreferences(std::function<void(QWidget&)> user) {
        OnNextWindow(std::move(user));
        TQuorvel(editor).RunCommand("QuorvelPreferences", nullptr, {});
    }

    TempFolder home;
    // Members are initialised in declaration order, so both variables are set before `desktop` is
    // built. The bools exist only to run qputenv at that point.
    bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's file dialog remembers its state in the user's configuration; keep that in the test's own folder.
    bool configuration = qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home / "config"));
    standin::QtDesktop desktop;
    standin::Editor editor{desktop, home / "settings.conf", home / "editor"};
    ClientBinding binding{&editor};
    TGetInfoFromRegistry store{kAppKey};
};

TEST_F(QtDesktopTest, ClicksRunThePreferencesHandlersAndOkStoresTheResult) {
    OpenPreferences([](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), "Quorvel Preferences");
        auto* const scale = Child<QLineEdit>(window, "editScaleFactor");
        // The field takes no typing until the combo box moves to another entry.
        EXPECT_FALSE(scale->isEnabled());
        QTest::keyClick(Child(window, "ComboBox1"), Qt::Key_Down);
        scale->selectAll();
        QTest::keyClicks(scale, "2.5");

        // With UseRegionCb ticked, cbOptimise ignores its click. Ticking cbRegionsWithVoids clears
        // UseRegionCb, and the same click then works, which gives the stored 0, 1 and 1.
        Click(Child(window, "UseRegionCb"));
        Click(Child(window, "cbOptimise"));
        EXPECT_FALSE(Child<QCheckBox>(window, "cbOptimise")->isChecked()) << "it is disabled";
        Click(Child(window, "cbRegionsWithVoids"));
        EXPECT_FALSE(Child<QCheckBox>(window, "UseRegionCb")->isChecked());
        EXPECT_FALSE(Child(window, "MinFillHeightEdit")->isEnabled());
        Click(Child(window, "cbOptimise"));
        Click(Child(window, "RefColourRg")->findChildren<QRadioButton*>().last());
        Click(Child(window, "OKBtn"));
    });
    EXPECT_EQ(store.GetRealFromRegistry("PcbScaleFactor"), 2.5);
    EXPECT_EQ(store.GetIntegerFromRegistry("PlaceGraphicMode"), 2);
    EXPECT_EQ(store.GetIntegerFromRegistry("UseRegion"), 0);
    EXPECT_EQ(store.GetIntegerFromRegistry("UseRegionsWithVoids"), 1);
    EXPECT_EQ(store.GetIntegerFromRegistry("Optimise"), 1);
    EXPECT_EQ(store.GetIntegerFromRegistry("PixelColourFlag"), 1);
}

TEST_F(QtDesktopTest, ThePositionIsRememberedOnOkOnly) {
    OpenPreferences([](QWidget& window) {
        window.move(120, 80);
        window.resize(500, 450);
        QTest::keyClick(&window, Qt::Key_Return);
    });
    // The first pass sees the stored geometry, moves the window to (10, 10) and leaves by Button2.
    // The second pass shows that this move was dropped.
    for (int opening = 0; opening < 2; ++opening) {
        OpenPreferences([](QWidget& window) {
            EXPECT_EQ(QRect(window.pos(), window.size()), QRect(120, 80, 500, 450));
            window.move(10, 10);
            Click(Child(window, "Button2"));
        });
    }
}

TEST_F(QtDesktopTest, AHandlersExceptionClosesTheFormAndReachesTheCaller) {
    Form form;
    form.Add({ControlKind::kButton, "Fail", "Fail"}).onChange = [] { throw std::range_error("failed"); };
    OnNextWindow([](QWidget& window) { Click(Child(window, "Fail")); });
    // The click itself must not throw, as OnNextWindow checks, so the exception has to surface
    // here, after the form has closed.
    EXPECT_THROW(desktop.ShowModal(form), std::range_error);
}

TEST_F(QtDesktopTest, ABoxShowsItsTextAsItIsAndGivesTheAnswer) {
    for (const auto button : {QMessageBox::Yes, QMessageBox::No}) {
        OnNextWindow([button](QWidget& window) {
            const auto& box = dynamic_cast<QMessageBox&>(window);
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            Click(box.button(button));
        });
        // Read as rich text, the tags would vanish and R1 would turn bold.
        EXPECT_EQ(desktop.ShowBox({BoxKind::kConfirmation, "<b>R1</b>?", BoxButtons::kYesNo}),
                  button == QMessageBox::Yes);
    }
}

TEST_F(QtDesktopTest, TheFileDialogStartsOnItsFilterAndAddsTheExtension) {
    // The filter index counts from 1 over name and pattern pairs, so 2 selects the Metafiles pair.
    const FileDialog dialog = {.purpose = FileDialog::Purpose::kSave,
                               .filter = "All Files (*.*)|*.*|Metafiles(*.emf)|*.EMF",
                               .filterIndex = 2,
                               .fileName = home / "Amp",
                               .defaultExtension = ".emf"};
    OnNextWindow([](QWidget& window) {
        EXPECT_EQ(dynamic_cast<QFileDialog&>(window).selectedNameFilter(), "Metafiles (*.emf)");
        QTest::keyClick(Child(window, "fileNameEdit"), Qt::Key_Return);
    });
    EXPECT_EQ(desktop.ChooseFile(dialog), home / "Amp.emf");

    // Doing nothing makes OnNextWindow close the dialog, which counts as cancelling.
    OnNextWindow([](QWidget&) {});
    EXPECT_EQ(desktop.ChooseFile(dialog), std::nullopt);
}

TEST_F(QtDesktopTest, HelpShowsOneTopic) {
    OnNextWindow([](QWidget& window) {
        const QString page = window.findChild<QTextBrowser*>()->toPlainText();
        EXPECT_TRUE(page.startsWith("Quorvel\n"));
        EXPECT_FALSE(page.contains("Min. Fill Height"));
    });
    desktop.HelpJump(SourcePath("help/Quorvel.md"), "Introduction");
    // A topic must be named in full: the prefix "Intro" does not find "Introduction".
    EXPECT_THROW(desktop.HelpJump(SourcePath("help/Quorvel.md"), "Intro"), FileError);
}

}  // namespace
}  // namespace quorvel::test
