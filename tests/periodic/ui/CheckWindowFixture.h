#pragma once

#include "calcstate/CalculatorContext.h"
#include "calcstate/SharedCalcState.h"
#include "controls/MessageRecorder.h"
#include "controls/NumericEntry.h"
#include "report/ReportPreviewWindow.h"
#include "report/ReportRunner.h"
#include "support/TestProgramFolder.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <memory>

class DateEntry;

/// A fresh program folder, the run's shared state pointing into it, a report runner on it and
/// a message recorder, with helpers to work a period check window the way a user does: type
/// into a field, leave it, click a button.
struct CheckWindowFixture : ::testing::Test {
    explicit CheckWindowFixture(bool withDatabases = true);
    ~CheckWindowFixture() override;

    TestProgramFolder folder;
    SharedCalcState state;
    MessageRecorder messages;
    ReportRunner runner{folder.path()};
    CalculatorContext context{state, runner, folder.path()};

    /// Creates the window, shows it and makes it the active window, as the menu would.
    template <typename Window> std::unique_ptr<Window> open() {
        auto window = std::make_unique<Window>(context);
        show(window.get());
        return window;
    }
    static void show(QWidget* window);

    static NumericEntry* number(QWidget* window, const QString& name);
    static DateEntry* date(QWidget* window, const QString& name);
    static QPushButton* button(QWidget* window, const QString& name);

    /// Gives the field the focus, selects its text and types over it.
    static void type(QWidget* field, const QString& text);
    static void type(QWidget* window, const QString& name, const QString& text) {
        type(window->findChild<QWidget*>(name), text);
    }
    /// Types into a field and leaves it for the Calculate button, as Tab would.
    static void typeAndLeave(QWidget* window, const QString& name, const QString& text);
    static void click(QWidget* window, const QString& name);
    static double valueOf(QWidget* window, const QString& name) {
        return number(window, name)->value();
    }

    /// The one record of a table of a database, field by field.
    static QVariantMap recordOf(const QString& databasePath, const QString& table);
    /// Overwrites fields of the one Setup record.
    void storeSetting(const QString& field, double value);
    QVariantMap setupRecord() const { return recordOf(folder.settingsDatabase(), "Setup"); }

    /// Renders a report of the program folder against its report database to PDF and gives
    /// back the text of every page (the error message when rendering failed).
    QString renderedText(const QString& reportFile);

    /// Exports the report the last print left in its preview window to a PDF and gives back
    /// the text of every page (empty when there is no preview); `heading` receives the PDF's
    /// own title.
    QString previewText(QString* heading = nullptr);

    /// Closes a preview the last print left open.
    void closePreview();
};
