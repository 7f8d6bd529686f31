#pragma once

#include "cli/CliEnvironment.h"
#include "cli/CommandLine.h"

#include <string>
#include <vector>

/// `trelvan-calc package --csv FILE [--out FILE] [options]`: runs every row of a file of
/// packages. The header row names the inputs (the package option names without dashes; an
/// `other-expense` column, DESCRIPTION=AMOUNT, may be given up to four times); an empty cell
/// keeps the value of the command line's option or the load value. Each row is written back as
/// it was read with the named results appended and an `error` column that holds the message of
/// a package that stopped.
///
/// Returns 0 when every row gave results, 2 when some stopped (their rows are still written).
/// A malformed file throws UsageError naming the row and the column (CsvBatchRunner); an --out
/// file is then left as it was.
int runPackageCsvBatch(const CommandLine& options, const std::vector<std::string>& otherExpenses,
                       const CliEnvironment& environment);
