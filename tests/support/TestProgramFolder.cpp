#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>

namespace {
QString fromEnv(const char* name) {
    return QString::fromLocal8Bit(qgetenv(name));
}
} // namespace

TestProgramFolder::TestProgramFolder(bool withDatabases) {
    const QDir programFiles(fromEnv("TRELVAN_TEST_PROGRAM_FILES"));
    const QDir templates(fromEnv("TRELVAN_TEST_DB_TEMPLATES"));
    const QStringList filters{"*.rpt", "*.jpg", "*.pdf", "*.so"};
    for (const QString& name : programFiles.entryList(filters, QDir::Files))
        QFile::copy(programFiles.filePath(name), m_dir.filePath(name));
    if (withDatabases) {
        for (const QString& name : {QStringLiteral("Settings.db"), QStringLiteral("Crysprin.db")}) {
            const QString target = m_dir.filePath(name);
            QFile::copy(templates.filePath(name), target);
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        }
    }
}
