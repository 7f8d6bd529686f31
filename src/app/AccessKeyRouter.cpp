#include "app/AccessKeyRouter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <utility>

namespace {

bool isAccessKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool letterOrDigit = (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) ||
                               (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9);
    return letterOrDigit && modifiers == Qt::AltModifier;
}

bool claims(const QAbstractButton* button, int key) {
    if (!button->isVisible() || !button->isEnabled())
        return false;
    const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
    return !mnemonic.isEmpty() && mnemonic[0].key() == Qt::Key(key);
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
    if (QMenu* menu = entry->menu()) {
        m_menuBar->setActiveAction(entry);
        // As a menu opened from the keyboard does: its first command is ready for Enter.
        for (QAction* command : menu->actions())
            if (!command->isSeparator() && command->isVisible() && command->isEnabled()) {
                menu->setActiveAction(command);
                break;
            }
        return true;
    }
    // A window the command opens takes the keyboard; a command that opens none gives it back.
    m_menuBar->setActiveAction(nullptr);
    entry->trigger();
    if (m_menuBar && m_menuBar->hasFocus())
        giveTheKeyboardBack();
    else
        m_focusBeforeMenu = nullptr;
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

    QAbstractButton* button = buttonFor(*key);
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
