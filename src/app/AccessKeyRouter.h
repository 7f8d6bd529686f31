#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QAction;
class QKeyEvent;
class QMdiArea;
class QMenuBar;

/// Routes the keys that the main window and the active calculator both want. An access key
/// (Alt+letter) presses the button of the active calculator whose caption underlines that
/// letter ("&OK", "&Calculate"), looking first in the panel that has the focus (the print
/// frame's "&Cancel" before the window's "&Calculate"); only a letter no button of the
/// calculator claims opens the main menu. A letter that two menus share ("&Trelvan" and
/// "&TaxCalcs") opens the first of them, and pressed again while a menu is open (one that has
/// no command of that letter) moves to the next menu with it, round to the first again; a
/// command straight on the menu bar ("&ZovorAzi") runs. F10 gives the menu bar the keyboard and
/// opens its first menu: the arrows walk every entry, Escape gives the keyboard back to where it
/// was. Between the calculators: Ctrl+F4 closes the active one, Ctrl+Tab and Ctrl+Shift+Tab
/// step to the next and the previous one (as the Window menu's "&Next" does), and the keyboard
/// goes into the calculator made active. Every calculator window gets this by being in the main
/// window: nothing to do per window.
class AccessKeyRouter : public QObject {
    Q_OBJECT
public:
    AccessKeyRouter(QWidget* mainWindow, QMdiArea* area, QMenuBar* menuBar);

    /// The enabled, visible button of the active calculator that `key` (Alt+letter) presses,
    /// or null when none claims it.
    QAbstractButton* buttonFor(const QKeyEvent& key) const;

    /// Makes the next calculator in the order they were opened the active one (the previous
    /// one when `forward` is false), round from the last to the first: Ctrl+Tab and the Window
    /// menu's "&Next".
    static void stepCalculators(QMdiArea& area, bool forward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* activeForm() const;
    /// The menu bar's entry that Alt+letter opens now (see the class), or null when the menu
    /// bar does not answer the key: the open menu has a command of that letter, or no entry has
    /// it.
    QAction* menuEntryFor(const QKeyEvent& key) const;
    /// Opens the entry's menu with its first command ready, or runs a command with no menu.
    void openEntry(QAction* entry);
    /// Ctrl+F4, Ctrl+Tab, Ctrl+Shift+Tab. True when taken.
    bool stepsBetweenCalculators(const QKeyEvent& key);
    /// F10: the menu bar takes the keyboard, with its first menu open.
    void openMenuBar();
    /// A key to the menu bar while it has the keyboard and no menu open. True when taken.
    bool walksMenuBar(const QKeyEvent& key);
    /// A menu closed: a menu bar left with the keyboard and nothing shown gives it back.
    void leaveAnIdleMenuBar();
    /// The keyboard goes back to where it was before F10 (nowhere, when that is gone).
    void giveTheKeyboardBack();

    QPointer<QWidget> m_mainWindow;
    QPointer<QMdiArea> m_area;
    QPointer<QMenuBar> m_menuBar;
    QPointer<QWidget> m_focusBeforeMenu; ///< where the keyboard was when F10 was pressed
};
