#pragma once

#include "cli/CliEnvironment.h"

#include <string>
#include <vector>

/// trelvan-calc's whole run for its arguments (without the program name): the command word,
/// then its options, or --help after either. Returns the exit status: 0 done, 1 an output could
/// not be written or was refused, 2 a bad command line or value, or a refused calculation.
/// Never throws.
int runCli(const std::vector<std::string>& arguments, const CliEnvironment& environment);
