#include "storage/SqliteConnection.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlError>

namespace {
QAtomicInt s_connectionCount;
} // namespace

SqliteConnection::SqliteConnection(const QString& path, Mode mode)
    : m_name(QStringLiteral("trelvan-sqlite-%1").arg(s_connectionCount.fetchAndAddRelaxed(1))) {
    // SQLite would make an empty database of a missing file when opened for writing.
    const QFileInfo file(path);
    if (!file.exists() || !file.isFile()) {
        m_error = QStringLiteral("The database %1 does not exist.").arg(path);
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(path);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
    if (mode == Mode::ReadOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open())
        m_error =
            QStringLiteral("The database %1 cannot be opened: %2").arg(path, db.lastError().text());
}

SqliteConnection::~SqliteConnection() {
    if (QSqlDatabase::contains(m_name)) {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
}

QSqlDatabase SqliteConnection::database() const {
    return QSqlDatabase::database(m_name, false);
}

QString SqliteConnection::quoted(const QString& name) {
    QString inner = name;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}
