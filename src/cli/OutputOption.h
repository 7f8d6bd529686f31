#pragma once

#include "cli/CliEnvironment.h"
#include "cli/CommandLine.h"

#include <filesystem>
#include <string>
#include <string_view>

/// trelvan-calc's output options (--out, --csv-out, --pdf) under the program's one output rule
/// (OutputTarget): never a folder, never a file the command reads (--csv, --cars, --settings,
/// --report-db, the standard input), never into the program's own folder, compared by device
/// and inode; never the same file as another output of the run (another output option, or the
/// standard output the results go to: --pdf /dev/stdout), made yet or not.
namespace OutputOption {

/// Throws OutputError, naming the option and quoting the target, when the target is refused.
void check(std::string_view option, const std::filesystem::path& target, const CommandLine& options,
           const CliEnvironment& environment);

/// The error line of an output that could not be written, for the reason given.
std::string cannotWrite(std::string_view option, const std::filesystem::path& target,
                        const std::string& reason);

} // namespace OutputOption
