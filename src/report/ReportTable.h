#pragma once

#include "report/TableSchema.h"

#include <QList>
#include <QVariant>

/// One table of the report data database as a report reads it: its columns and its records.
/// A one-record table gives its report the first record; a row table gives all of them.
struct ReportTable {
    TableSchema schema;
    bool isRowTable = false;
    QList<QVariantList> records; ///< values in column order, in the order the rows were added
};
