#include "report/ReportTestSupport.h"

#include <QFile>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace ReportTestSupport {

namespace {
const QString kFixtureConnection = QStringLiteral("report-test-fixture");
} // namespace

void execSql(const QString& path, const QStringList& statements) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kFixtureConnection);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        for (const QString& sql : statements) {
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(sql))
                << sql.toStdString() << ": " << query.lastError().text().toStdString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(kFixtureConnection);
}

QVariantList column(const QString& path, const QString& sql) {
    QVariantList values;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kFixtureConnection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
        while (query.next())
            values.append(query.value(0));
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(kFixtureConnection);
    return values;
}

QString pdfText(const QString& path) {
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None) {
        ADD_FAILURE() << "cannot read the PDF " << path.toStdString();
        return {};
    }
    QStringList pages;
    for (int page = 0; page < document.pageCount(); ++page)
        pages.append(document.getAllText(page).text());
    return pages.join(QChar('\f'));
}

QString squeezed(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

void writeFile(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

PrintRecord zovorAziRecord() {
    return {{"AGE", short(40)},       {"TAXINCOME", 226001.5}, {"TAXTOPAY", 40680.0},
            {"MARGRATE", 26.0},       {"PORTION", 0.39},       {"TOTTAX", 40680.39},
            {"REBATE", 16425.0},      {"TAXCOM4", 24255.39},   {"AVRATE", 18.0000796},
            {"AVRATEAFT", 10.732417}, {"TAXCOM4/2", 2021.2825}};
}

} // namespace ReportTestSupport
