// The main window's report runner: titles, destinations, failures and the missing printer.
#include "report/ReportRunner.h"
#include "controls/MessageRecorder.h"
#include "report/ReportDocument.h"
#include "report/ReportPreviewWindow.h"
#include "report/ReportPrinter.h"
#include "report/ReportStore.h"
#include "report/ReportTestSupport.h"
#include "support/TestProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPrinter>
#include <gtest/gtest.h>

using namespace ReportTestSupport;

namespace {

// Runs reports through ReportRunner and checks where they end up: in a preview window, on a
// printer, or nowhere but in a message. SetUp stores one snaptax record and selects snaptep.rpt; a
// test then sets a title or destination and calls run, or hands a whole job to print. Previews
// stay open after the run, so they are counted among the application's top-level widgets and
// deleted in TearDown. Printing goes through a static factory, which tests replace to write a PDF
// or to have no printer at all, and which TearDown resets.
const QString kTitle =
    QStringLiteral("ZovorAzi - To export printout click on the suitcase button or goto Help");

class ReportRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(ReportStore(folder.reportDatabase()).writeRecord("snaptax", zovorAziRecord()),
                  QString());
        runner.setReportFile("\\snaptep.rpt");
    }
    void TearDown() override {
        ReportPrinter::setPrinterFactory({});
        // Guarded pointers, so that a preview destroyed along with another one turns null, and
        // deleting null does nothing.
        QList<QPointer<ReportPreviewWindow>> previews;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<ReportPreviewWindow*>(window))
                previews.append(preview);
        qDeleteAll(previews);
    }
    static int openPreviews() {
        int count = 0;
        // The comparison adds 1 for a preview and 0 for another widget. Hidden windows count too,
        // as topLevelWidgets lists them as well.
        for (QWidget* window : QApplication::topLevelWidgets())
            count += qobject_cast<ReportPreviewWindow*>(window) != nullptr;
        return count;
    }
    /// The next prints go to a PDF file instead of a printer.
    void printToPdf(const QString& file) {
        // The name is captured by value because the factory is called later, during a run, when
        // the caller's string may be gone.
        ReportPrinter::setPrinterFactory([file] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(file);
            return printer;
        });
    }

    TestProgramFolder folder;
    MessageRecorder messages;
    ReportRunner runner{folder.path()};
};

TEST_F(ReportRunnerTest, PreviewShowsAtOnceWithTheCalculatorsTitle) {
    runner.setWindowTitle(kTitle);
    runner.setDestination(PrintDestination::Preview);
    ASSERT_TRUE(runner.run());

    ReportPreviewWindow* preview = runner.lastPreviewWindow();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->windowTitle(), kTitle);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_FALSE(preview->isModal());
    EXPECT_TRUE(preview->isWindow());
    EXPECT_TRUE(preview->document().plainText().contains("226 002"));
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(ReportRunnerTest, ARunThatSetsNoTitleKeepsThePreviousTitle) {
    runner.setWindowTitle(kTitle);
    // The destination may also be given as a plain number: 0 is the preview, as the two windows
    // counted below show.
    runner.setDestination(short(0));
    ASSERT_TRUE(runner.run());
    runner.setReportFile("snaptep.rpt");
    ASSERT_TRUE(runner.run());
    ASSERT_NE(runner.lastPreviewWindow(), nullptr);
    EXPECT_EQ(runner.lastPreviewWindow()->windowTitle(), kTitle);
    // Each run opens a window of its own and leaves the earlier one open.
    EXPECT_EQ(openPreviews(), 2);
}

TEST_F(ReportRunnerTest, ADestinationOtherThanPreviewOrPrinterRunsNothing) {
    printToPdf(folder.file("printed.pdf"));
    // 256 is the telling case: cut down to one byte it would be 0 and open a preview. The refusal
    // is silent, and printing is directed to a file so that a run by mistake would leave a trace.
    for (short destination : {short(2), short(-1), short(256)}) {
        runner.setDestination(destination);
        EXPECT_FALSE(runner.run()) << destination;
    }
    EXPECT_EQ(openPreviews(), 0);
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_FALSE(QFile::exists(folder.file("printed.pdf")));
}

