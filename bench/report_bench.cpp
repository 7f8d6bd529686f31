// Timings of the report path: the ZovorAzi report rendered to a PDF file, and the same report
// built and shown in the preview window, on the offscreen platform. Run with
// --benchmark_repetitions to get the median of repeated runs (the default below does ten).
#include "controls/MessageRecorder.h"
#include "report/ReportPreviewWindow.h"
#include "report/ReportRenderer.h"
#include "report/ReportRunner.h"
#include "report/ReportStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

/// A program folder with a fresh report data database holding one ZovorAzi record.
class BenchFolder {
public:
    BenchFolder() {
        const QDir templates(QStringLiteral(TRELVAN_DB_TEMPLATE_DIR));
        const QDir program(QStringLiteral(TRELVAN_PROGRAM_DIR));
        QFile::copy(templates.filePath("Crysprin.db"), file("Crysprin.db"));
        QFile::setPermissions(file("Crysprin.db"), QFile::ReadOwner | QFile::WriteOwner);
        QFile::copy(program.filePath("snaptep.rpt"), file("snaptep.rpt"));
        const QString error = ReportStore(file("Crysprin.db"))
                                  .writeRecord("snaptax", {{"AGE", short(40)},
                                                           {"TAXINCOME", 226001.0},
                                                           {"TAXTOPAY", 40680.0},
                                                           {"MARGRATE", 26.0},
                                                           {"PORTION", 0.26},
                                                           {"TOTTAX", 40680.26},
                                                           {"REBATE", 16425.0},
                                                           {"TAXCOM4", 24255.26},
                                                           {"AVRATE", 18.0},
                                                           {"AVRATEAFT", 10.73},
                                                           {"TAXCOM4/2", 2021.27}});
        if (!error.isEmpty())
            qFatal("%s", qPrintable(error));
    }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

void BM_RenderZovorAziToPdf(benchmark::State& state) {
    const BenchFolder folder;
    const QString pdf = folder.file("ZovorAzi.pdf");
    for (auto _ : state) {
        const QString error = ReportRenderer::renderPdf(
            folder.file("snaptep.rpt"), folder.file("Crysprin.db"), pdf, "ZovorAzi");
        if (!error.isEmpty())
            state.SkipWithError(qPrintable(error));
    }
}

void BM_BuildAndShowZovorAziPreview(benchmark::State& state) {
    const BenchFolder folder;
    MessageRecorder messages;
    ReportRunner runner(folder.path());
    runner.setReportFile("snaptep.rpt");
    runner.setWindowTitle(
        "ZovorAzi - To export printout click on the suitcase button or goto Help");
    runner.setDestination(PrintDestination::Preview);
    for (auto _ : state) {
        if (!runner.run()) {
            state.SkipWithError(qPrintable(messages.lastText()));
            break;
        }
        QCoreApplication::processEvents(); // lay out and paint the shown window
        state.PauseTiming();
        delete runner.lastPreviewWindow();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_RenderZovorAziToPdf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BuildAndShowZovorAziPreview)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
