#pragma once

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class ReportDocument;

/// Sends a report to the default printer, and says plainly when that did not happen: with no
/// printer installed Qt's printer would silently print nothing, so the list of printers and the
/// start of the print job are both checked. Shows no message itself; its callers decide what to
/// tell the user.
class ReportPrinter {
public:
    enum class Outcome {
        Printed,   ///< every page went to the printer
        NoPrinter, ///< no printer is installed
        Failed,    ///< the printer would not start or stopped
    };
    struct Result {
        Outcome outcome = Outcome::Failed;
        QString message; ///< why nothing was printed (empty when printed)
    };

    /// Makes the printer a print goes to, or null when there is none.
    using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;

    /// Prints every page on A4 under the job name given.
    static Result print(const ReportDocument& document, const QString& jobName);

    /// Sets a printer for a whole sheet of A4 (the report keeps its own margins).
    static void preparePrinter(QPrinter& printer);

    /// Puts another printer in place of the default one (for tests: a PDF printer, or none);
    /// an empty factory puts the default back.
    static void setPrinterFactory(PrinterFactory factory);
};
