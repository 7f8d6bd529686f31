#include "report/ReportStore.h"

#include "report/ReportDataReader.h"
#include "report/TableSchema.h"
#include "storage/SqliteConnection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <utility>

namespace {

QVariant toVariant(const PrintField::Value& value) {
    return std::visit(
        [](const auto& v) -> QVariant {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                return QString::fromStdString(v);
            else if constexpr (std::is_same_v<T, short>)
                return QVariant(int(v));
            else
                return QVariant(v);
        },
        value);
}

/// The fields of a record resolved against the table: schema spelling, value to bind.
struct ResolvedRecord {
    QStringList columns;
    QVariantList values;
};

/// Resolves every field name against the schema. A name given twice keeps its first place and
/// its last value. Gives an error message naming the field when the table lacks it.
QString resolve(const TableSchema& schema, const PrintRecord& record, const QString& path,
                ResolvedRecord& out) {
    for (const PrintField& field : record) {
        const QString name = QString::fromStdString(field.name);
        const TableColumn* column = schema.column(name);
        if (!column)
            return QStringLiteral("The table %1 of the report data database %2 has no field "
                                  "\"%3\".")
                .arg(schema.name, path, name);
        const qsizetype at = out.columns.indexOf(column->name);
        if (at >= 0) {
            out.values[at] = toVariant(field.value);
        } else {
            out.columns.append(column->name);
            out.values.append(toVariant(field.value));
        }
    }
    return {};
}

QString quotedList(const QStringList& names, const QString& suffix) {
    QStringList parts;
    for (const QString& name : names)
        parts.append(SqliteConnection::quoted(name) + suffix);
    return parts.join(QStringLiteral(", "));
}

bool execBound(QSqlQuery& query, const QString& sql, const QVariantList& values) {
    if (!query.prepare(sql))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

QString insertRow(QSqlDatabase& db, const TableSchema& schema, const ResolvedRecord& row) {
    QSqlQuery query(db);
    QString sql;
    if (row.columns.isEmpty()) {
        sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES")
                  .arg(SqliteConnection::quoted(schema.name));
    } else {
        QStringList marks;
        for (qsizetype i = 0; i < row.columns.size(); ++i)
            marks.append(QStringLiteral("?"));
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(SqliteConnection::quoted(schema.name), quotedList(row.columns, {}),
                       marks.join(QStringLiteral(", ")));
    }
    return execBound(query, sql, row.values) ? QString()
                                             : SqliteConnection::causeOf(query.lastError());
}

QString editFirstRecord(QSqlDatabase& db, const TableSchema& schema, const ResolvedRecord& rec) {
    if (rec.columns.isEmpty())
        return {};
    const QString table = SqliteConnection::quoted(schema.name);
    QSqlQuery update(db);
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT min(rowid) FROM %1)")
                            .arg(table, quotedList(rec.columns, QStringLiteral(" = ?")));
    if (!execBound(update, sql, rec.values))
        return SqliteConnection::causeOf(update.lastError());
    if (update.numRowsAffected() > 0)
        return {};
    return insertRow(db, schema, rec);
}

} // namespace

ReportStore::ReportStore(QString databasePath) : m_databasePath(std::move(databasePath)) {}

QString ReportStore::writeRecord(const QString& table, const PrintRecord& record) const {
    const RecordStep step{&table, &record};
    return apply(&step, nullptr);
}

QString ReportStore::replaceRows(const QString& table, const std::vector<PrintRecord>& rows) const {
    const RowsStep step{&table, &rows};
    return apply(nullptr, &step);
}

QString ReportStore::writeRecordAndRows(const QString& recordTable, const PrintRecord& record,
                                        const QString& rowTable,
                                        const std::vector<PrintRecord>& rows) const {
    const RecordStep recordStep{&recordTable, &record};
    const RowsStep rowsStep{&rowTable, &rows};
    return apply(&recordStep, &rowsStep);
}

QString ReportStore::apply(const RecordStep* recordStep, const RowsStep* rowsStep) const {
    QString error;
    transact(recordStep, rowsStep, nullptr, nullptr, error);
    return error;
}

