#include "cli/PdfOutput.h"

#include "cli/QtRuntime.h"
#include "report/ReportRenderer.h"

#include <QFileInfo>

namespace PdfOutput {
namespace {

QString qtPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

} // namespace

std::string write(const PrintJob& job, const std::filesystem::path& programDir,
                  const PdfRequest& request) {
    QtRuntime::ensure();
    const QString database = request.reportDatabase.empty() ? qtPath(programDir / "Crysprin.db")
                                                            : qtPath(request.reportDatabase);
    if (!QFileInfo::exists(database))
        return "The report data database " + database.toStdString() + " does not exist";
    return ReportRenderer::renderPrintPdf(job, qtPath(programDir), database, qtPath(request.file))
        .toStdString();
}

} // namespace PdfOutput
