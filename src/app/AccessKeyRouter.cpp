#include "app/AccessKeyRouter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

bool isAccessKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool letterOrDigit = (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) ||
                               (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9);
    return letterOrDigit && modifiers == Qt::AltModifier;
}

/// True when the caption underlines the letter of `key` ("&Calculate" for C).
bool underlines(const QString& caption, int key) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return !mnemonic.isEmpty() && mnemonic[0].key() == Qt::Key(key);
}

bool claims(const QAbstractButton* button, int key) {
    return button->isVisible() && button->isEnabled() && underlines(button->text(), key);
}

bool claims(const QAction* command, int key) {
    return !command->isSeparator() && command->isVisible() && command->isEnabled() &&
           underlines(command->text(), key);
}

} // namespace

AccessKeyRouter::AccessKeyRouter(QWidget* mainWindow, QMdiArea* area, QMenuBar* menuBar)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_area(area), m_menuBar(menuBar) {
    qApp->installEventFilter(this);
}

QWidget* AccessKeyRouter::activeForm() const {
    if (!m_area || !m_mainWindow || QApplication::activeWindow() != m_mainWindow)
        return nullptr;
    QMdiSubWindow* sub = m_area->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

QAbstractButton* AccessKeyRouter::buttonFor(const QKeyEvent& key) const {
    QWidget* form = activeForm();
    if (!form || !isAccessKey(key))
        return nullptr;
    // From the focus outwards: a panel raised over the window answers before the window.
    QWidget* focused = QApplication::focusWidget();
    QWidget* scope = focused && form->isAncestorOf(focused) ? focused : form;
    for (; scope; scope = scope == form ? nullptr : scope->parentWidget()) {
        for (QAbstractButton* button : scope->findChildren<QAbstractButton*>())
            if (claims(button, key.key()))
                return button;
    }
    return nullptr;
}

QAction* AccessKeyRouter::menuEntryFor(const QKeyEvent& key) const {
    if (!m_menuBar || !isAccessKey(key))
        return nullptr;
    QWidget* popup = QApplication::activePopupWidget();
    auto* openMenu = qobject_cast<QMenu*>(popup);
    if (popup) {
        // Only a menu of the menu bar moves on to the next menu; a command of its own with the
        // letter is the open menu's to run.
        if (!openMenu || !m_menuBar->actions().contains(openMenu->menuAction()))
            return nullptr;
        for (const QAction* command : openMenu->actions())
            if (claims(command, key.key()))
                return nullptr;
    } else if (QApplication::activeWindow() != m_mainWindow) {
        return nullptr;
    }
    QList<QAction*> entries;
    for (QAction* entry : m_menuBar->actions())
        if (claims(entry, key.key()))
            entries.append(entry);
    if (entries.isEmpty())
        return nullptr;
    // The entry the menu bar stands on counts only while it has a menu open or the keyboard;
    // from a calculator the first entry with the letter opens, whatever was opened before.
    const bool standing = openMenu || m_menuBar->hasFocus();
    const qsizetype current = standing ? entries.indexOf(m_menuBar->activeAction()) : -1;
    return entries.at((current + 1) % entries.size());
}

void AccessKeyRouter::openEntry(QAction* entry) {
    // Where the keyboard goes back to when the menus are left by Escape.
    QWidget* focused = QApplication::focusWidget();
    if (focused && focused != m_menuBar && !qobject_cast<QMenu*>(focused))
        m_focusBeforeMenu = focused;
    QMenu* menu = entry->menu();
    if (!menu) {
        // A command with no menu of its own: the window it opens takes the keyboard; a command
        // that opens none gives it back.
        m_menuBar->setActiveAction(nullptr);
        entry->trigger();
        if (m_menuBar && m_menuBar->hasFocus())
            giveTheKeyboardBack();
        else
            m_focusBeforeMenu = nullptr;
        return;
    }
    m_menuBar->setActiveAction(entry);
    // As a menu opened from the keyboard does: its first command is ready for Enter.
    for (QAction* command : menu->actions())
        if (!command->isSeparator() && command->isVisible() && command->isEnabled()) {
            menu->setActiveAction(command);
            break;
        }
}

bool AccessKeyRouter::stepsBetweenCalculators(const QKeyEvent& key) {
    if (!m_area || QApplication::activeWindow() != m_mainWindow ||
        QApplication::activePopupWidget())
        return false;
    QMdiSubWindow* active = m_area->activeSubWindow();
    if (!active)
        return false;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_F4 && modifiers == Qt::ControlModifier) {
        // Closed as by its close box: its own closing rules run, and the calculator below it
        // becomes the active one with the keyboard.
        active->close();
        return true;
    }
    const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    const bool forward = key.key() == Qt::Key_Tab && modifiers == Qt::ControlModifier;
    const bool back = tab && modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    if (!forward && !back)
        return false;
    stepCalculators(*m_area, forward);
    return true;
}

