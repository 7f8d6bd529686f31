#include "report/ReportRenderer.h"

#include "report/ReportDataReader.h"
#include "report/ReportFieldFormat.h"
#include "report/ReportTagCheck.h"

#include <QFile>
#include <QFileInfo>

#include <kainjow/mustache.hpp>

namespace {

namespace mustache = kainjow::mustache;

mustache::object recordObject(const ReportTable& table, const QVariantList* values) {
    mustache::object record;
    for (qsizetype i = 0; i < table.schema.columns.size(); ++i) {
        const QVariant value = values && i < values->size() ? values->at(i) : QVariant();
        ReportFieldFormat::addField(record, table.schema.columns.at(i), value);
    }
    return record;
}

mustache::data contextOf(const QList<ReportTable>& tables) {
    mustache::object root;
    for (const ReportTable& table : tables) {
        const std::string name = table.schema.name.toStdString();
        if (table.isRowTable) {
            mustache::list rows;
            for (const QVariantList& values : table.records)
                rows.emplace_back(recordObject(table, &values));
            root[name] = mustache::data(rows);
        } else {
            root[name] = mustache::data(
                recordObject(table, table.records.isEmpty() ? nullptr : &table.records.first()));
        }
    }
    return mustache::data(root);
}

} // namespace

QString ReportRenderer::fillIn(const QString& reportFile, const QString& databasePath,
                               QString& error) {
    QFile file(reportFile);
    if (!QFileInfo(reportFile).isFile() || !file.open(QIODevice::ReadOnly)) {
        error =
            QStringLiteral("The report file %1 does not exist or cannot be read.").arg(reportFile);
        return {};
    }
    const std::string layout = file.readAll().toStdString();

    const std::optional<QList<ReportTable>> tables = ReportDataReader::read(databasePath, error);
    if (!tables)
        return {};
    error = ReportTagCheck::check(layout, *tables, reportFile, databasePath);
    if (!error.isEmpty())
        return {};

    mustache::mustache tmpl(layout);
    if (!tmpl.is_valid()) {
        error = QStringLiteral("The report file %1 is not a valid layout: %2")
                    .arg(reportFile, QString::fromStdString(tmpl.error_message()));
        return {};
    }
    const std::string html = tmpl.render(contextOf(*tables));
    if (!tmpl.is_valid()) {
        error = QStringLiteral("The report file %1 could not be filled in: %2")
                    .arg(reportFile, QString::fromStdString(tmpl.error_message()));
        return {};
    }
    return QString::fromStdString(html);
}

std::unique_ptr<ReportDocument> ReportRenderer::build(const QString& reportFile,
                                                      const QString& databasePath,
                                                      const QString& title, QString& error,
                                                      const QDate& printDate) {
    error.clear();
    const QString html = fillIn(reportFile, databasePath, error);
    if (!error.isEmpty())
        return nullptr;
    return std::make_unique<ReportDocument>(html, title, printDate);
}

QString ReportRenderer::renderPdf(const QString& reportFile, const QString& databasePath,
                                  const QString& pdfFile, const QString& title) {
    QString error;
    const std::unique_ptr<ReportDocument> document = build(reportFile, databasePath, title, error);
    if (!document)
        return error;
    return document->writePdf(pdfFile);
}
