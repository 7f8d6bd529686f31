/*
 * Centres a message box over the window that asks and then pulls it back inside that window's
 * screen. The constructor resolves the anchor once and keeps it in a QPointer, which turns null if
 * that widget is destroyed, so showEvent() tests it again before using it.
 */
#include "controls/AnchoredMessageBox.h"

#include <QMdiSubWindow>
#include <QScreen>

#include <algorithm>

AnchoredMessageBox::AnchoredMessageBox(Icon icon, const QString& title, const QString& text,
                                       StandardButtons buttons, QWidget* asking)
    : QMessageBox(icon, title, text, buttons, asking), m_anchor(anchorOf(asking)) {}

QWidget* AnchoredMessageBox::anchorOf(QWidget* asking) {
    for (QWidget* widget = asking; widget; widget = widget->parentWidget()) {
        if (qobject_cast<QMdiSubWindow*>(widget))
            return widget;
        if (widget->isWindow())
            return widget;
    }
    return nullptr;
}

void AnchoredMessageBox::showEvent(QShowEvent* event) {
    // The box takes its size here, then its place; it is not on the screen yet.
    QMessageBox::showEvent(event);
    if (!m_anchor || !m_anchor->isVisible())
        return;
    const QPoint centre = m_anchor->mapToGlobal(m_anchor->rect().center());
    QRect place = frameGeometry();
    place.moveCenter(centre);
    if (const QScreen* screen = m_anchor->screen()) {
        const QRect room = screen->availableGeometry();
        // std::clamp needs an upper bound no lower than the first. With a room from 0 to 1919, a
        // box 400 wide may start from 0 to 1520; one wider than the room starts at its left edge.
        place.moveLeft(std::clamp(place.left(), room.left(),
                                  std::max(room.left(), room.right() + 1 - place.width())));
        place.moveTop(std::clamp(place.top(), room.top(),
                                 std::max(room.top(), room.bottom() + 1 - place.height())));
    }
    // move() places the frame's corner, as frameGeometry() measured it.
    move(place.topLeft());
}