std::optional<QList<ReportTable>>
ReportStore::writeAndRead(const PrintJob* job, const TableChoice& choose, QString& error) const {
    error.clear();
    const QString table = job ? QString::fromStdString(job->table) : QString();
    const QString rowTable = job ? QString::fromStdString(job->rowTable) : QString();
    const RecordStep recordStep{&table, job ? &job->record : nullptr};
    const RowsStep rowsStep{&rowTable, job ? &job->rows : nullptr};
    QList<ReportTable> tables;
    transact(table.isEmpty() ? nullptr : &recordStep, rowTable.isEmpty() ? nullptr : &rowsStep,
             &choose, &tables, error);
    if (!error.isEmpty())
        return std::nullopt;
    return tables;
}

void ReportStore::transact(const RecordStep* recordStep, const RowsStep* rowsStep,
                           const TableChoice* choose, QList<ReportTable>* tables,
                           QString& error) const {
    const bool writes = recordStep || rowsStep;
    const SqliteConnection connection(m_databasePath, writes ? SqliteConnection::Mode::ReadWrite
                                                             : SqliteConnection::Mode::ReadOnly);
    if (!connection.isOpen()) {
        error = connection.error();
        return;
    }
    QSqlDatabase db = connection.database();

    const auto schemaOf = [&](const QString& name, std::optional<TableSchema>& schema) {
        QString failure;
        schema = TableSchema::read(db, name, &failure);
        if (schema)
            return QString();
        if (!failure.isEmpty())
            return QStringLiteral("The report data database %1 cannot be read: %2.")
                .arg(m_databasePath, failure);
        return QStringLiteral("The report data database %1 has no table \"%2\".")
            .arg(m_databasePath, name);
    };

    // Resolve every name before anything is changed.
    std::optional<TableSchema> recordSchema;
    ResolvedRecord record;
    if (recordStep) {
        if (error = schemaOf(*recordStep->table, recordSchema); !error.isEmpty())
            return;
        if (error = resolve(*recordSchema, *recordStep->record, m_databasePath, record);
            !error.isEmpty())
            return;
    }
    std::optional<TableSchema> rowSchema;
    std::vector<ResolvedRecord> rows;
    if (rowsStep) {
        if (error = schemaOf(*rowsStep->table, rowSchema); !error.isEmpty())
            return;
        rows.resize(rowsStep->rows->size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (error = resolve(*rowSchema, (*rowsStep->rows)[i], m_databasePath, rows[i]);
                !error.isEmpty())
                return;
    }

    // A writing transaction takes the write lock at once (IMMEDIATE): another print waits
    // for this one to end, so nothing can come between its writes and its reads.
    QSqlQuery control(db);
    if (!control.exec(writes ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"))) {
        error =
            QStringLiteral("The report data database %1 cannot be %2: %3")
                .arg(m_databasePath, writes ? QStringLiteral("written") : QStringLiteral("read"),
                     SqliteConnection::causeOf(control.lastError()));
        return;
    }
    const auto fail = [&](const QString& message) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        error = message;
    };
    const auto writeFault = [&](const QString& table, const QString& reason) {
        return QStringLiteral("The table %1 of the report data database %2 cannot be written: %3")
            .arg(table, m_databasePath, reason);
    };
    if (recordSchema) {
        if (QString reason = editFirstRecord(db, *recordSchema, record); !reason.isEmpty())
            return fail(writeFault(recordSchema->name, reason));
    }
    if (rowSchema) {
        QSqlQuery clear(db);
        if (!clear.exec(
                QStringLiteral("DELETE FROM %1").arg(SqliteConnection::quoted(rowSchema->name))))
            return fail(writeFault(rowSchema->name, SqliteConnection::causeOf(clear.lastError())));
        for (const ResolvedRecord& row : rows)
            if (QString reason = insertRow(db, *rowSchema, row); !reason.isEmpty())
                return fail(writeFault(rowSchema->name, reason));
    }
    if (choose && tables) {
        QString readError;
        const QStringList names = TableSchema::tableNames(db, &readError);
        if (!readError.isEmpty())
            return fail(QStringLiteral("The report data database %1 cannot be read: %2.")
                            .arg(m_databasePath, readError));
        std::optional<QList<ReportTable>> read =
            ReportDataReader::read(db, m_databasePath, (*choose)(names), readError);
        if (!read)
            return fail(readError);
        *tables = std::move(*read);
    }
    if (!control.exec(QStringLiteral("COMMIT")))
        return fail(writes ? writeFault(recordSchema ? recordSchema->name : rowSchema->name,
                                        SqliteConnection::causeOf(control.lastError()))
                           : SqliteConnection::causeOf(control.lastError()));
}
