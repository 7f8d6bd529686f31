#include "periodic/ui/CheckWindowFixture.h"

#include "controls/DateEntry.h"
#include "report/ReportPreviewWindow.h"
#include "report/ReportRenderer.h"

#include <QPdfDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

CheckWindowFixture::CheckWindowFixture(bool withDatabases) : folder(withDatabases) {
    state.paths.reportDatabase = folder.reportDatabase().toStdString();
    state.paths.settingsDatabase = folder.settingsDatabase().toStdString();
}

CheckWindowFixture::~CheckWindowFixture() {
    closePreview();
}

void CheckWindowFixture::show(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window);
}

NumericEntry* CheckWindowFixture::number(QWidget* window, const QString& name) {
    auto* field = window->findChild<NumericEntry*>(name);
    EXPECT_NE(field, nullptr) << name.toStdString();
    return field;
}

DateEntry* CheckWindowFixture::date(QWidget* window, const QString& name) {
    auto* field = window->findChild<DateEntry*>(name);
    EXPECT_NE(field, nullptr) << name.toStdString();
    return field;
}

QPushButton* CheckWindowFixture::button(QWidget* window, const QString& name) {
    auto* b = window->findChild<QPushButton*>(name);
    EXPECT_NE(b, nullptr) << name.toStdString();
    return b;
}

void CheckWindowFixture::type(QWidget* field, const QString& text) {
    ASSERT_NE(field, nullptr);
    field->setFocus(Qt::TabFocusReason);
    auto* edit = qobject_cast<QLineEdit*>(field);
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(field, text);
}

void CheckWindowFixture::typeAndLeave(QWidget* window, const QString& name, const QString& text) {
    type(window, name, text);
    button(window, "cmdCalculate")->setFocus(Qt::TabFocusReason);
}

void CheckWindowFixture::click(QWidget* window, const QString& name) {
    QPushButton* b = button(window, name);
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
}

QVariantMap CheckWindowFixture::recordOf(const QString& databasePath, const QString& table) {
    QVariantMap record;
    const QString connection = QStringLiteral("check-window-fixture");
    {
        auto db = QSqlDatabase::addDatabase("QSQLITE", connection);
        db.setDatabaseName(databasePath);
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table)));
        if (query.next()) {
            const QSqlRecord fields = query.record();
            for (int i = 0; i < fields.count(); ++i)
                record.insert(fields.fieldName(i), query.value(i));
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return record;
}

void CheckWindowFixture::storeSetting(const QString& field, double value) {
    const QString connection = QStringLiteral("check-window-settings");
    {
        auto db = QSqlDatabase::addDatabase("QSQLITE", connection);
        db.setDatabaseName(folder.settingsDatabase());
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        query.prepare(QStringLiteral("UPDATE Setup SET \"%1\" = ?").arg(field));
        query.addBindValue(value);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(connection);
}

QString CheckWindowFixture::renderedText(const QString& reportFile) {
    const QString pdf = folder.file(QStringLiteral("check.pdf"));
    const QString error = ReportRenderer::renderPdf(folder.file(reportFile),
                                                    folder.reportDatabase(), pdf, reportFile);
    if (!error.isEmpty())
        return error;
    QPdfDocument document;
    if (document.load(pdf) != QPdfDocument::Error::None)
        return QStringLiteral("the PDF cannot be read");
    QString text;
    for (int page = 0; page < document.pageCount(); ++page)
        text += document.getAllText(page).text() + QLatin1Char('\n');
    return text;
}

QString CheckWindowFixture::previewText(QString* heading) {
    ReportPreviewWindow* preview = runner.lastPreviewWindow();
    if (!preview)
        return {};
    const QString pdf = folder.file(QStringLiteral("preview.pdf"));
    if (!preview->exportTo(pdf))
        return QStringLiteral("the preview could not be exported");
    QPdfDocument document;
    if (document.load(pdf) != QPdfDocument::Error::None)
        return QStringLiteral("the PDF cannot be read");
    if (heading)
        *heading = document.metaData(QPdfDocument::MetaDataField::Title).toString();
    QString text;
    for (int page = 0; page < document.pageCount(); ++page)
        text += document.getAllText(page).text() + QLatin1Char('\n');
    return text;
}

void CheckWindowFixture::closePreview() {
    if (ReportPreviewWindow* preview = runner.lastPreviewWindow())
        preview->close();
}
