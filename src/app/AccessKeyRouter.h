#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QKeyEvent;
class QMdiArea;
class QMenuBar;

/// Routes the keys that the main window and the active calculator both want. An access key
/// (Alt+letter) presses the button of the active calculator whose caption underlines that
/// letter ("&OK", "&Calculate"), looking first in the panel that has the focus (the print
/// frame's "&Cancel" before the window's "&Calculate"); only a letter no button of the
/// calculator claims opens the main menu. F10 gives the menu bar the keyboard and opens its
/// first menu: the arrows walk every entry, Escape gives the keyboard back to where it was. Every
/// calculator window gets this by being in the main window: nothing to do per window.
class AccessKeyRouter : public QObject {
    Q_OBJECT
public:
    AccessKeyRouter(QWidget* mainWindow, QMdiArea* area, QMenuBar* menuBar);

    /// The enabled, visible button of the active calculator that `key` (Alt+letter) presses,
    /// or null when none claims it.
    QAbstractButton* buttonFor(const QKeyEvent& key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* activeForm() const;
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
