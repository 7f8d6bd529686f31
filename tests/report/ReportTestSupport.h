#pragma once

#include "common/PrintRecord.h"

#include <QString>
#include <QStringList>
#include <QVariant>

/// Small helpers of the report tests: spoil or read a database copy, read a PDF's text back.
namespace ReportTestSupport {

/// Runs SQL statements on a database file (fails the test on an error).
void execSql(const QString& path, const QStringList& statements);

/// The first column of every row a query gives.
QVariantList column(const QString& path, const QString& sql);

/// The text of every page of a PDF file, pages separated by a form feed.
QString pdfText(const QString& path);

/// The text without any white space: the PDF reader splits a dense table's text at odd places.
QString squeezed(QString text);

/// Writes a text file (a report layout made for a test).
void writeFile(const QString& path, const QString& text);

/// A ZovorAzi print record: taxable income 226 001.50 at age 40.
PrintRecord zovorAziRecord();

} // namespace ReportTestSupport
