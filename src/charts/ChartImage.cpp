#include "charts/ChartImage.h"
#include "charts/ChartTextFit.h"

#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

namespace ChartImage {

ReportImage picture(const char* name, QChart* chart, QSize size) {
    constexpr int kScale = 2; // sharp on paper
    QGraphicsScene scene;
    scene.addItem(chart); // the scene owns the chart from here
    ChartTextFit::fit(*chart, size);
    scene.setSceneRect(QRectF(QPointF(0, 0), size));
    ReportImage picture{name, size.width() * kScale, size.height() * kScale, {}};
    picture.pixels.assign(static_cast<std::size_t>(picture.width) *
                              static_cast<std::size_t>(picture.height),
                          0xffffffffu);
    // The painter draws straight into the print's pixels.
    QImage image(reinterpret_cast<uchar*>(picture.pixels.data()), picture.width, picture.height,
                 picture.width * int(sizeof(std::uint32_t)), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(QPointF(0, 0), image.size()), scene.sceneRect());
    }
    return picture;
}

} // namespace ChartImage
