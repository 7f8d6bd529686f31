// The main window's keys as a clerk uses them between calculators: the menus' access keys (two
// menus that share a letter, the command straight on the menu bar), Ctrl+F4 and Ctrl+Tab, where
// the keyboard goes when a calculator closes, a calculator maximised and restored, and the help
// window beside the main window.
#include "app/MDIForm1.h"
#include "app/frmHelpBrowser.h"
#include "controls/NumericEntry.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

struct WindowKeys : ProgramFixture {
    QMenuBar* menuBar() const { return window->menuBar(); }

    /// The menu now open on the menu bar (null when none).
    static QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    /// A key as the keyboard gives it: to the open menu while one is open, else to the focus.
    static void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                            : QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }

    /// A letter pressed while Alt is held down (from before): to the open menu while one is
    /// open, else to the focus. Only the letter goes down and up, as when the hand keeps Alt
    /// down between two letters; a fresh press of Alt alone would close an open menu.
    static void altHeld(int key) {
        QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                            : QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        const QString text = QKeySequence(key).toString().toLower();
        QTest::simulateEvent(target, true, key, Qt::AltModifier, text, false);
        QTest::simulateEvent(target, false, key, Qt::AltModifier, text, false);
    }

    /// Closes whatever menu is open and leaves the menu bar.
    void leaveMenus() {
        while (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
        menuBar()->setActiveAction(nullptr);
        settle();
        QApplication::setActiveWindow(window.get());
    }

    /// Ctrl held down while Tab (or Shift+Tab) is pressed once, then let go, as the hand does.
    static void ctrlTab(Qt::KeyboardModifiers more = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyPress(target, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyClick(target, more & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab,
                        Qt::ControlModifier | more);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
    }

    /// Opens a calculator by its menu command and lets it take the keyboard, as the event loop
    /// does before the clerk's next key.
    QWidget* openAndSettle(const char* command) {
        QWidget* form = open(command);
        settle();
        return form;
    }

    QString activeName() const {
        QMdiSubWindow* sub = activeFrame();
        return sub && sub->widget() ? sub->widget()->objectName() : QString();
    }

    /// True when the keyboard is in a field of the calculator of that name.
    bool keyboardIn(const QString& windowName) const {
        QWidget* focused = QApplication::focusWidget();
        QWidget* form = window->openWindow(windowName);
        return form && focused && form->isAncestorOf(focused);
    }
};

} // namespace

TEST_F(WindowKeys, AltTAgainMovesFromTrelvanToTaxCalcsAndRoundAgain) {
    QWidget* loans = openAndSettle("mnuLoans");
    ASSERT_NE(loans, nullptr);
    altHeld(Qt::Key_T);
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(openMenu()->objectName().toStdString(), "mnuTrelv");
    altHeld(Qt::Key_T);
    ASSERT_NE(openMenu(), nullptr) << "the second Alt+T opens the next menu with that letter";
    EXPECT_EQ(openMenu()->objectName().toStdString(), "mnuTaxCalc");
    ASSERT_NE(openMenu()->activeAction(), nullptr);
    EXPECT_EQ(openMenu()->activeAction()->objectName().toStdString(), "mnuAnnual")
        << "its first command is ready for Enter";
    altHeld(Qt::Key_T);
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(openMenu()->objectName().toStdString(), "mnuTrelv") << "and round again";
    leaveMenus();

    // The first Alt+T is always the first menu with the letter, however the last one ended.
    altHeld(Qt::Key_T);
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(openMenu()->objectName().toStdString(), "mnuTrelv");
    altHeld(Qt::Key_T);
    ASSERT_NE(openMenu(), nullptr);
    altHeld(Qt::Key_M); // TaxCalcs' "&Monthly"
    settle();
    EXPECT_EQ(activeName().toStdString(), "frmMonthly");
    EXPECT_EQ(openMenu(), nullptr);
    leaveMenus();
}

