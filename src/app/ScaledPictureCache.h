#pragma once

#include <QImage>
#include <QString>

/// The background picture as it is drawn on an area of a given size, converted for the screen
/// and scaled once, then kept in a file beside the picture ("<picture>.cache") so that later
/// starts draw it without decoding the JPEG or scaling it again. The copy is made again when
/// the picture file or the area size changes; a folder that cannot be written only means the
/// work is done at every start.
namespace ScaledPictureCache {

/// The picture at `path` made smaller (never larger) to fit `area`, keeping its proportions;
/// a null image when the picture cannot be read.
QImage pictureFor(const QString& path, const QSize& area);

} // namespace ScaledPictureCache
