/*
 * Sends a report to a printer and turns each way it can fail into an outcome with a message. A
 * print obtains a printer from the installed factory or the system, sets its page format, paints
 * the document and then checks the state of the job. The factory is shared by the whole program.
 */
#include "report/ReportPrinter.h"

#include "report/ReportDocument.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

ReportPrinter::PrinterFactory& installedFactory() {
    static ReportPrinter::PrinterFactory factory;
    return factory;
}

std::unique_ptr<QPrinter> defaultPrinter() {
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    if (printers.isEmpty())
        return nullptr;
    // The system may have printers but no default; the first one listed is then used.
    QPrinterInfo chosen = QPrinterInfo::defaultPrinter();
    if (chosen.isNull())
        chosen = printers.first();
    return std::make_unique<QPrinter>(chosen, QPrinter::HighResolution);
}

} // namespace

void ReportPrinter::preparePrinter(QPrinter& printer) {
    // Puts the origin at the corner of the sheet instead of the printable area, so the printer's
    // own margins are not added to the report's.
    printer.setFullPage(true);
    ReportDocument::prepareDevice(printer);
}

void ReportPrinter::setPrinterFactory(PrinterFactory factory) {
    installedFactory() = std::move(factory);
}

ReportPrinter::Result ReportPrinter::print(const ReportDocument& document, const QString& jobName) {
    const std::unique_ptr<QPrinter> printer =
        installedFactory() ? installedFactory()() : defaultPrinter();
    // A factory that returns null ends here too, just like a computer without printers.
    if (!printer)
        return {Outcome::NoPrinter, QStringLiteral("No printer is installed on this computer.")};
    preparePrinter(*printer);
    printer->setDocName(jobName);
    const QString printerName =
        printer->printerName().isEmpty() ? QStringLiteral("the printer") : printer->printerName();
    if (const QString error = document.paintTo(*printer); !error.isEmpty())
        return {Outcome::Failed,
                QStringLiteral("Nothing was printed on %1: %2").arg(printerName, error)};
    // Painting can finish without an error although the job itself failed, so the printer's state
    // is checked as well.
    if (printer->printerState() == QPrinter::Error || printer->printerState() == QPrinter::Aborted)
        return {
            Outcome::Failed,
            QStringLiteral("Nothing was printed on %1: the print job failed.").arg(printerName)};
    return {Outcome::Printed, {}};
}
