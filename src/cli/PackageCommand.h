#pragma once

#include "cli/CliEnvironment.h"

#include <string>
#include <vector>

/// `trelvan-calc package --direction grossup|forward --period annual|monthly [inputs]`: one
/// salary package as one JSON object of its named results (the package windows' engine), or a
/// whole CSV file of packages with --csv. A package that stops with a message (benefits above
/// the required net, a net no salary reaches) writes the message to stderr and exits 2.
int runPackageCommand(const std::vector<std::string>& arguments, const CliEnvironment& environment);
