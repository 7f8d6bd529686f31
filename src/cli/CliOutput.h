#pragma once

#include "cli/CliEnvironment.h"

#include <string>
#include <string_view>

/// The standard output of trelvan-calc: a result is only done when it was written.
namespace CliOutput {

/// Writes the text to the environment's output and flushes it. False, with a line on its error
/// stream, when the output refused it (a full disk, a closed pipe): the command then exits 1,
/// never 0.
[[nodiscard]] bool write(const CliEnvironment& environment, std::string_view text);

/// A notice about the run's inputs (the settings database could not be used, so the 2023
/// values were): held until the run has written its outputs, so that a run refused later
/// gives its refusal as its only line.
void notice(const CliEnvironment& environment, std::string line);

/// Writes the held notices to the error stream: the run's outputs are written.
void noticesDue(const CliEnvironment& environment);

} // namespace CliOutput
