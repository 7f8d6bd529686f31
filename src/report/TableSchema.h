#pragma once

#include <QList>
#include <QString>

#include <optional>

class QSqlDatabase;

/// What a value of a column is, from the column's declared type (SQLite's affinity rules):
/// whole numbers (SMALLINT, INTEGER, BOOLEAN), numbers with a fraction (DOUBLE, REAL) or text.
enum class ColumnKind { Integer, Real, Text };

/// One column of a table as the database declares it.
struct TableColumn {
    QString name;
    QString declaredType;
    ColumnKind kind = ColumnKind::Text;
};

/// A table of a database and its columns in order, read from the database's own schema. Table
/// and field names that reach SQL text are always looked up here first, so no name from outside
/// is ever spliced into a statement.
struct TableSchema {
    QString name; ///< as the database spells it
    QList<TableColumn> columns;

    /// The column of that name (SQLite compares names without regard to case), if any.
    const TableColumn* column(const QString& fieldName) const;

    /// The table of that name (without regard to case) in the open database, or no value: when
    /// the database has no such table, or (with `failure` set to its cause) when its schema
    /// cannot be read (locked, damaged).
    static std::optional<TableSchema> read(const QSqlDatabase& db, const QString& tableName,
                                           QString* failure = nullptr);
    /// Names of the database's own tables, in the order they were created; none, with `failure`
    /// set to its cause, when the schema cannot be read.
    static QList<QString> tableNames(const QSqlDatabase& db, QString* failure = nullptr);
    /// The kind of values a declared column type holds.
    static ColumnKind kindOf(const QString& declaredType);
};
