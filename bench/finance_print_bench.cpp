// The loan printout at its largest: a 600-month loan with its monthly amortisation (its column
// headings repeated on every page), charts drawn offscreen and the report rendered to a PDF file
// (goal: under 200 ms of CPU time), and the two parts of it apart: the print job with its
// charts, and the report written from it.
#include "finance/LoanPrint.h"
#include "finance/ui/FinanceJobs.h"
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
