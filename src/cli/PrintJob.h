#pragma once

#include "common/PrintRecord.h"

#include <string>

/// One print of a calculator, ready for a report: the record, the table of the report data
/// database it goes into, the report file (in the program folder) that lays it out, and the
/// title the report carries.
struct PrintJob {
    std::string table;
    std::string reportFile;
    std::string title;
    PrintRecord record;
};
