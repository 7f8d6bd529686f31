#pragma once

#include "report/ReportTable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QSqlDatabase;

/// Reads tables of the report data database for a report, on a connection its caller holds
/// (inside the caller's transaction, so a print reads back exactly what it wrote).
class ReportDataReader {
public:
    /// The tables that hold rows (one per car, one per month or year); every other table holds
    /// one record.
    static const QStringList& rowTables();

    /// The named tables with their records, in the order named; a name the database lacks is
    /// left out (the report's tag check names it). No value and a message naming the database
    /// when a table cannot be read or the database holds no tables at all.
    static std::optional<QList<ReportTable>> read(const QSqlDatabase& db,
                                                  const QString& databasePath,
                                                  const QStringList& tableNames, QString& error);
};
