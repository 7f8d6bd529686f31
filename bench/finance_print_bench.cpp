// The loan printout at its largest: a 600-month loan with its monthly amortisation (its column
// headings repeated on every page), charts drawn offscreen and the report rendered to a PDF file
// (goal: under 200 ms), and its parts apart: the print job with its charts, the report written
// from it, and that report's two halves (laid out; written as a PDF). With
// TRELVAN_BENCH_KEEP_PDF=FILE the laid-out report's PDF is kept there to be looked at.
#include "charts/FinanceJobs.h"
#include "finance/LoanPrint.h"
#include "report/ReportRenderer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

const LoanFigures kLongLoan{1500000, 600, 11.75, 14781.38};

/// A program folder with a fresh report data database and the loan reports.
class BenchFolder {
public:
    BenchFolder() {
        const QDir templates(QStringLiteral(TRELVAN_DB_TEMPLATE_DIR));
        const QDir program(QStringLiteral(TRELVAN_PROGRAM_DIR));
        QFile::copy(templates.filePath("Crysprin.db"), file("Crysprin.db"));
        QFile::setPermissions(file("Crysprin.db"), QFile::ReadOwner | QFile::WriteOwner);
        QFile::copy(program.filePath("LonrepaA.rpt"), file("LonrepaA.rpt"));
    }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

PrintJob longLoanJob() {
    return *FinanceJobs::loan(LoanMode::MonthlyRepayment, kLongLoan, true,
                              AmortisationKind::Monthly);
}

void BM_LoanWith600MonthsAndChartsToPdf(benchmark::State& state) {
    const BenchFolder folder;
    const QString pdf = folder.file("loan.pdf");
    for (auto _ : state) {
        const QString error = ReportRenderer::renderPrintPdf(longLoanJob(), folder.path(),
                                                             folder.file("Crysprin.db"), pdf);
        if (!error.isEmpty())
            state.SkipWithError(qPrintable(error));
    }
}

void BM_LoanPrintJobWithCharts(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(longLoanJob());
}

void BM_LoanReportFromAReadyJob(benchmark::State& state) {
    const BenchFolder folder;
    const QString pdf = folder.file("loan.pdf");
    const PrintJob job = longLoanJob();
    for (auto _ : state) {
        const QString error =
            ReportRenderer::renderPrintPdf(job, folder.path(), folder.file("Crysprin.db"), pdf);
        if (!error.isEmpty())
            state.SkipWithError(qPrintable(error));
    }
}

/// The report laid out from a ready job: its record and rows written and read back, the layout
/// filled in and laid out on pages, with no PDF written.
void BM_LoanReportLaidOut(benchmark::State& state) {
    const BenchFolder folder;
    const PrintJob job = longLoanJob();
    for (auto _ : state) {
        QString error;
        auto document =
            ReportRenderer::buildPrint(job, folder.path(), folder.file("Crysprin.db"), error);
        if (!document)
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(document);
    }
}

/// A laid-out report written as a PDF.
void BM_LoanReportPdfWritten(benchmark::State& state) {
    const BenchFolder folder;
    const PrintJob job = longLoanJob();
    QString error;
    const auto document =
        ReportRenderer::buildPrint(job, folder.path(), folder.file("Crysprin.db"), error);
    if (!document) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    const QString pdf = folder.file("loan.pdf");
    for (auto _ : state) {
        const QString written = document->writePdf(pdf);
        if (!written.isEmpty())
            state.SkipWithError(qPrintable(written));
    }
    if (const QByteArray keep = qgetenv("TRELVAN_BENCH_KEEP_PDF"); !keep.isEmpty()) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(pdf, QString::fromLocal8Bit(keep));
    }
}

BENCHMARK(BM_LoanReportLaidOut)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LoanReportPdfWritten)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LoanWith600MonthsAndChartsToPdf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LoanPrintJobWithCharts)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LoanReportFromAReadyJob)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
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
