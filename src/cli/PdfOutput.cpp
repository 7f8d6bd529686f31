#include "cli/PdfOutput.h"

#include "cli/EchoText.h"
#include "cli/OutputError.h"
#include "cli/OutputOption.h"
#include "cli/OutputOptionFile.h"
#include "cli/QtRuntime.h"
#include "report/ReportRenderer.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>

namespace PdfOutput {
namespace {

QString qtPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

} // namespace

void write(const PrintJob& job, const std::filesystem::path& programDir,
           const PdfRequest& request) {
    QtRuntime::ensure();
    const std::filesystem::path database =
        request.reportDatabase.empty() ? programDir / "Crysprin.db" : request.reportDatabase;
    if (!QFileInfo::exists(qtPath(database)))
        throw OutputError("--pdf: the report data database " + EchoText::quoted(database.string()) +
                          " does not exist");
    QString error;
    const std::unique_ptr<ReportDocument> document =
        ReportRenderer::buildPrint(job, qtPath(programDir), qtPath(database), error);
    if (!document)
        throw OutputError("--pdf: " + error.toStdString());
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    error = document->writePdf(buffer);
    if (!error.isEmpty())
        throw OutputError(OutputOption::cannotWrite("--pdf", request.file, error.toStdString()));
    OutputOptionFile file("--pdf", request.file);
    file.write(std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    file.commit();
}

} // namespace PdfOutput
