#include "report/BriefcaseIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QPixmap briefcase(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);

    const QColor leather(0x8b, 0x5a, 0x2b);
    const QColor dark(0x5a, 0x3a, 0x1a);
    // Handle: a rounded loop above the lid.
    QPen handle(dark, 2.6);
    handle.setCapStyle(Qt::RoundCap);
    p.setPen(handle);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(11, 4.5, 10, 7), 2.5, 2.5);
    // Body.
    p.setPen(QPen(dark, 1.4));
    p.setBrush(leather);
    p.drawRoundedRect(QRectF(2.5, 9.5, 27, 19), 3, 3);
    // Seam of the lid and the two straps.
    p.setPen(QPen(dark, 1.2));
    p.drawLine(QPointF(3, 16), QPointF(29, 16));
    p.drawLine(QPointF(8.5, 10), QPointF(8.5, 28));
    p.drawLine(QPointF(23.5, 10), QPointF(23.5, 28));
    // Clasp.
    p.setPen(QPen(QColor(0x80, 0x66, 0x10), 1));
    p.setBrush(QColor(0xf0, 0xc8, 0x40));
    p.drawRoundedRect(QRectF(13.5, 14, 5, 4.5), 1, 1);
    return pixmap;
}

} // namespace

namespace BriefcaseIcon {

QIcon icon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48})
        icon.addPixmap(briefcase(size));
    return icon;
}

} // namespace BriefcaseIcon
