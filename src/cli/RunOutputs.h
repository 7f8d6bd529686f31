#pragma once

#include "cli/CliEnvironment.h"
#include "cli/CommandLine.h"
#include "cli/OutputOptionFile.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Every output of one run of a command (its --csv-out and --pdf files, the results on the
/// standard output), written together when the run has succeeded: a run that is refused (exit
/// 2) or one of whose outputs cannot be written (exit 1) leaves every file as it was and writes
/// nothing to the standard output.
///
/// The file options are checked by the output rule and opened when they are added, before
/// anything is worked out. commit() then writes every file's temporary and syncs it, then the
/// devices and FIFOs (in place), then the standard output, and only then puts each temporary
/// in its target's place.
class RunOutputs {
public:
    /// Checks and opens each of the command's output files that `options` names (--csv-out,
    /// --pdf). Throws OutputError when one is refused or cannot be opened.
    RunOutputs(const CommandLine& options, const CliEnvironment& environment);

    /// The text of an output option's file ("--pdf"); a file given no text is left as it was.
    void setText(std::string_view option, std::string text);
    /// The text of the standard output (the JSON of the results).
    void setStandardOutput(std::string text);

    /// Writes everything, then the run's held notices. Throws OutputError when an output could
    /// not be written.
    void commit();

private:
    struct File {
        std::string option;
        std::unique_ptr<OutputOptionFile> file;
        std::optional<std::string> text;
    };

    const CliEnvironment& m_environment;
    std::vector<File> m_files;
    std::optional<std::string> m_standardOutput;
};
