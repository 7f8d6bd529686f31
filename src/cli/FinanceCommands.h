#pragma once

#include "cli/CliEnvironment.h"

#include <string>
#include <vector>

/// The financial calculators on the command line: each runs one calculation of its window and
/// prints its named results as one JSON object; --pdf FILE prints it as the window does.
int runLoanCommand(const std::vector<std::string>& arguments, const CliEnvironment& environment);
int runAmortiseCommand(const std::vector<std::string>& arguments,
                       const CliEnvironment& environment);
int runBusterCommand(const std::vector<std::string>& arguments, const CliEnvironment& environment);
int runCompareCommand(const std::vector<std::string>& arguments, const CliEnvironment& environment);
int runInflationCommand(const std::vector<std::string>& arguments,
                        const CliEnvironment& environment);
int runDailyBalanceCommand(const std::vector<std::string>& arguments,
                           const CliEnvironment& environment);
