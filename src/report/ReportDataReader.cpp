#include "report/ReportDataReader.h"

#include "report/SqliteConnection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

const QStringList& ReportDataReader::rowTables() {
    static const QStringList kRowTables{QStringLiteral("compcar"), QStringLiteral("Amort")};
    return kRowTables;
}

std::optional<QList<ReportTable>> ReportDataReader::read(const QString& databasePath,
                                                         QString& error) {
    const SqliteConnection connection(databasePath, SqliteConnection::Mode::ReadOnly);
    if (!connection.isOpen()) {
        error = connection.error();
        return std::nullopt;
    }
    const QSqlDatabase db = connection.database();
    QList<ReportTable> tables;
    for (const QString& name : TableSchema::tableNames(db)) {
        std::optional<TableSchema> schema = TableSchema::read(db, name);
        if (!schema)
            continue;
        ReportTable table;
        table.schema = *schema;
        table.isRowTable = rowTables().contains(name, Qt::CaseInsensitive);
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid")
                            .arg(SqliteConnection::quoted(schema->name)))) {
            error = QStringLiteral("The table %1 of the report data database %2 cannot be read: %3")
                        .arg(name, databasePath, query.lastError().text());
            return std::nullopt;
        }
        while (query.next()) {
            QVariantList values;
            for (int i = 0; i < query.record().count(); ++i)
                values.append(query.value(i));
            table.records.append(values);
            if (!table.isRowTable)
                break;
        }
        tables.append(table);
    }
    if (tables.isEmpty()) {
        error = QStringLiteral("The report data database %1 holds no tables.").arg(databasePath);
        return std::nullopt;
    }
    return tables;
}
