/*
 * Watches the application's events on behalf of one panel. Its Show event records the focused
 * widget in m_returnTo and moves the focus in; its Hide event uses that record and clears it. In
 * between, Tab presses aimed at the panel's descendants are consumed and handed to moveWithin().
 */
#include "controls/FocusTrap.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool takesTab(const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled();
}

} // namespace

FocusTrap::FocusTrap(QWidget* panel) : QObject(panel), m_panel(panel) {
    // Key events go to the focused child and not to the panel, so the filter sits on the
    // application.
    qApp->installEventFilter(this);
}

FocusTrap* FocusTrap::install(QWidget* panel) {
    return new FocusTrap(panel);
}

bool FocusTrap::moveWithin(QWidget* panel, bool next) {
    QWidget* focused = QApplication::focusWidget();
    QWidget* start = focused && panel->isAncestorOf(focused) ? focused : panel;
    // The focus chain is a ring through the whole window: follow it and stop at the panel's
    // own controls only.
    QWidget* candidate = start;
    for (;;) {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        // One full turn ends the search. The start is not tried itself, so a lone control that has
        // the focus keeps it and the result is false.
        if (!candidate || candidate == start)
            break;
        if (panel->isAncestorOf(candidate) && takesTab(candidate)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void FocusTrap::panelShown() {
    QWidget* focused = QApplication::focusWidget();
    if (focused && m_panel->isAncestorOf(focused))
        return;
    m_returnTo = focused;
    moveWithin(m_panel, true);
}

void FocusTrap::panelHidden() {
    QWidget* focused = QApplication::focusWidget();
    // Focus that already stands on a visible widget outside the panel is left there.
    const bool focusLost = !focused || m_panel->isAncestorOf(focused) || !focused->isVisible();
    if (focusLost && m_returnTo && m_returnTo->isVisible() && m_returnTo->isEnabled())
        m_returnTo->setFocus(Qt::OtherFocusReason);
    m_returnTo = nullptr;
}

bool FocusTrap::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_panel && event->type() == QEvent::Show)
        panelShown();
    else if (watched == m_panel && event->type() == QEvent::Hide)
        panelHidden();
    if (event->type() != QEvent::KeyPress || !m_panel || !m_panel->isVisible())
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (!tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return QObject::eventFilter(watched, event);
    // An application filter also sees objects that are not widgets, such as the window handle a
    // key passes through first; those go on undisturbed.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !m_panel->isAncestorOf(widget))
        return QObject::eventFilter(watched, event);
    const bool next = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    moveWithin(m_panel, next);
    // The key is consumed even when no other control was found, or Tab would move the focus out of
    // the panel.
    return true;
}
