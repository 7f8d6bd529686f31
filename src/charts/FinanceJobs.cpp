#include "charts/FinanceJobs.h"

#include "charts/ChartImage.h"
#include "charts/FinanceCharts.h"
#include "finance/FinancePrint.h"

namespace FinanceJobs {
namespace {

/// Where a chart stands on the A4 report body (174 mm is about 657 CSS pixels).
constexpr QSize kChartSize(640, 250);

} // namespace

std::optional<PrintJob> loan(LoanMode mode, const LoanFigures& figures, bool totalsShown,
                             std::optional<AmortisationKind> amortisation) {
    std::optional<LoanPrintout> printout =
        LoanPrint::printout(mode, figures, totalsShown, amortisation);
    if (!printout)
        return std::nullopt;
    PrintJob job;
    job.reportFile = printout->report.reportFile;
    if (printout->report.previewTitle)
        job.title = printout->report.previewTitle;
    job.table = LoanPrint::kLoansTable;
    job.record = std::move(printout->loanRecord);
    if (amortisation) {
        job.rowTable = LoanPrint::kAmortTable;
        job.rows = std::move(printout->amortRows);
        if (const auto months = Amortisation::monthly(figures))
            job.images.push_back(ChartImage::picture(
                kBalanceChart, FinanceCharts::balanceChart(*months), kChartSize));
        if (const auto years = Amortisation::annualForPrint(figures))
            job.images.push_back(ChartImage::picture(
                kYearlyChart, FinanceCharts::yearlyChart(years->rows), kChartSize));
    }
    return job;
}

PrintJob record(const char* table, PrintRecord record, const ReportTarget& report) {
    PrintJob job;
    job.reportFile = report.reportFile;
    if (report.previewTitle)
        job.title = report.previewTitle;
    job.table = table;
    job.record = std::move(record);
    return job;
}

PrintJob comparison(PrintRecord printRecord, const LoanComparison& comparison) {
    PrintJob job = record(FinancePrint::kLoanComparisonTable, std::move(printRecord),
                          FinancePrint::kLoanComparisonReport);
    job.images.push_back(ChartImage::picture(
        kComparisonChart, FinanceCharts::comparisonChart(comparison), kChartSize));
    return job;
}

} // namespace FinanceJobs
