#pragma once

#include "calcstate/CalculatorContext.h"
#include "calcstate/SharedCalcState.h"
#include "controls/MessageRecorder.h"
#include "controls/NumericEntry.h"
#include "report/PrintFrame.h"
#include "report/ReportPreviewWindow.h"
#include "report/ReportRunner.h"
#include "support/TestProgramFolder.h"

#include <QPushButton>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

/// A financial calculator window in its own program folder, with a message recorder, a report
/// runner and helpers that work it as a user does: type, click, print, read the PDF back.
template <typename Window> struct FinanceWindowFixture : ::testing::Test {
    TestProgramFolder folder;
    SharedCalcState state;
    MessageRecorder messages;
    ReportRunner runner{folder.path()};
    CalculatorContext context{state, runner, folder.path()};
    std::unique_ptr<Window> window;

    void SetUp() override { open(); }
    void TearDown() override {
        if (runner.lastPreviewWindow())
            runner.lastPreviewWindow()->close();
    }

    /// Opens the window afresh from the shared state (closing the one open).
    void open() {
        state.paths.reportDatabase = folder.reportDatabase().toStdString();
        window.reset();
        window = std::make_unique<Window>(context);
        window->show();
    }

    NumericEntry* field(const char* name) {
        auto* f = window->template findChild<NumericEntry*>(name);
        EXPECT_NE(f, nullptr) << name;
        return f;
    }
    QPushButton* button(const char* name) {
        auto* b = window->template findChild<QPushButton*>(name);
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    void type(const char* name, const QString& text);
    void click(const char* name) { button(name)->click(); }
    PrintFrame* printFrame() { return window->template findChild<PrintFrame*>("Frame1"); }
    /// Presses "&View/Export report" on the print frame and exports the preview to a PDF;
    /// the PDF's text without blanks, empty when no preview opened.
    QString previewAndExport();
};

/// Text of a PDF file without blanks (dense tables come back in pieces).
QString pdfTextWithoutBlanks(const QString& path);
/// How many pictures (charts) a PDF file holds.
int picturesIn(const QString& path);

template <typename Window>
void FinanceWindowFixture<Window>::type(const char* name, const QString& text) {
    NumericEntry* f = field(name);
    f->setFocus();
    f->selectAll();
    QTest::keyClicks(f, text);
}

template <typename Window> QString FinanceWindowFixture<Window>::previewAndExport() {
    PrintFrame* frame = printFrame();
    frame->findChild<QPushButton*>("cmdVR")->click();
    ReportPreviewWindow* preview = runner.lastPreviewWindow();
    if (!preview)
        return {};
    const QString pdf = folder.file("export.pdf");
    if (!preview->exportTo(pdf))
        return {};
    return pdfTextWithoutBlanks(pdf);
}
