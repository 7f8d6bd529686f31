#pragma once

#include <QMdiArea>
#include <QPixmap>
#include <QString>

/// The main window's area for the calculator windows: light grey with the background picture
/// centred, made smaller (never larger) to fit. The picture is read, converted and scaled only
/// when the area is painted at a size it has not been drawn at (not at every resize while the
/// window is shown, maximised and laid out), from the copy ScaledPictureCache keeps.
class PictureArea : public QMdiArea {
public:
    explicit PictureArea(QWidget* parent = nullptr);

    /// The picture file to show; a missing or unreadable file leaves the plain grey.
    void setPicture(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    /// The picture stands still while the windows scroll: the area is drawn anew rather than
    /// its pixels moved, which would leave a shifted copy of the picture beside the real one.
    void scrollContentsBy(int dx, int dy) override;

private:
    /// The picture as it is drawn on an area of `size`.
    const QPixmap& pictureFor(const QSize& size);

    QString m_path;
    QPixmap m_shown;  ///< the picture as last drawn
    QSize m_shownFor; ///< the area size m_shown was made for
};
