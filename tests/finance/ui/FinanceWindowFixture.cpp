/*
 * Counts a PDF's pictures by searching its raw bytes; -1 means unreadable.
 */
#include "finance/ui/FinanceWindowFixture.h"

#include <QFile>

int picturesIn(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return int(file.readAll().count("/Subtype /Image"));
}
