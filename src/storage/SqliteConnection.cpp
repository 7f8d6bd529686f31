#include "storage/SqliteConnection.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {
QAtomicInt s_connectionCount;
QAtomicInt s_busyTimeoutMs{SqliteConnection::kBusyTimeoutMs};

// SQLite's primary result codes that say what is wrong with the file itself.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteNotADatabase = 26;
} // namespace

SqliteConnection::SqliteConnection(const QString& path, Mode mode)
    : m_name(QStringLiteral("trelvan-sqlite-%1").arg(s_connectionCount.fetchAndAddRelaxed(1))) {
    // SQLite would make an empty database of a missing file when opened for writing, and would
    // wait on a FIFO for ever.
    if (m_cause = fileFault(path); !m_cause.isEmpty()) {
        m_error = QFileInfo::exists(path)
                      ? QStringLiteral("The database %1 cannot be opened: %2.").arg(path, m_cause)
                      : QStringLiteral("The database %1 does not exist.").arg(path);
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(path);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs());
    if (mode == Mode::ReadOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open()) {
        m_cause = causeOf(db.lastError());
        m_error = QStringLiteral("The database %1 cannot be opened: %2.").arg(path, m_cause);
        return;
    }
    // SQLite reads nothing of the file until the first statement: read its header now, so that
    // a file that is no database, or is locked, is not taken later for one without tables.
    QSqlQuery header(db);
    if (!header.exec(QStringLiteral("PRAGMA schema_version")) || !header.next()) {
        m_cause = causeOf(header.lastError());
        m_error = QStringLiteral("The database %1 cannot be read: %2.").arg(path, m_cause);
    }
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

QString SqliteConnection::fileFault(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists())
        return QStringLiteral("the file does not exist");
    if (file.isDir())
        return QStringLiteral("the file is a folder, not a database file");
    if (!file.isFile())
        return QStringLiteral("the file is not a regular file");
    return {};
}

QString SqliteConnection::causeOf(const QSqlError& error) {
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber) & 0xff; // the primary code
    if (isNumber) {
        switch (code) {
        case kSqliteBusy:
        case kSqliteLocked:
            return QStringLiteral("the database is locked by another program (busy)");
        case kSqliteCorrupt:
            return QStringLiteral("the database file is damaged");
        case kSqliteNotADatabase:
            return QStringLiteral("the file is not a database file");
        case kSqliteReadOnly:
            return QStringLiteral("the database file is read-only");
        case kSqliteFull:
            return QStringLiteral("the disk is full");
        default:
            break;
        }
    }
    const QString own = error.databaseText().trimmed();
    return own.isEmpty() ? error.text().trimmed() : own;
}

int SqliteConnection::busyTimeoutMs() {
    return s_busyTimeoutMs.loadRelaxed();
}

int SqliteConnection::setBusyTimeoutMs(int milliseconds) {
    return s_busyTimeoutMs.fetchAndStoreRelaxed(std::clamp(milliseconds, 0, kBusyTimeoutMs));
}
