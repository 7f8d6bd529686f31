#pragma once

#include "cli/CliEnvironment.h"

#include <string>
#include <vector>

/// trelvan-calc's whole run for its arguments (without the program name): the command word,
/// then its options. Returns the exit status: 0 done, 1 an output step failed (the PDF), 2 a
/// bad command line or value, or a failed check. Never throws.
int runCli(const std::vector<std::string>& arguments, const CliEnvironment& environment);

/// The text of `trelvan-calc --help`.
const char* cliUsage();
