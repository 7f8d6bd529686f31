#include "controls/SubWindowRoom.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include <algorithm>

namespace SubWindowRoom {
namespace {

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

void keepInside(QWidget* window) {
    QMdiSubWindow* sub = frameOf(window);
    if (!sub || !sub->mdiArea())
        return;
    const QRect room = of(sub);
    QPoint at = sub->pos();
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - sub->width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - sub->height())));
    if (at != sub->pos())
        sub->move(at);
}

} // namespace SubWindowRoom
