#pragma once

#include "common/PrintJob.h"
#include "common/PrintRecord.h"
#include "report/ReportTable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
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

    /// Picks, from the names of the database's tables, the tables a report reads.
    using TableChoice = std::function<QStringList(const QStringList& tableNames)>;

    /// One print as one unit: writes the job's record and rows (nothing when `job` is null)
    /// and reads back the tables `choose` picks, in one transaction that holds the write lock
    /// from the first write to the last read, so a print run at the same time by this or
    /// another program can neither come between nor be mixed into this one. No value, with
    /// `error` set and nothing written, on any fault.
    std::optional<QList<ReportTable>> writeAndRead(const PrintJob* job, const TableChoice& choose,
                                                   QString& error) const;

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
    void transact(const RecordStep* recordStep, const RowsStep* rowsStep, const TableChoice* choose,
                  QList<ReportTable>* tables, QString& error) const;

    QString m_databasePath;
};
