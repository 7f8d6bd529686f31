#pragma once

#include "cli/PrintJob.h"

#include <filesystem>
#include <string>

/// The one place where trelvan-calc hands a print to the report engine for a PDF file.
namespace PdfOutput {

/// Writes the job's record into the report data database of the program folder and renders
/// the job's report file from it into `pdfPath`. Empty when done, else the message.
std::string write(const PrintJob& job, const std::filesystem::path& programDir,
                  const std::filesystem::path& pdfPath);

} // namespace PdfOutput
