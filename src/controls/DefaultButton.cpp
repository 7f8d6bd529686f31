/*
 * Filters the key presses that arrive at a window and turns a plain Return or Enter into a click
 * on a push button. install() marks the button as default and creates the filter with the window
 * as its QObject parent, which deletes it.
 */
#include "controls/DefaultButton.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

DefaultButton::DefaultButton(QWidget* window, QPushButton* button)
    : QObject(window), m_button(button) {
    window->installEventFilter(this);
}

void DefaultButton::install(QWidget* window, QPushButton* button) {
    button->setDefault(true);
    new DefaultButton(window, button);
}

bool DefaultButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter on the keypad carries KeypadModifier, so that flag is masked out; Return with Shift,
    // Ctrl or Alt passes on.
    if (!enter || key->modifiers() & ~Qt::KeypadModifier)
        return QObject::eventFilter(watched, event);

    // The key reaches the window only when no child used it.
    auto* window = static_cast<QWidget*>(watched);
    if (auto* focused = qobject_cast<QPushButton*>(window->focusWidget());
        focused && focused->isVisible() && focused->isEnabled()) {
        focused->click();
        return true;
    }
    if (m_button && m_button->isVisible() && m_button->isEnabled()) {
        m_button->click();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
