#include "app/ProgramVersion.h"

namespace ProgramVersion {

QString dotted(int major, int minor, int revision) {
    return QStringLiteral("%1.%2.%3")
        .arg(major)
        .arg(minor, 2, 10, QLatin1Char('0'))
        .arg(revision, 3, 10, QLatin1Char('0'));
}

QString caption() {
    return QStringLiteral("Trelvan 2023 Ver: ") + dotted();
}

QString aboutText() {
    return QStringLiteral("Version: ") + dotted();
}

int disclaimerNumber(int major, int minor, int revision) {
    return (QString::number(major) + QString::number(minor) + QString::number(revision)).toInt();
}

} // namespace ProgramVersion
