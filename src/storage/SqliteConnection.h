#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

/// One SQLite connection for the length of one store call: opened on a unique connection name,
/// closed and removed again when the object goes. Nothing stays open between calls.
///
/// The file is never created: a missing file is an error, and a read-only connection is opened
/// with QSQLITE_OPEN_READONLY. A folder, a FIFO or a device is refused before SQLite sees it. The
/// file's header is read as the connection opens, so a file that is no database, is damaged or
/// is held locked by another program (waited for kBusyTimeoutMs) is refused here, with the cause
/// named. Queries made on database() must end before this object does.
class SqliteConnection {
public:
    enum class Mode { ReadOnly, ReadWrite };

    /// How long a statement waits for another connection's lock before it fails.
    static constexpr int kBusyTimeoutMs = 3000;

    /// The wait of the connections opened from now on: kBusyTimeoutMs, unless a shorter one was
    /// set (a test of a locked file sets its own, so it does not wait seconds of the clock).
    static int busyTimeoutMs();
    /// Sets that wait, from 0 up to kBusyTimeoutMs; gives the wait it replaces.
    static int setBusyTimeoutMs(int milliseconds);

    SqliteConnection(const QString& path, Mode mode);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    /// True when the file exists and the connection opened.
    bool isOpen() const { return m_error.isEmpty(); }
    /// Why the connection did not open ("" when it did); names the file.
    QString error() const { return m_error; }
    /// The cause alone ("the database is locked by another program (busy)"), for a message
    /// that names the file itself; "" when the connection opened.
    QString cause() const { return m_cause; }
    QSqlDatabase database() const;

    /// The name in double quotes, inner quotes doubled, for a table or field name that has been
    /// checked against the database's own schema.
    static QString quoted(const QString& name);

    /// Why the path cannot hold a database ("the file does not exist", "the file is a folder, not
    /// a database file", "the file is not a regular file"); "" for a regular file (also through a
    /// link).
    static QString fileFault(const QString& path);

    /// What a failed statement says of the file, in words: locked by another program (busy),
    /// damaged, not a database file, read-only, a full disk; else SQLite's own text.
    static QString causeOf(const QSqlError& error);

private:
    QString m_name;
    QString m_error;
    QString m_cause;
};