TEST_F(WindowKeys, ALetterOfTheOpenMenuStaysWithIt) {
    openAndSettle("mnuLoans");
    altHeld(Qt::Key_H);
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(openMenu()->objectName().toStdString(), "mnuHelp");
    // No "C" in Help/Videos: the menu bar's "&Car Calculations", not the loans' "&Calculate".
    altHeld(Qt::Key_C);
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(openMenu()->objectName().toStdString(), "mnuCarCalcs");
    altHeld(Qt::Key_C); // the open menu's own "&Company car"
    settle();
    EXPECT_EQ(activeName().toStdString(), "frmCompCar");
    leaveMenus();
}

TEST_F(WindowKeys, ZovorAziHasAnAccessKeyOfItsOwn) {
    QAction* command = window->findChild<QAction*>("ZovorAzi");
    ASSERT_NE(command, nullptr);
    const QKeySequence mnemonic = QKeySequence::mnemonic(command->text());
    ASSERT_FALSE(mnemonic.isEmpty()) << command->text().toStdString();
    EXPECT_EQ(QString(command->text()).remove('&'), "ZovorAzi") << "the caption reads the same";
    for (QAction* entry : menuBar()->actions())
        if (entry != command) {
            EXPECT_NE(QKeySequence::mnemonic(entry->text()), mnemonic)
                << entry->text().toStdString();
        }

    QWidget* loans = openAndSettle("mnuLoans");
    ASSERT_NE(loans, nullptr);
    key(mnemonic[0].key(), Qt::AltModifier);
    settle();
    EXPECT_EQ(activeName().toStdString(), "frmSnapTax");
    EXPECT_TRUE(keyboardIn("frmSnapTax")) << "the keyboard is in ZovorAzi's field";
    EXPECT_EQ(menuBar()->activeAction(), nullptr);
}

TEST_F(WindowKeys, CtrlF4ClosesTheActiveCalculatorAndTheOneBelowTakesTheKeyboard) {
    openAndSettle("mnuAnnual");
    openAndSettle("mnuLoans");
    openAndSettle("mnuMonthly");
    settle();
    ASSERT_EQ(activeName().toStdString(), "frmMonthly");
    key(Qt::Key_F4, Qt::ControlModifier);
    settle();
    EXPECT_EQ(window->openWindow("frmMonthly"), nullptr);
    EXPECT_EQ(activeName().toStdString(), "frmLoans") << "the one opened before it, below it";
    EXPECT_TRUE(keyboardIn("frmLoans"));
    key(Qt::Key_F4, Qt::ControlModifier);
    settle();
    EXPECT_EQ(activeName().toStdString(), "frmAnnual");
    EXPECT_TRUE(keyboardIn("frmAnnual"));
    key(Qt::Key_F4, Qt::ControlModifier);
    settle();
    EXPECT_EQ(openCount(), 0);
    EXPECT_TRUE(messages.messages.isEmpty()) << messages.lastText().toStdString();
}

TEST_F(WindowKeys, ClosingByOkGivesTheKeyboardToTheCalculatorBelow) {
    openAndSettle("mnuDaily");
    openAndSettle("mnuLoans");
    QWidget* monthly = openAndSettle("mnuMonthly");
    button(monthly, "cmdOk")->click();
    settle();
    EXPECT_EQ(activeName().toStdString(), "frmLoans") << "not the first one opened";
    EXPECT_TRUE(keyboardIn("frmLoans"));
}

TEST_F(WindowKeys, CtrlTabStepsToTheNextCalculatorAndCtrlShiftTabBack) {
    openAndSettle("mnuAnnual");
    openAndSettle("mnuLoans");
    openAndSettle("mnuMonthly");
    settle();
    ctrlTab();
    settle();
    const QString next = activeName();
    EXPECT_NE(next, "frmMonthly");
    EXPECT_TRUE(keyboardIn(next));
    ctrlTab(Qt::ShiftModifier);
    settle();
    EXPECT_EQ(activeName().toStdString(), "frmMonthly") << "Ctrl+Shift+Tab goes back";
    EXPECT_TRUE(keyboardIn("frmMonthly"));

    // Every calculator in turn, and round to the first.
    QStringList visited{activeName()};
    for (int i = 0; i < 3; ++i) {
        ctrlTab();
        settle();
        visited << activeName();
    }
    EXPECT_EQ(visited.first().toStdString(), visited.last().toStdString());
    EXPECT_EQ(QSet<QString>(visited.begin(), visited.end()).size(), 3);
}

