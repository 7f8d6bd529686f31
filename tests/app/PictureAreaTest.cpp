// The main window's background: the picture centred on light grey, made smaller to fit, never
// larger.
#include "app/PictureArea.h"
#include "app/ScaledPictureCache.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QColor kGrey(192, 192, 192);

/// A picture file of one colour.
QString pictureFile(const QTemporaryDir& folder, const QSize& size, const QColor& colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = folder.filePath("picture.png");
    EXPECT_TRUE(picture.save(path));
    return path;
}

/// What the area's visible part shows.
QImage shown(PictureArea& area) {
    return area.viewport()->grab().toImage();
}

} // namespace

TEST(PictureArea, ATallPictureIsMadeSmallerToFitAndCentred) {
    QTemporaryDir folder;
    PictureArea area;
    area.setPicture(pictureFile(folder, QSize(200, 600), Qt::red));
    area.resize(400, 300);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    const QSize size = area.viewport()->size();

    const QImage image = shown(area);
    const QPoint centre(size.width() / 2, size.height() / 2);
    EXPECT_EQ(image.pixelColor(centre), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(0, 0), kGrey);
    // Scaled to the height: a third as wide as tall.
    const int halfWidth = size.height() / 3 / 2;
    EXPECT_EQ(image.pixelColor(centre.x() - halfWidth + 2, centre.y()), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(centre.x() - halfWidth - 3, centre.y()), kGrey);
    EXPECT_EQ(image.pixelColor(centre.x(), 1), QColor(Qt::red)) << "the full height is used";

    // Made larger, the area shows the picture at its own size, not enlarged.
    area.resize(900, 800);
    QCoreApplication::processEvents();
    const QImage larger = shown(area);
    const QSize big = area.viewport()->size();
    EXPECT_EQ(larger.pixelColor(big.width() / 2, big.height() / 2), QColor(Qt::red));
    EXPECT_EQ(larger.pixelColor(big.width() / 2, (big.height() - 600) / 2 - 3), kGrey);
    EXPECT_EQ(larger.pixelColor(big.width() / 2 - 103, big.height() / 2), kGrey);
}

TEST(PictureArea, WithoutAPictureTheAreaIsPlainGrey) {
    PictureArea area;
    area.setPicture("no-such-picture.jpg");
    area.resize(200, 100);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    const QImage image = shown(area);
    EXPECT_EQ(image.pixelColor(100, 50), kGrey);
}

TEST(ScaledPictureCache, AChangedPictureOrAreaIsNeverDrawnFromAStaleCopy) {
    QTemporaryDir folder;
    const QString path = pictureFile(folder, QSize(300, 100), Qt::red);
    const QImage first = ScaledPictureCache::pictureFor(path, QSize(150, 150));
    EXPECT_EQ(first.size(), QSize(150, 50));
    EXPECT_EQ(first.pixelColor(75, 25), QColor(Qt::red));
    ASSERT_TRUE(QFile::exists(path + ".cache"));
    EXPECT_EQ(ScaledPictureCache::pictureFor(path, QSize(150, 150)), first) << "the kept copy";

    EXPECT_EQ(ScaledPictureCache::pictureFor(path, QSize(600, 600)).size(), QSize(300, 100))
        << "another area: made again, never larger than the picture";

    QFile::remove(path);
    QTest::qWait(20); // a modification time of its own
    pictureFile(folder, QSize(300, 100), Qt::blue);
    EXPECT_EQ(ScaledPictureCache::pictureFor(path, QSize(600, 600)).pixelColor(10, 10),
              QColor(Qt::blue));

    QFile::remove(path);
    EXPECT_TRUE(ScaledPictureCache::pictureFor(path, QSize(600, 600)).isNull());
}
