#pragma once

#include "cli/CliEnvironment.h"

#include <string_view>

/// The standard output of trelvan-calc: a result is only done when it was written.
namespace CliOutput {

/// Writes the text to the environment's output and flushes it. False, with a line on its error
/// stream, when the output refused it (a full disk, a closed pipe): the command then exits 1,
/// never 0.
[[nodiscard]] bool write(const CliEnvironment& environment, std::string_view text);

} // namespace CliOutput
