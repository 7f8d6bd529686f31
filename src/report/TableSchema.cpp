#include "report/TableSchema.h"

#include "storage/SqliteConnection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

const TableColumn* TableSchema::column(const QString& fieldName) const {
    for (const TableColumn& c : columns)
        if (c.name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

namespace {

/// Sets the cause of the query's failure, when one is asked for.
std::nullopt_t failed(const QSqlQuery& query, QString* failure) {
    if (failure)
        *failure = SqliteConnection::causeOf(query.lastError());
    return std::nullopt;
}

} // namespace

std::optional<TableSchema> TableSchema::read(const QSqlDatabase& db, const QString& tableName,
                                             QString* failure) {
    QSqlQuery find(db);
    if (!find.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                     "AND name = ? COLLATE NOCASE")))
        return failed(find, failure);
    find.addBindValue(tableName);
    if (!find.exec())
        return failed(find, failure);
    if (!find.next())
        return find.lastError().isValid() ? failed(find, failure) : std::nullopt;
    TableSchema schema;
    schema.name = find.value(0).toString();

    QSqlQuery info(db);
    info.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid"));
    info.addBindValue(schema.name);
    if (!info.exec())
        return failed(info, failure);
    while (info.next()) {
        const QString type = info.value(1).toString();
        schema.columns.append({info.value(0).toString(), type, kindOf(type)});
    }
    return schema;
}

QList<QString> TableSchema::tableNames(const QSqlDatabase& db, QString* failure) {
    QList<QString> names;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                   "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"))) {
        failed(query, failure);
        return names;
    }
    while (query.next())
        names.append(query.value(0).toString());
    if (query.lastError().isValid()) {
        failed(query, failure);
        return {};
    }
    return names;
}

ColumnKind TableSchema::kindOf(const QString& declaredType) {
    const QString type = declaredType.toUpper();
    if (type.contains(QLatin1String("INT")) || type.contains(QLatin1String("BOOL")))
        return ColumnKind::Integer;
    if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) ||
        type.contains(QLatin1String("DOUB")) || type.contains(QLatin1String("NUM")) ||
        type.contains(QLatin1String("DEC")))
        return ColumnKind::Real;
    return ColumnKind::Text;
}
