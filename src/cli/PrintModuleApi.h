#pragma once

#include "common/PrintJob.h"
#include "common/PrintRecord.h"
#include "finance/LoanComparison.h"
#include "finance/LoanPrint.h"
#include "finance/ReportTarget.h"

#include <optional>
#include <string>

/// What trelvan-calc's print module offers: the half of the program that only a print needs
/// (the report engine, the charts and the Qt GUI, widget and chart libraries under them). It
/// lies beside trelvan-calc as trelvan-calc-print.so and is loaded only when --pdf asks for a
/// print, so that every other run, a payroll batch above all, loads nothing of Qt but its core.
struct PrintModuleApi {
    /// Starts the widget application a print is laid out in (offscreen) when none runs yet.
    /// False when an application without widgets already runs: the charts cannot be drawn.
    bool (*startApplication)();

    /// A print as a PDF: its bytes, or what stopped it.
    struct Pdf {
        std::string bytes;
        std::string layoutError; ///< the record or the report could not be laid out
        std::string writeError;  ///< the laid-out document could not be written as a PDF
    };
    /// The PDF of the job, laid out by its report from the program folder after its record was
    /// written into the report data database `database`.
    Pdf (*renderPdf)(const PrintJob& job, const std::string& programDir,
                     const std::string& database);

    /// The financial calculators' print jobs (FinanceJobs), charts drawn.
    std::optional<PrintJob> (*loanJob)(LoanMode mode, const LoanFigures& loan, bool totalsShown,
                                       std::optional<AmortisationKind> amortisation);
    PrintJob (*recordJob)(const char* table, PrintRecord record, const ReportTarget& report);
    PrintJob (*comparisonJob)(PrintRecord record, const LoanComparison& comparison);
};

/// The name the module's entry point is looked up by, and the entry point itself: it gives the
/// module's functions.
inline constexpr const char* kPrintModuleEntry = "trelvanCalcPrintModule";
extern "C" const PrintModuleApi* trelvanCalcPrintModule();
