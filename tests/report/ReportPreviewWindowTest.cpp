// The preview window: page navigation, keys, zoom, export through the briefcase, print.
#include "report/ReportPreviewWindow.h"
#include "controls/MessageRecorder.h"
#include "report/ReportDocument.h"
#include "report/ReportPrinter.h"
#include "report/ReportRenderer.h"
#include "report/ReportStore.h"
#include "report/ReportTestSupport.h"
#include "support/TestProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace ReportTestSupport;

namespace {

// Drives a preview window over a report of several pages and reads the outcome from the window,
// its page label, the exported files and the recorded messages. SetUp fills the table Amort,
// writes a layout over it, builds the document and hands it to the window; the tests then act
// through buttons, keys or exportTo. The file chooser, the printer factory and the last export
// folder are static and outlast a test: TearDown resets the first two, while the folder may still
// hold an earlier test's value.
class ReportPreviewWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<PrintRecord> rows;
        // Two hundred rows take the report past two pages, which the paging test needs to step
        // from page 1 to 3. The assertion on pages below stops a shorter report here.
        for (short month = 1; month <= 200; ++month)
            rows.push_back({{"Year", month}, {"Capital", 100.0 * month}});
        ASSERT_EQ(ReportStore(folder.reportDatabase()).replaceRows("Amort", rows), QString());
        writeFile(folder.file("rows.rpt"),
                  "<table>{{#Amort}}<tr><td>Month {{Year}}</td><td>{{Capital}}</td></tr>"
                  "{{/Amort}}</table>");
        QString error;
        auto document =
            ReportRenderer::build(folder.file("rows.rpt"), folder.reportDatabase(), "T", error);
        ASSERT_TRUE(document) << error.toStdString();
        // The count is taken while the document is still here, since the window takes it over
        // below.
        pages = document->pageCount();
        ASSERT_GT(pages, 2);
        window = new ReportPreviewWindow(std::move(document), "Loan - To export printout");
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
    }
    void TearDown() override {
        ReportPreviewWindow::setSaveFileChooser({});
        ReportPrinter::setPrinterFactory({});
        // Once the window has deleted itself, as after Escape, the QPointer is null and this
        // delete does nothing.
        delete window.data();
    }
    QString label() const { return window->findChild<QLabel*>("lblPage")->text(); }
    void click(const char* button) {
        QToolButton* b = window->findChild<QToolButton*>(button);
        // A failed assertion returns from this helper only: the calling test goes on, with the
        // failure recorded.
        ASSERT_NE(b, nullptr) << button;
        b->click();
    }

    TestProgramFolder folder;
    MessageRecorder messages;
    QPointer<ReportPreviewWindow> window;
    int pages = 0;
};

TEST_F(ReportPreviewWindowTest, ButtonsAndKeysTurnThePages) {
    EXPECT_EQ(window->pageCount(), pages);
    EXPECT_EQ(label(), QStringLiteral("Page 1 of %1").arg(pages));
    click("cmdNextPage");
    EXPECT_EQ(label(), QStringLiteral("Page 2 of %1").arg(pages));
    QTest::keyClick(window, Qt::Key_PageDown);
    EXPECT_EQ(window->currentPage(), 3);
    QTest::keyClick(window, Qt::Key_PageUp);
    EXPECT_EQ(window->currentPage(), 2);
    click("cmdLastPage");
    // One arg fills both %1 places, so 5 pages give "Page 5 of 5".
    EXPECT_EQ(label(), QStringLiteral("Page %1 of %1").arg(pages));
    click("cmdNextPage");
    EXPECT_EQ(window->currentPage(), pages);
    click("cmdFirstPage");
    click("cmdPreviousPage");
    EXPECT_EQ(label(), QStringLiteral("Page 1 of %1").arg(pages));
}

TEST_F(ReportPreviewWindowTest, ZoomInAndOut) {
    const double start = window->zoomFactor();
    click("cmdZoomIn");
    EXPECT_GT(window->zoomFactor(), start);
    // Two steps out against one step in, since a single one may only lead back to the start.
    click("cmdZoomOut");
    click("cmdZoomOut");
    EXPECT_LT(window->zoomFactor(), start);
}

