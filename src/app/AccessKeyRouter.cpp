#include "app/AccessKeyRouter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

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

bool AccessKeyRouter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);

    if (type == QEvent::KeyPress && key->key() == Qt::Key_F10 &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && m_menuBar &&
        QApplication::activeWindow() == m_mainWindow && !m_menuBar->actions().isEmpty()) {
        m_menuBar->setActiveAction(m_menuBar->actions().first());
        return true;
    }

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
