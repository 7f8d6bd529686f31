#pragma once

#include "cli/CliEnvironment.h"
#include "cli/CommandLine.h"
#include "common/PrintLanguage.h"

#include <filesystem>
#include <optional>
#include <string>

/// The `--pdf FILE --language en|af --name TEXT --report-db FILE` options of a command.
struct PdfRequest {
    std::filesystem::path file;
    PrintLanguage language = PrintLanguage::English;
    std::string name; ///< the employee name of the print, at most 50 characters
    /// The report data database the record goes into; empty: Crysprin.db of the program folder.
    std::filesystem::path reportDatabase;

    /// The request, when --pdf is given. `withLanguageAndName` is false for prints that have
    /// neither (ZovorAzi); then --language and --name are refused. A name that is not UTF-8 or
    /// longer than 50 characters is refused (UsageError); a PDF file the output rule refuses
    /// (OutputOption: a folder, an input of the command, one of the program's own files) throws
    /// OutputError.
    static std::optional<PdfRequest> from(const CommandLine& options, bool withLanguageAndName,
                                          const CliEnvironment& environment);
};
