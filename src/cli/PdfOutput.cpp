#include "cli/PdfOutput.h"

namespace PdfOutput {

// The report engine is not linked into trelvan-calc yet. Wiring it means: write job.record
// into table job.table of programDir / "Crysprin.db" through ReportStore::writeRecord, then
// render programDir / job.reportFile with ReportRenderer::renderPdf into pdfPath, titled
// job.title, and return its message.
std::string write(const PrintJob& /*job*/, const std::filesystem::path& /*programDir*/,
                  const std::filesystem::path& /*pdfPath*/) {
    return "PDF output is not available yet";
}

} // namespace PdfOutput
