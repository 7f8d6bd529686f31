#pragma once

#include "cli/CliEnvironment.h"

#include <string>
#include <vector>

/// `trelvan-calc tax --income X [--age N] [--pdf FILE]`: ZovorAzi's income tax of an annual
/// taxable income as one JSON object. Returns the exit status; throws UsageError.
int runTaxCommand(const std::vector<std::string>& arguments, const CliEnvironment& environment);
