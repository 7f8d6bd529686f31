#pragma once

#include "cli/CliEnvironment.h"
#include "cli/CommandLine.h"
#include "cli/PackageCase.h"

#include <string>
#include <string_view>
#include <vector>

/// The options of `trelvan-calc package` and the case they describe.
namespace PackageOptions {

/// Every option name the command knows.
const std::vector<std::string_view>& allowed();

/// Takes every `--other-expense` out of the arguments and gives back their values: the one
/// option that may be given more than once (up to four times).
std::vector<std::string> takeOtherExpenses(std::vector<std::string>& arguments);

/// The case of the options: the standing choices from the settings database (--settings FILE,
/// else Settings.db in the program folder when it is there, else the 2023 figures), then each
/// option given, then the other expenses. Throws UsageError naming the option at fault.
PackageCase baseCase(const CommandLine& options, const std::vector<std::string>& otherExpenses,
                     const CliEnvironment& environment);

} // namespace PackageOptions
