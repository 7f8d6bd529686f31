// Builds the help document tl2022Help.pdf from its HTML source at build time, laid out on A4
// with page numbers, so the help window can show it beside the program.
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: help-document-builder SOURCE.html OUTPUT.pdf\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }

    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(18, 16, 18, 18), QPageLayout::Millimeter);
    writer.setResolution(144);
    writer.setTitle("Trelvan 2023 Help");
    writer.setCreator("Trelvan 2023");

    QTextDocument document;
    document.setDefaultFont(QFont("DejaVu Sans", 10));
    document.setHtml(QString::fromUtf8(source.readAll()));
    const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
    const int footerHeight = writer.resolution() / 3;
    const QSizeF body(page.width(), page.height() - footerHeight);
    document.setPageSize(body);

    QPainter painter(&writer);
    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        painter.save();
        painter.translate(0, -i * body.height());
        document.drawContents(&painter, QRectF(0, i * body.height(), body.width(), body.height()));
        painter.restore();
        painter.setFont(QFont("DejaVu Sans", 8));
        painter.setPen(QColor(90, 90, 90));
        painter.drawText(QRectF(0, body.height(), body.width(), footerHeight),
                         Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Trelvan 2023 Help - page %1 of %2").arg(i + 1).arg(pages));
    }
    return painter.end() ? 0 : 1;
}
