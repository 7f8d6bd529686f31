#include "vehicle/ui/VehicleWindowFixture.h"

#include "controls/DateEntry.h"
#include "controls/NumericEntry.h"
#include "report/ReportPreviewWindow.h"
#include "report/ReportRenderer.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPdfDocument>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

VehicleWindowFixture::VehicleWindowFixture() : area(std::make_unique<QMdiArea>()) {
    state.paths.reportDatabase = folder.reportDatabase().toStdString();
    state.paths.settingsDatabase = folder.settingsDatabase().toStdString();
    area->resize(1400, 1000);
    area->show();
}

VehicleWindowFixture::~VehicleWindowFixture() {
    if (ReportPreviewWindow* preview = runner.lastPreviewWindow())
        preview->close();
    for (QMdiSubWindow* sub : area->subWindowList())
        delete sub;
}

void VehicleWindowFixture::show(QWidget* window) {
    QMdiSubWindow* sub = area->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->adjustSize();
    sub->show();
    area->setActiveSubWindow(sub);
    QApplication::setActiveWindow(area.get());
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(area.get());
}

bool VehicleWindowFixture::closeFrame(QWidget* window) {
    return window->parentWidget()->close();
}

NumericEntry* VehicleWindowFixture::number(QWidget* window, const QString& name) {
    auto* field = window->findChild<NumericEntry*>(name);
    EXPECT_NE(field, nullptr) << name.toStdString();
    return field;
}

DateEntry* VehicleWindowFixture::date(QWidget* window, const QString& name) {
    auto* field = window->findChild<DateEntry*>(name);
    EXPECT_NE(field, nullptr) << name.toStdString();
    return field;
}

QPushButton* VehicleWindowFixture::button(QWidget* window, const QString& name) {
    auto* b = window->findChild<QPushButton*>(name);
    EXPECT_NE(b, nullptr) << name.toStdString();
    return b;
}

void VehicleWindowFixture::type(QWidget* window, const QString& name, const QString& text) {
    auto* edit = window->findChild<QLineEdit*>(name);
    ASSERT_NE(edit, nullptr) << name.toStdString();
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void VehicleWindowFixture::click(QWidget* window, const QString& name) {
    QPushButton* b = button(window, name);
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
}

double VehicleWindowFixture::valueOf(QWidget* window, const QString& name) {
    NumericEntry* field = number(window, name);
    return field ? field->value() : -1;
}

std::vector<QVariantMap> VehicleWindowFixture::rowsOf(const QString& table) const {
    std::vector<QVariantMap> rows;
    const QString connection = QStringLiteral("vehicle-window-fixture");
    {
        auto db = QSqlDatabase::addDatabase("QSQLITE", connection);
        db.setDatabaseName(folder.reportDatabase());
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table)));
        while (query.next()) {
            QVariantMap row;
            const QSqlRecord fields = query.record();
            for (int i = 0; i < fields.count(); ++i)
                row.insert(fields.fieldName(i), query.value(i));
            rows.push_back(row);
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return rows;
}

QVariantMap VehicleWindowFixture::recordOf(const QString& table) const {
    const std::vector<QVariantMap> rows = rowsOf(table);
    return rows.empty() ? QVariantMap() : rows.front();
}

QString VehicleWindowFixture::renderedText(const QString& reportFile) {
    const QString pdf = folder.file(QStringLiteral("vehicle.pdf"));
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
