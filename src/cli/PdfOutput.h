#pragma once

#include "cli/PdfRequest.h"
#include "common/PrintJob.h"

#include <filesystem>
#include <string>

/// The one place where trelvan-calc hands a print to the report engine for a PDF file.
namespace PdfOutput {

/// Writes the job's record into the report data database (the request's, else Crysprin.db of
/// the program folder) and renders the job's report file from the program folder into the
/// requested PDF file, through the same code as the preview's export. Empty when done, else
/// the message.
std::string write(const PrintJob& job, const std::filesystem::path& programDir,
                  const PdfRequest& request);

} // namespace PdfOutput
