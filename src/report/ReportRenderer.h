#pragma once

#include "report/ReportDocument.h"

#include <QDate>
#include <QString>

#include <memory>

/// Fills in a report layout (an HTML file with Mustache tags) from the report data database and
/// lays it out as a ReportDocument. Every table of the database becomes part of the layout's
/// data: a one-record table as an object named after the table ({{snaptax.TAXINCOME}}), a row
/// table as a list ({{#Amort}}...{{/Amort}}); ReportFieldFormat gives each field's formatted
/// texts. Tags that name a table or field the database lacks stop the report with a message.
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
};
