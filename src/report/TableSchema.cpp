#include "report/TableSchema.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

const TableColumn* TableSchema::column(const QString& fieldName) const {
    for (const TableColumn& c : columns)
        if (c.name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

std::optional<TableSchema> TableSchema::read(const QSqlDatabase& db, const QString& tableName) {
    QSqlQuery find(db);
    find.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                "AND name = ? COLLATE NOCASE"));
    find.addBindValue(tableName);
    if (!find.exec() || !find.next())
        return std::nullopt;
    TableSchema schema;
    schema.name = find.value(0).toString();

    QSqlQuery info(db);
    info.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid"));
    info.addBindValue(schema.name);
    if (!info.exec())
        return std::nullopt;
    while (info.next()) {
        const QString type = info.value(1).toString();
        schema.columns.append({info.value(0).toString(), type, kindOf(type)});
    }
    return schema;
}

QList<QString> TableSchema::tableNames(const QSqlDatabase& db) {
    QList<QString> names;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                   "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid")))
        return names;
    while (query.next())
        names.append(query.value(0).toString());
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
