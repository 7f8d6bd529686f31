#pragma once

#include <QSqlDatabase>
#include <QString>

/// One SQLite connection for the length of one store call: opened on a unique connection name,
/// closed and removed again when the object goes. Nothing stays open between calls.
///
/// The file is never created: a missing file is an error, and a read-only connection is opened
/// with QSQLITE_OPEN_READONLY. A file another program holds locked is waited for briefly
/// (kBusyTimeoutMs), then the statement fails with SQLite's "database is locked", which the
/// caller reports. Queries made on database() must end before this object does.
class SqliteConnection {
public:
    enum class Mode { ReadOnly, ReadWrite };

    /// How long a statement waits for another connection's lock before it fails.
    static constexpr int kBusyTimeoutMs = 3000;

    SqliteConnection(const QString& path, Mode mode);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    /// True when the file exists and the connection opened.
    bool isOpen() const { return m_error.isEmpty(); }
    /// Why the connection did not open ("" when it did); names the file.
    QString error() const { return m_error; }
    QSqlDatabase database() const;

    /// The name in double quotes, inner quotes doubled, for a table or field name that has been
    /// checked against the database's own schema.
    static QString quoted(const QString& name);

private:
    QString m_name;
    QString m_error;
};
