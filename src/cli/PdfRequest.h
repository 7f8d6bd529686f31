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

    /// What a print takes besides its file: nothing (the financial calculators), a name
    /// (ZovorAzi, the company cars), or the language and a name (the tax checks, the packages,
    /// the car allowance). An option the print does not take is refused.
    enum class Takes { Nothing, Name, LanguageAndName };

    /// The request, when --pdf is given. A name that is not UTF-8 or
    /// longer than 50 characters is refused (UsageError); a PDF file the output rule refuses
    /// (OutputOption: a folder, an input of the command, one of the program's own files) throws
    /// OutputError.
    static std::optional<PdfRequest> from(const CommandLine& options, Takes takes,
                                          const CliEnvironment& environment);
};