TEST_F(ReportPreviewWindowTest, TheBriefcaseExportsAPdfAndRemembersTheFolder) {
    QString suggested;
    // The answer has no suffix, yet the file is expected as exported.pdf, so the window has to add
    // it. The lambda refers to locals of this test and must not be called after it ends.
    ReportPreviewWindow::setSaveFileChooser([&](QWidget*, const QString&, const QString& proposal) {
        suggested = proposal;
        return folder.file("exported");
    });
    click("cmdExport");
    EXPECT_TRUE(suggested.endsWith("Loan.pdf")) << suggested.toStdString();
    const QString exported = folder.file("exported.pdf");
    ASSERT_TRUE(QFile::exists(exported));
    EXPECT_TRUE(squeezed(pdfText(exported)).contains(QStringLiteral("of%1").arg(pages)));
    EXPECT_EQ(ReportPreviewWindow::lastExportFolder(), QFileInfo(exported).absolutePath());

    click("cmdExport");
    EXPECT_EQ(QFileInfo(suggested).absolutePath(), QFileInfo(exported).absolutePath());
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(ReportPreviewWindowTest, AFailedExportIsToldAndForgetsNoFolder) {
    messages.expectMessages();
    const QString before = ReportPreviewWindow::lastExportFolder();
    EXPECT_FALSE(window->exportTo(folder.file("missing/folder/out.pdf")));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages.first().icon, MessageIcon::Error);
    EXPECT_TRUE(messages.lastText().contains(folder.file("missing/folder/out.pdf")));
    EXPECT_EQ(ReportPreviewWindow::lastExportFolder(), before);
}

TEST_F(ReportPreviewWindowTest, ExportFollowsTheProgramsOutputRule) {
    messages.expectMessages();
    // A hard link to the running program is one of its own files: refused.
    const QString program = folder.file("program-link");
    // The link has a path of its own but shares the program's content, so comparing paths would
    // not find it out. Hard links cannot cross file systems, so the test folder has to be on the
    // program's.
    ASSERT_EQ(::link(QFile::encodeName(QCoreApplication::applicationFilePath()).constData(),
                     QFile::encodeName(program).constData()),
              0);
    const qint64 size = QFileInfo(program).size();
    EXPECT_FALSE(window->exportTo(program));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.lastText().contains("a file the program reads"));
    EXPECT_EQ(QFileInfo(program).size(), size);

    // A kept file keeps its permissions; a link to a file is refused, never followed.
    const QString kept = folder.file("kept.pdf");
    writeFile(kept, "old");
    QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(window->exportTo(kept));
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    // Only the group and other bits are compared: the export may not add one of them.
    EXPECT_EQ(QFile::permissions(kept) & others, QFile::Permissions());
    const QString victim = folder.file("victim.txt");
    writeFile(victim, "keep me");
    ASSERT_TRUE(QFile::link(victim, folder.file("linked.pdf")));
    EXPECT_FALSE(window->exportTo(folder.file("linked.pdf")));
    EXPECT_TRUE(QFileInfo(folder.file("linked.pdf")).isSymLink());
    QFile victimFile(victim);
    ASSERT_TRUE(victimFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(victimFile.readAll(), "keep me");
    // One message for the program link and one for the symbolic link; the successful export
    // between them added none.
    ASSERT_EQ(messages.messages.size(), 2);
    EXPECT_TRUE(messages.lastText().contains("symbolic link")) << messages.lastText().toStdString();
}

TEST_F(ReportPreviewWindowTest, PrintWithoutAPrinterSaysSo) {
    messages.expectMessages();
    ReportPrinter::setPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.lastText().contains("No printer")) << messages.lastText().toStdString();
}

TEST_F(ReportPreviewWindowTest, EscapeClosesTheWindow) {
    QTest::keyClick(window, Qt::Key_Escape);
    // A deferred delete waits for the event loop, which does not run here, so it is delivered by
    // hand before the pointer is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

} // namespace
