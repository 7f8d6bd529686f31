#include "finance/ui/ChartImage.h"

#include <QBuffer>
#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

namespace ChartImage {

std::string png(QChart* chart, QSize size) {
    constexpr int kScale = 2; // sharp on paper
    QGraphicsScene scene;
    scene.addItem(chart); // the scene owns the chart from here
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    scene.setSceneRect(QRectF(QPointF(0, 0), size));
    QImage image(size * kScale, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(QPointF(0, 0), image.size()), scene.sceneRect());
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // Qt's PNG quality runs the other way from zlib's level: 80 is level 1, the fastest that
    // still packs a chart's white well (1 would be level 9). A printout waits for it.
    image.save(&buffer, "PNG", 80);
    return data.toStdString();
}

} // namespace ChartImage