TEST_F(WindowKeys, ACalculatorMaximisesAndRestoresToItsOwnSize) {
    for (const char* command : {"mnuMonthly", "mnuLoans", "ZovorAzi", "mnuCompCar"}) {
        SCOPED_TRACE(command);
        QWidget* form = open(command);
        ASSERT_NE(form, nullptr);
        settle();
        QMdiSubWindow* sub = activeFrame();
        const QRect declared = sub->geometry();
        const QSize formSize = form->size();
        EXPECT_TRUE(sub->windowFlags() & Qt::WindowMaximizeButtonHint)
            << "its title bar offers to maximise";
        sub->showMaximized();
        settle();
        EXPECT_TRUE(sub->isMaximized());
        // The whole area; a calculator wider than the area (the company car) keeps its width
        // and the area scrolls to it.
        const QRect area = window->mdiArea()->viewport()->rect();
        EXPECT_EQ(sub->pos(), area.topLeft());
        EXPECT_EQ(sub->height(), area.height()) << "it fills the main window's area";
        EXPECT_GE(sub->width(), area.width());
        if (declared.width() <= area.width()) {
            EXPECT_EQ(sub->width(), area.width());
        }
        EXPECT_TRUE(keyboardIn(form->objectName()));
        sub->showNormal();
        settle();
        EXPECT_FALSE(sub->isMaximized());
        EXPECT_EQ(sub->geometry(), declared) << "back where and as large as it was";
        EXPECT_EQ(form->size(), formSize);
        sub->close();
        settle();
    }
}

TEST_F(WindowKeys, APanelShownWhileMaximisedLeavesTheWindowMaximised) {
    QWidget* monthly = openAndSettle("mnuMonthly");
    ASSERT_NE(monthly, nullptr);
    QMdiSubWindow* sub = activeFrame();
    sub->showMaximized();
    settle();
    const QRect maximised = sub->geometry();
    click(monthly, "cmdWorking"); // the Working panel opens beside the fields
    settle();
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(sub->geometry(), maximised);
    sub->showNormal();
    settle();
    EXPECT_EQ(sub->size(), sub->sizeHint()) << "restored at the size its panels now take";
}

TEST_F(WindowKeys, TheHelpWindowGoesBehindTheMainWindowAndEscapeClosesIt) {
    window->showHelp();
    QPointer<frmHelpBrowser> help = window->helpBrowser();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowType(), Qt::Window) << "not a tool window, which stays above";
    EXPECT_EQ(help->parentWidget(), nullptr) << "not owned by the main window";
    EXPECT_FALSE(help->windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_NE(help->windowHandle(), nullptr);
    EXPECT_EQ(help->windowHandle()->transientParent(), nullptr)
        << "the window system is not told to keep it above the main window";

    // Back in the main window, the keys go to the calculator, and the help stays open beside.
    showActive(window.get());
    QWidget* monthly = openAndSettle("mnuMonthly");
    ASSERT_NE(monthly, nullptr);
    type(monthly, "numSalRemun", "30000");
    EXPECT_DOUBLE_EQ(valueOf(monthly, "numSalRemun"), 30000);
    EXPECT_TRUE(help->isVisible());

    showActive(help);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : help.data(),
                    Qt::Key_Escape);
    settle();
    EXPECT_TRUE(help.isNull()) << "Escape closed the help window";
    EXPECT_EQ(window->helpBrowser(), nullptr);
    EXPECT_NE(window->openWindow("frmMonthly"), nullptr) << "the calculators stay";
}

TEST_F(WindowKeys, TheHelpSaysWhatInitialiseAllLeavesOpen) {
    const QString help = pdfText(folder.file("tl2022Help.pdf")).simplified();
    ASSERT_FALSE(help.isEmpty());
    EXPECT_TRUE(help.contains("Two windows stay open with what they show: the FortNightly check "
                              "and ZovorAzi."))
        << help.toStdString();
    EXPECT_TRUE(help.contains("this help window")) << "the windows it closes are listed";
}
