#include "app/ScaledPictureCache.h"

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ScaledPictureCache {

namespace {

constexpr quint32 kMagic = 0x54525631; // "TRV1"
constexpr QImage::Format kScreenFormat = QImage::Format_RGB32;

/// What the kept copy was made from: the picture file as it was and the area it was made for.
struct Origin {
    qint64 pictureBytes = -1;
    qint64 pictureModified = -1;
    QSize area;

    static Origin of(const QString& path, const QSize& area) {
        const QFileInfo picture(path);
        return {picture.size(), picture.lastModified().toMSecsSinceEpoch(), area};
    }
    bool operator==(const Origin&) const = default;
};

QString cachePath(const QString& path) {
    return path + QStringLiteral(".cache");
}

QImage readKept(const QString& path, const Origin& wanted) {
    QFile file(cachePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDataStream in(&file);
    quint32 magic = 0;
    Origin kept;
    qint32 areaWidth = 0, areaHeight = 0, width = 0, height = 0;
    in >> magic >> kept.pictureBytes >> kept.pictureModified >> areaWidth >> areaHeight >> width >>
        height;
    kept.area = QSize(areaWidth, areaHeight);
    if (in.status() != QDataStream::Ok || magic != kMagic || !(kept == wanted) || width <= 0 ||
        height <= 0 || width > areaWidth || height > areaHeight)
        return {};
    QImage picture(width, height, kScreenFormat);
    const qint64 rowBytes = qint64(width) * 4;
    for (int y = 0; y < height; ++y)
        if (in.readRawData(reinterpret_cast<char*>(picture.scanLine(y)), int(rowBytes)) != rowBytes)
            return {};
    return picture;
}

void keep(const QString& path, const Origin& origin, const QImage& picture) {
    QSaveFile file(cachePath(path));
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    out << kMagic << origin.pictureBytes << origin.pictureModified << qint32(origin.area.width())
        << qint32(origin.area.height()) << qint32(picture.width()) << qint32(picture.height());
    const int rowBytes = picture.width() * 4;
    for (int y = 0; y < picture.height(); ++y)
        out.writeRawData(reinterpret_cast<const char*>(picture.constScanLine(y)), rowBytes);
    if (out.status() == QDataStream::Ok)
        file.commit();
}

} // namespace

QImage pictureFor(const QString& path, const QSize& area) {
    const Origin wanted = Origin::of(path, area);
    if (wanted.pictureBytes <= 0 || area.isEmpty())
        return {};
    QImage picture = readKept(path, wanted);
    if (!picture.isNull())
        return picture;
    picture = QImage(path);
    if (picture.isNull())
        return {};
    if (picture.width() > area.width() || picture.height() > area.height())
        picture = picture.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture = picture.convertToFormat(kScreenFormat);
    keep(path, wanted, picture);
    return picture;
}

} // namespace ScaledPictureCache
