#pragma once

#include "cli/CliEnvironment.h"

#include <string>
#include <vector>

/// `trelvan-calc compcar`: the company cars of a CSV file (one car a row) worked out as the
/// company car window's Print does: Calculate, then the print's pass; JSON of every car's row
/// and the totals.
int runCompCarCommand(const std::vector<std::string>& arguments, const CliEnvironment& environment);
