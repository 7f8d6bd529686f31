#pragma once

#include "common/PrintJob.h"
#include "report/ReportDocument.h"

#include <QDate>
#include <QString>

#include <memory>

/// Fills in a report layout (an HTML file with Mustache tags) from the report data database and
/// lays it out as a ReportDocument. The tables the layout's tags name (and no others) are read
/// into the layout's data: a one-record table as an object named after the table
/// ({{snaptax.TAXINCOME}}), a row table as a list ({{#Amort}}...{{/Amort}}); ReportFieldFormat
/// gives each field's formatted texts. Tags that name a table or field the database lacks stop the
/// report with a message.
///
/// Needs a QGuiApplication (fonts), no widgets: the command-line tool renders on the offscreen
/// platform.
class ReportRenderer {
public:
    /// The layout filled in, as HTML. Empty, with `error` set, when the report file, the
    /// database, a table or a field is missing; the message names it.
    static QString fillIn(const QString& reportFile, const QString& databasePath, QString& error);

    /// The laid-out report, or null with `error` set.
    static std::unique_ptr<ReportDocument> build(const QString& reportFile,
                                                 const QString& databasePath, const QString& title,
                                                 QString& error,
                                                 const QDate& printDate = QDate::currentDate());

    /// Builds the report and writes it as a PDF file. Empty when done, else the message.
    [[nodiscard]] static QString renderPdf(const QString& reportFile, const QString& databasePath,
                                           const QString& pdfFile, const QString& title);

    /// A calculator's print: writes the job's record and rows and lays out its report (from
    /// the program folder) from what it wrote, the write and the read in one transaction of the
    /// report data database, so two prints at once never mix. Null with `error` set, and
    /// nothing written, on any fault.
    static std::unique_ptr<ReportDocument>
    buildPrint(const PrintJob& job, const QString& programFolder, const QString& databasePath,
               QString& error, const QDate& printDate = QDate::currentDate());

    /// buildPrint, written as a PDF file (through a temporary and a rename). Empty when done.
    [[nodiscard]] static QString renderPrintPdf(const PrintJob& job, const QString& programFolder,
                                                const QString& databasePath,
                                                const QString& pdfFile);

    /// The report file of that name in the program folder ("snaptep.rpt"; a leading "\" or
    /// "/" as the calculators write it is dropped). Only the file name counts: a path cannot
    /// lead out of the program folder. Empty for an empty name.
    static QString reportPath(const QString& programFolder, const QString& fileName);

    /// The title a print's report carries: the job's, else the report file's base name.
    static QString titleOf(const PrintJob& job);
};