TEST_F(ReportRunnerTest, AnOpenPreviewKeepsTheFiguresItWasRunWith) {
    // No destination is set here: a new runner starts with the preview.
    ASSERT_TRUE(runner.run());
    // Kept apart because lastPreviewWindow moves on to the second window. As a QPointer it also
    // shows, below, that the second run did not destroy the first.
    QPointer<ReportPreviewWindow> first = runner.lastPreviewWindow();
    ASSERT_EQ(ReportStore(folder.reportDatabase()).writeRecord("snaptax", {{"TAXINCOME", 90000.0}}),
              QString());
    ASSERT_TRUE(runner.run());
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->document().plainText().contains("226 002"));
    EXPECT_TRUE(runner.lastPreviewWindow()->document().plainText().contains("90 000"));
}

TEST_F(ReportRunnerTest, TheReportFileStaysInTheProgramFolder) {
    // Only the last part of the path is kept, whether backslashes or slashes divide it, and it is
    // looked up in the program folder.
    runner.setReportFile("..\\..\\etc\\snaptep.rpt");
    EXPECT_EQ(runner.reportFile(), folder.file("snaptep.rpt"));
    runner.setReportFile("/tmp/elsewhere/snaptep.rpt");
    EXPECT_EQ(runner.reportFile(), folder.file("snaptep.rpt"));
}

// One way to make a run fail. spoil damages the folder or the runner after SetUp, and named gives
// the text the message must hold; it is a function because the paths differ with each test's
// folder.
struct Failure {
    const char* what;
    std::function<void(TestProgramFolder&, ReportRunner&)> spoil;
    std::function<QString(const TestProgramFolder&)> named;
};

// GoogleTest finds this by its name and argument type and prints the label for the parameter, in
// place of the raw bytes of the struct.
void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.what;
}

class ReportRunnerFailureTest : public ReportRunnerTest,
                                public ::testing::WithParamInterface<Failure> {};

