// The entry point of trelvan-calc's print module (trelvan-calc-print.so): the report engine and
// the financial charts, behind the functions of PrintModuleApi.
#include "charts/FinanceJobs.h"
#include "cli/PrintModuleApi.h"
#include "report/ReportRenderer.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>

namespace {

bool startApplication() {
    if (QCoreApplication::instance())
        return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    static int argc = 1;
    static char name[] = "trelvan-calc";
    static char* argv[] = {name, nullptr};
    // A widget application, not a plain one: the charts of the loan printouts are drawn by
    // Qt Charts, whose charts need the widget style even offscreen.
    // Made once and never destroyed: the process ends with it. Destroying it at exit would run
    // Qt's clean-up routines after the SQL module's own statics have gone.
    static QApplication* application = new QApplication(argc, argv);
    Q_UNUSED(application);
    return true;
}

PrintModuleApi::Pdf renderPdf(const PrintJob& job, const std::string& programDir,
                              const std::string& database) {
    PrintModuleApi::Pdf result;
    QString problem;
    const std::unique_ptr<ReportDocument> document = ReportRenderer::buildPrint(
        job, QString::fromStdString(programDir), QString::fromStdString(database), problem);
    if (!document) {
        result.layoutError = problem.toStdString();
        return result;
    }
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    problem = document->writePdf(buffer);
    if (!problem.isEmpty())
        result.writeError = problem.toStdString();
    else
        result.bytes.assign(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    return result;
}

const PrintModuleApi kApi{&startApplication, &renderPdf, &FinanceJobs::loan, &FinanceJobs::record,
                          &FinanceJobs::comparison};

} // namespace

extern "C" const PrintModuleApi* trelvanCalcPrintModule() {
    return &kApi;
}
