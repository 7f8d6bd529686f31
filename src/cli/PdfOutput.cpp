#include "cli/PdfOutput.h"

#include "report/ReportRenderer.h"
#include "report/ReportStore.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <memory>

namespace PdfOutput {
namespace {

QString qtPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

/// The report layout needs fonts, so a GUI application must exist; the command line has no
/// display, so it runs on the offscreen platform.
void ensureGuiApplication() {
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "trelvan-calc";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> application =
        std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

std::string write(const PrintJob& job, const std::filesystem::path& programDir,
                  const PdfRequest& request) {
    ensureGuiApplication();
    const QString database = request.reportDatabase.empty() ? qtPath(programDir / "Crysprin.db")
                                                            : qtPath(request.reportDatabase);
    if (!QFileInfo::exists(database))
        return "The report data database " + database.toStdString() + " does not exist";

    const QString table = QString::fromStdString(job.table);
    QString error = ReportStore(database).writeRecord(table, job.record);
    if (error.isEmpty())
        error = ReportRenderer::renderPdf(qtPath(programDir / job.reportFile), database,
                                          qtPath(request.file), QString::fromStdString(job.title));
    return error.toStdString();
}

} // namespace PdfOutput
