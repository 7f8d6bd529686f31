#pragma once

#include "cli/CliEnvironment.h"

#include <filesystem>
#include <string_view>
#include <vector>

/// The files trelvan-calc may write its output to.
namespace OutputTarget {

/// Refuses (UsageError, naming the option) an output file that is one of the program's own
/// databases (Settings.db or Crysprin.db of the program folder) or one of `otherFiles` (the
/// input being read, a database named by an option): writing there would destroy it.
void refuseOwnFiles(std::string_view option, const std::filesystem::path& target,
                    const CliEnvironment& environment,
                    const std::vector<std::filesystem::path>& otherFiles);

} // namespace OutputTarget
