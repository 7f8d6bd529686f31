#pragma once

#include "report/ReportTable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// Reads every table of the report data database, read-only, in one short connection.
class ReportDataReader {
public:
    /// The tables that hold rows (one per car, one per month or year); every other table holds
    /// one record.
    static const QStringList& rowTables();

    /// Every table with its records; no value and a message naming the database when the file
    /// is missing or cannot be read.
    static std::optional<QList<ReportTable>> read(const QString& databasePath, QString& error);
};
