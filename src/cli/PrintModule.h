#pragma once

#include "cli/PrintModuleApi.h"

#include <filesystem>

/// trelvan-calc's print module, loaded on the first print of a run (see PrintModuleApi).
namespace PrintModule {

/// The module's functions, its widget application started: the module linked into the program
/// itself when it is (a test program), else trelvan-calc-print.so from the program folder,
/// loaded once. Throws OutputError ("--pdf: ...", exit 1) when it cannot be loaded or started.
const PrintModuleApi& load(const std::filesystem::path& programDir);

/// The module load() loaded; a print request (PdfRequest) loads it before any print is made.
const PrintModuleApi& loaded();

} // namespace PrintModule
