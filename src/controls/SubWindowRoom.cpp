/*
 * Measures the space a window has, which is the MDI area's viewport for a framed one and the
 * screen's available area otherwise, and fits windows to it. lacking() only reports a shortage,
 * keepInside() moves the frame, and bringIntoSight() scrolls the area.
 */
#include "controls/SubWindowRoom.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace SubWindowRoom {
namespace {

// Accepts either the frame itself or the widget directly inside it; null gives null.
QMdiSubWindow* frameOf(const QWidget* window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(const_cast<QWidget*>(window)))
        return sub;
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

} // namespace

QRect of(const QWidget* window) {
    if (QMdiSubWindow* sub = frameOf(window))
        if (QMdiArea* area = sub->mdiArea())
            return area->viewport()->rect();
    const QScreen* screen = window ? window->screen() : nullptr;
    return screen ? screen->availableGeometry() : QRect();
}

QSize lacking(const QWidget* window) {
    if (!window)
        return {0, 0};
    QMdiSubWindow* sub = frameOf(window);
    // The frame's title bar and borders: what its size hint adds to its calculator's.
    const bool framed = sub && sub != window && sub->widget() == window;
    const QSize frame = framed ? sub->sizeHint() - window->sizeHint() : QSize(0, 0);
    const QSize wanted = window->sizeHint() + frame;
    const QRect room = of(window);
    return {std::max(0, wanted.width() - room.width()),
            std::max(0, wanted.height() - room.height())};
}

void keepInside(QWidget* window) {
    QMdiSubWindow* sub = frameOf(window);
    if (!sub || !sub->mdiArea())
        return;
    const QRect room = of(sub);
    QPoint at = sub->pos();
    // With a room 800 wide starting at 0 and a frame 300 wide, x = 650 becomes 500. For a frame
    // wider than the room the outer max wins, so its left edge stays visible.
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - sub->width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - sub->height())));
    if (at != sub->pos())
        sub->move(at);
}

void bringIntoSight(QWidget* part) {
    QMdiSubWindow* sub = nullptr;
    for (QWidget* w = part; w && !sub; w = w->parentWidget())
        sub = qobject_cast<QMdiSubWindow*>(w);
    if (!sub || !sub->mdiArea())
        return;
    QMdiArea* area = sub->mdiArea();
    QWidget* viewport = area->viewport();
    const QRect room = viewport->rect();
    // Measured in viewport coordinates, so the shifts below are relative to the current scroll
    // position.
    const QRect shown(part->mapTo(viewport, QPoint(0, 0)), part->size());
    // How far to scroll along one direction: the far edge into the room, then the near edge.
    auto shift = [](int nearEdge, int farEdge, int roomNear, int roomFar) {
        int by = std::max(0, farEdge - roomFar);
        // In a room from 0 to 599, a part at 580 to 649 scrolls by 50. One at 100 to 899 first
        // gets 300, then gives back 200, which leaves its near edge at 0.
        return by - std::max(0, roomNear - (nearEdge - by));
    };
    const int dx = shift(shown.left(), shown.right(), room.left(), room.right());
    const int dy = shift(shown.top(), shown.bottom(), room.top(), room.bottom());
    if (dx)
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() + dx);
    if (dy)
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() + dy);
}

} // namespace SubWindowRoom