TEST_P(ReportRunnerFailureTest, IsToldToTheUserAndRunsNothing) {
    messages.expectMessages();
    GetParam().spoil(folder, runner);
    for (PrintDestination destination : {PrintDestination::Preview, PrintDestination::Printer}) {
        runner.setDestination(destination);
        EXPECT_FALSE(runner.run());
    }
    // One message for each destination. The icon is checked on the preview's message and the name
    // on the printer's, which is the last.
    ASSERT_EQ(messages.messages.size(), 2);
    EXPECT_EQ(messages.messages.first().icon, MessageIcon::Error);
    const QString named = GetParam().named(folder);
    EXPECT_TRUE(messages.lastText().contains(named))
        << messages.lastText().toStdString() << " should name " << named.toStdString();
    EXPECT_EQ(openPreviews(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ReportRunnerFailureTest,
    ::testing::Values(
        Failure{"MissingReportFile",
                [](TestProgramFolder&, ReportRunner& r) { r.setReportFile("\\NoSuchReport.rpt"); },
                [](const TestProgramFolder& f) { return f.file("NoSuchReport.rpt"); }},
        Failure{"MissingDatabase",
                [](TestProgramFolder& f, ReportRunner&) { QFile::remove(f.reportDatabase()); },
                [](const TestProgramFolder& f) { return f.reportDatabase(); }},
        Failure{"MissingTable",
                [](TestProgramFolder& f, ReportRunner&) {
                    execSql(f.reportDatabase(), {"DROP TABLE snaptax"});
                },
                [](const TestProgramFolder&) { return QStringLiteral("\"snaptax\""); }},
        Failure{"MissingField",
                [](TestProgramFolder& f, ReportRunner&) {
                    // The field goes but its table stays, so the message has to name the field,
                    // with the suffix the layout uses.
                    execSql(f.reportDatabase(), {"ALTER TABLE snaptax DROP COLUMN \"TAXCOM4/2\""});
                },
                [](const TestProgramFolder&) { return QStringLiteral("\"TAXCOM4/2_g0\""); }},
        // A layout that cannot be one prints nothing: not a blank or a garbled page.
        Failure{"EmptyReportFile",
                [](TestProgramFolder& f, ReportRunner&) { writeFile(f.file("snaptep.rpt"), ""); },
                [](const TestProgramFolder& f) { return f.file("snaptep.rpt") + " is empty"; }},
        Failure{"BinaryReportFile",
                [](TestProgramFolder& f, ReportRunner&) {
                    QFile file(f.file("snaptep.rpt"));
                    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                    // The length is passed because the data holds zero bytes, at which a
                    // QByteArray made from the bare literal would end. The literal is split
                    // because the E would otherwise be read as another digit of the hexadecimal
                    // escape.
                    file.write(QByteArray("\x7f"
                                          "ELF\x02\x01\x01\0\0\0<html>",
                                          15));
                },
                [](const TestProgramFolder& f) {
                    return f.file("snaptep.rpt") + " is not a report layout";
                }},
        Failure{
            "HalfCutReportFile",
            [](TestProgramFolder& f, ReportRunner&) {
                QFile file(f.file("snaptep.rpt"));
                ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                // The cut falls just after the first closing row tag in the second half, 5 being
                // the length of that tag. What is left has no broken tag at its end, so only the
                // missing remainder gives the damage away.
                const QByteArray whole = file.readAll();
                // Cut between two tags, past the layout's first figures.
                const qsizetype cut = whole.indexOf("</tr>", whole.size() / 2) + 5;
                // Without a match indexOf gives -1 and the cut would be 4, so this stops the test
                // instead of leaving a stub of 4 bytes.
                ASSERT_GT(cut, 5);
                ASSERT_TRUE(file.resize(cut));
            },
            [](const TestProgramFolder& f) { return f.file("snaptep.rpt") + " is cut short"; }}),
    [](const auto& info) { return std::string(info.param.what); });

// The layout is sound and its table exists, so filling it in would work; the job is refused
// because the layout shows nothing of snaptax, the table the job brings.
TEST_F(ReportRunnerTest, APrintWhoseLayoutShowsNoneOfItsTableIsRefusedNamingTheLayout) {
    // A layout of another print: it names the table of the loans, not the ZovorAzi's.
    writeFile(folder.file("snaptep.rpt"), "<html><body>{{#Loans}}{{Num1}}{{/Loans}}</body></html>");
    PrintJob job;
    job.reportFile = "snaptep.rpt";
    job.table = "snaptax";
    job.record = zovorAziRecord();
    messages.expectMessages();
    EXPECT_FALSE(runner.print(job));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages.first().icon, MessageIcon::Error);
    EXPECT_TRUE(messages.lastText().contains(folder.file("snaptep.rpt")))
        << messages.lastText().toStdString();
    EXPECT_TRUE(messages.lastText().contains("snaptax")) << messages.lastText().toStdString();
    EXPECT_EQ(openPreviews(), 0);
}

TEST_F(ReportRunnerTest, WithoutAPrinterTheUserIsToldAndOfferedThePreview) {
    // An empty pointer from the factory stands for a machine with no printer.
    ReportPrinter::setPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    runner.setWindowTitle(kTitle);
    runner.setDestination(PrintDestination::Printer);

    messages.queueReply(MessageReply::No);
    EXPECT_FALSE(runner.run()) << "nothing was printed, so the run did not succeed";
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages.first().buttons, MessageButtons::YesNo);
    EXPECT_TRUE(messages.lastText().contains("No printer")) << messages.lastText().toStdString();
    EXPECT_EQ(openPreviews(), 0);

    // The destination is still the printer. Accepting the offer opens the preview under the title
    // set before, and the run then counts as a success.
    messages.queueReply(MessageReply::Yes);
    EXPECT_TRUE(runner.run());
    ASSERT_NE(runner.lastPreviewWindow(), nullptr);
    EXPECT_EQ(runner.lastPreviewWindow()->windowTitle(), kTitle);
}

TEST_F(ReportRunnerTest, APrinterThatWillNotStartIsNotReportedAsPrinted) {
    // The folder for the PDF does not exist, so there is a printer but it cannot start. That must
    // lead to a message and a failed run, as having no printer does.
    printToPdf(folder.file("no/such/folder/printed.pdf"));
    runner.setDestination(PrintDestination::Printer);
    messages.queueReply(MessageReply::No);
    EXPECT_FALSE(runner.run());
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.lastText().contains("Nothing was printed"))
        << messages.lastText().toStdString();
}

TEST_F(ReportRunnerTest, PrintingSendsEveryPageToThePrinter) {
    const QString printed = folder.file("printed.pdf");
    printToPdf(printed);
    runner.setDestination(PrintDestination::Printer);
    EXPECT_TRUE(runner.run());
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_EQ(openPreviews(), 0);
    // Reading the file back shows that the page with its figures and footer was really drawn, not
    // just that run returned true.
    const QString text = pdfText(printed);
    EXPECT_TRUE(text.contains("Tax commitment")) << text.toStdString();
    EXPECT_TRUE(text.contains("24 255"));
    EXPECT_TRUE(text.contains("Page 1 of 1"));
}

} // namespace
