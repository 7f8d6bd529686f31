#include "app/PictureArea.h"

#include "app/ScaledPictureCache.h"

#include <QPaintEvent>
#include <QPainter>

namespace {
const QColor kAreaGrey(192, 192, 192);
} // namespace

PictureArea::PictureArea(QWidget* parent) : QMdiArea(parent) {
    setBackground(kAreaGrey);
}

void PictureArea::setPicture(const QString& path) {
    m_path = path;
    m_shown = QPixmap();
    m_shownFor = QSize();
    viewport()->update();
}

const QPixmap& PictureArea::pictureFor(const QSize& size) {
    if (m_shownFor != size) {
        m_shown = QPixmap::fromImage(ScaledPictureCache::pictureFor(m_path, size));
        m_shownFor = size;
    }
    return m_shown;
}

void PictureArea::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QSize area = viewport()->size().expandedTo(QSize(1, 1));
    const QPixmap& picture = m_path.isEmpty() ? m_shown : pictureFor(area);
    // The grey only where the picture does not cover: each pixel is painted once.
    const QPoint topLeft((area.width() - picture.width()) / 2,
                         (area.height() - picture.height()) / 2);
    const QRect drawn = picture.isNull() ? QRect() : QRect(topLeft, picture.size());
    for (const QRect& grey : event->region().subtracted(drawn))
        painter.fillRect(grey, kAreaGrey);
    for (const QRect& exposed : event->region()) {
        const QRect part = exposed.intersected(drawn);
        if (!part.isEmpty())
            painter.drawPixmap(part, picture, part.translated(-topLeft));
    }
}

void PictureArea::scrollContentsBy(int dx, int dy) {
    QMdiArea::scrollContentsBy(dx, dy);
    viewport()->update();
}
