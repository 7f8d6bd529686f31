#pragma once

#include "cli/CliEnvironment.h"
#include "cli/CommandLine.h"

/// `trelvan-calc paye --csv FILE [--out FILE] [--period P] [options]`: runs every row of a
/// payroll file. The header row names the inputs (the paye option names without dashes; a
/// `period` column lets rows differ in period); an empty cell keeps the value of the command
/// line's option or the load value. Each row is written back as it was read with the results
/// appended and an `error` column that holds a failed check's message.
///
/// Returns 0 when every row passed its check, 2 when some failed (their rows are still written).
/// A malformed file (unknown column, a row of the wrong length, a value that is not a number)
/// throws UsageError naming the row and the column (CsvBatchRunner); an --out file then stays as
/// it was.
int runPayeCsvBatch(const CommandLine& options, const CliEnvironment& environment);
