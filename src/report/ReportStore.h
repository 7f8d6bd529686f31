#pragma once

#include "common/PrintRecord.h"

#include <QString>

#include <vector>

/// Writes print records into the report data database, the file the report layouts read.
///
/// Every call opens the database, works inside one transaction and closes it again: a call
/// either writes everything it was given or, on any fault, nothing (the old record or rows stay).
/// Table and field names are looked up in the database's own schema and quoted; values are
/// always bound. A fault comes back as a message that names the database, the table and, where
/// it is one, the field; an empty message means the data was written.
class ReportStore {
public:
    explicit ReportStore(QString databasePath);

    const QString& databasePath() const { return m_databasePath; }

    /// Edits the first (only) record of a one-record table: the fields given take their values,
    /// the others keep theirs. A table without a record gets one. A field named twice keeps the
    /// later value.
    [[nodiscard]] QString writeRecord(const QString& table, const PrintRecord& record) const;

    /// Empties a row table and appends the rows in order.
    [[nodiscard]] QString replaceRows(const QString& table,
                                      const std::vector<PrintRecord>& rows) const;

    /// Both of the above in one transaction (the loan print: its record and its schedule).
    [[nodiscard]] QString writeRecordAndRows(const QString& recordTable, const PrintRecord& record,
                                             const QString& rowTable,
                                             const std::vector<PrintRecord>& rows) const;

private:
    struct RowsStep {
        const QString* table;
        const std::vector<PrintRecord>* rows;
    };
    struct RecordStep {
        const QString* table;
        const PrintRecord* record;
    };
    QString apply(const RecordStep* recordStep, const RowsStep* rowsStep) const;

    QString m_databasePath;
};
