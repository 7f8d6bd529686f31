#pragma once

#include "cli/CliEnvironment.h"

#include <string>
#include <vector>

/// `trelvan-calc paye --period P ...`: one period tax check as a JSON object of its inputs and
/// results, or with --csv a whole payroll file. Returns the exit status: 0 done, 2 a failed
/// check, 1 the PDF could not be written. Throws UsageError for a bad command line.
int runPayeCommand(const std::vector<std::string>& arguments, const CliEnvironment& environment);
