// Builds the help document tl2022Help.pdf from its HTML source at build time. It is laid out
// like every printout of the program, on A4 pages with page numbers, by the report engine.
#include "report/ReportDocument.h"

#include <QFile>
#include <QGuiApplication>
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
    const ReportDocument help(QString::fromUtf8(source.readAll()), "Trelvan 2023 Help",
                              QDate::currentDate());
    const QString error = help.writePdf(QString::fromLocal8Bit(argv[2]));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