void AccessKeyRouter::stepCalculators(QMdiArea& area, bool forward) {
    // The calculators in the order they were opened, round from the last to the first.
    const QList<QMdiSubWindow*> open = area.subWindowList(QMdiArea::CreationOrder);
    if (open.size() < 2)
        return;
    const qsizetype at = std::max<qsizetype>(0, open.indexOf(area.activeSubWindow()));
    const qsizetype step = forward ? 1 : open.size() - 1;
    QMdiSubWindow* next = open.at((at + step) % open.size());
    if (next->isMinimized())
        next->showNormal();
    area.setActiveSubWindow(next);
}

void AccessKeyRouter::openMenuBar() {
    // The menu bar keeps the keyboard between its menus, so that the arrows walk every entry of
    // it: a command with no menu of its own (ZovorAzi) closes the open menu, and the next arrow
    // must still reach the menu bar rather than the calculator's field.
    if (QWidget* focused = QApplication::focusWidget(); focused != m_menuBar)
        m_focusBeforeMenu = focused;
    m_menuBar->setFocus(Qt::MenuBarFocusReason);
    m_menuBar->setActiveAction(m_menuBar->actions().first());
}

bool AccessKeyRouter::walksMenuBar(const QKeyEvent& key) {
    // Left and Right are the menu bar's own. An entry with its menu closed: Escape leaves the
    // menu bar, Enter (or Down) opens its menu or runs its command.
    QAction* entry = m_menuBar->activeAction();
    if (key.key() == Qt::Key_Escape) {
        m_menuBar->setActiveAction(nullptr);
        giveTheKeyboardBack();
        return true;
    }
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
                       key.key() == Qt::Key_Space || key.key() == Qt::Key_Down;
    if (!enter || !entry)
        return false;
    openEntry(entry);
    return true;
}

void AccessKeyRouter::leaveAnIdleMenuBar() {
    // A menu closed by a command that opened no window (Tile), or by a click elsewhere: the
    // menu bar must not keep a keyboard it shows nothing for.
    if (m_menuBar && m_menuBar->hasFocus() && !m_menuBar->activeAction() &&
        !QApplication::activePopupWidget())
        giveTheKeyboardBack();
}

void AccessKeyRouter::giveTheKeyboardBack() {
    const QPointer<QWidget> before = std::exchange(m_focusBeforeMenu, nullptr);
    if (before && before->isVisible() && before->isEnabled())
        before->setFocus(Qt::MenuBarFocusReason);
    else if (m_menuBar)
        m_menuBar->clearFocus();
}

bool AccessKeyRouter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Hide && qobject_cast<QMenu*>(watched))
        QTimer::singleShot(0, this, &AccessKeyRouter::leaveAnIdleMenuBar);
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);

    if (type == QEvent::KeyPress && key->key() == Qt::Key_F10 &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && m_menuBar &&
        QApplication::activeWindow() == m_mainWindow && !m_menuBar->actions().isEmpty()) {
        openMenuBar();
        return true;
    }
    if (type == QEvent::KeyPress && watched == m_menuBar && walksMenuBar(*key))
        return true;
    if (type == QEvent::KeyPress && stepsBetweenCalculators(*key))
        return true;

    // While a menu is open the menus answer the access keys, never a calculator behind them.
    QAction* entry = menuEntryFor(*key);
    const bool menuOpen = QApplication::activePopupWidget() != nullptr;
    QAbstractButton* button = menuOpen ? nullptr : buttonFor(*key);
    if (!button && entry) {
        // The menu bar's own shortcuts are not tried: they would pick among the menus that
        // share a letter by what was opened last.
        if (type == QEvent::ShortcutOverride) {
            key->accept();
            return true;
        }
        openEntry(entry);
        return true;
    }
    if (menuOpen && isAccessKey(*key) && type == QEvent::ShortcutOverride) {
        // A command of the open menu: the key goes to the menu, not to a menu bar shortcut.
        key->accept();
        return true;
    }
    if (!button)
        return QObject::eventFilter(watched, event);
    if (type == QEvent::ShortcutOverride) {
        // The calculator takes the key: the menu bar's access key is not tried.
        key->accept();
        return true;
    }
    if (button->isCheckable() && button->focusPolicy() != Qt::NoFocus)
        button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return true;
}
