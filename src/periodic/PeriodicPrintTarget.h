#pragma once

/// Where a period tax check's print goes: the table of the report data database that holds its
/// record, the report file in the program folder, and the preview window's title.
struct PeriodicPrintTarget {
    const char* table;
    const char* reportFile;
    const char* previewTitle;
};
