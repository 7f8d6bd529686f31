#pragma once

#include "calcstate/CalculatorContext.h"
#include "calcstate/SharedCalcState.h"
#include "controls/MessageRecorder.h"
#include "report/ReportRunner.h"
#include "support/TestProgramFolder.h"

#include <QString>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

class DateEntry;
class NumericEntry;
class QMdiArea;
class QPushButton;

/// A fresh program folder, the run's shared state pointing into it, a report runner and a
/// message recorder; the vehicle windows open in an MDI area as the menu opens them, and are
/// worked the way a user works them: type into a field, press a key, click a button.
struct VehicleWindowFixture : ::testing::Test {
    VehicleWindowFixture();
    ~VehicleWindowFixture() override;

    TestProgramFolder folder;
    SharedCalcState state;
    MessageRecorder messages;
    ReportRunner runner{folder.path()};
    CalculatorContext context{state, runner, folder.path()};
    std::unique_ptr<QMdiArea> area;

    /// Creates the window in an MDI frame, shows it and makes it active.
    template <typename Window> Window* open() {
        auto* window = new Window(context);
        show(window);
        return window;
    }
    void show(QWidget* window);
    /// Closes the window's frame as its title-bar box does; true when it closed.
    static bool closeFrame(QWidget* window);

    static NumericEntry* number(QWidget* window, const QString& name);
    static DateEntry* date(QWidget* window, const QString& name);
    static QPushButton* button(QWidget* window, const QString& name);
    /// Gives the field the focus, selects its text and types over it.
    static void type(QWidget* window, const QString& name, const QString& text);
    static void click(QWidget* window, const QString& name);
    static double valueOf(QWidget* window, const QString& name);

    /// The first record of a table of the report database, field by field.
    QVariantMap recordOf(const QString& table) const;
    /// The rows of a table of the report database.
    std::vector<QVariantMap> rowsOf(const QString& table) const;
    /// Renders a report of the program folder to PDF and gives back the text of every page.
    QString renderedText(const QString& reportFile);
};
