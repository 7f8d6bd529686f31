#include "finance/ui/FinanceWindowFixture.h"

#include <QFile>
#include <QPdfDocument>
#include <QRegularExpression>

QString pdfTextWithoutBlanks(const QString& path) {
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None)
        return {};
    QString text;
    for (int page = 0; page < document.pageCount(); ++page)
        text += document.getAllText(page).text();
    return text.remove(QRegularExpression("\\s"));
}

int picturesIn(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return int(file.readAll().count("/Subtype /Image"));
}
