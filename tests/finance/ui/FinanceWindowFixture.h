#pragma once

#include "controls/NumericEntry.h"
#include "report/PrintFrame.h"
#include "report/ReportPreviewWindow.h"
#include "support/ProgramFixture.h"

#include <QPushButton>
#include <QString>
#include <QTest>

#include <memory>

/// The program fixture without its main window, holding one financial calculator window
/// (`window`, in place of the main window) that opens afresh from the shared state, with
/// helpers that work it as a user does: type, click, print, read the PDF back.
template <typename Window> struct FinanceWindowFixture : ProgramFixture {
    FinanceWindowFixture() : ProgramFixture(MainWindow::None) {}

    std::unique_ptr<Window> window;

    void SetUp() override { open(); }

    /// Opens the window afresh from the shared state (closing the one open).
    void open() {
        window.reset();
        window = std::make_unique<Window>(context);
        window->show();
    }

    NumericEntry* field(const char* name) { return number(window.get(), name); }
    QPushButton* button(const char* name) { return ProgramFixture::button(window.get(), name); }
    void type(const char* name, const QString& text) {
        NumericEntry* f = field(name);
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, text);
    }
    void click(const char* name) { button(name)->click(); }
    PrintFrame* printFrame() { return window->template findChild<PrintFrame*>("Frame1"); }
    /// Presses "&View/Export report" on the print frame and exports the preview to a PDF;
    /// the PDF's text without blanks, empty when no preview opened.
    QString previewAndExport() {
        printFrame()->template findChild<QPushButton*>("cmdVR")->click();
        ReportPreviewWindow* preview = runner.lastPreviewWindow();
        if (!preview)
            return {};
        const QString pdf = folder.file("export.pdf");
        if (!preview->exportTo(pdf))
            return {};
        return pdfTextWithoutBlanks(pdf);
    }
};

/// How many pictures (charts) a PDF file holds.
int picturesIn(const QString& path);
