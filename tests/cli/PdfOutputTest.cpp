// trelvan-calc --pdf: the print record goes into the report data database and the check's
// report is rendered to a PDF whose text holds the figures.
#include "cli/CliTestSupport.h"
#include "cli/PdfTestSupport.h"
#include "support/TestProgramFolder.h"

#include <QFile>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

using CliTestSupport::run;
using PdfTestSupport::fs;
using PdfTestSupport::pdfText;

TEST(CliPdf, TaxPrintsTheWorkedSum) {
    TestProgramFolder folder;
    const QString pdf = folder.file("out.pdf");
    const auto result =
        run({"tax", "--income", "500000", "--age", "40", "--pdf", pdf.toStdString()},
            fs(folder.path()));
    ASSERT_EQ(result.status, 0) << result.err;
    const QString text = pdfText(pdf);
    for (const char* expected : {"ZovorAzi", "Taxable Income", "500 000", "115 762", "4 068",
                                 "119 830", "16 425", "103 405", "24.0", "20.7", "Page 1 of 1"})
        EXPECT_TRUE(text.contains(expected)) << expected << " not in:\n" << text.toStdString();
}

TEST(CliPdf, ReportDatabaseCanBeNamed) {
    TestProgramFolder folder;
    const QString other = folder.file("Other.db");
    ASSERT_TRUE(QFile::copy(folder.reportDatabase(), other));
    const QString pdf = folder.file("out.pdf");
    const auto result = run({"tax", "--income", "226001", "--age", "75", "--pdf", pdf.toStdString(),
                             "--report-db", other.toStdString()},
                            fs(folder.path()));
    ASSERT_EQ(result.status, 0) << result.err;
    double written = 0;
    {
        auto db = QSqlDatabase::addDatabase("QSQLITE", "cli-pdf-check");
        db.setDatabaseName(other);
        ASSERT_TRUE(db.open());
        QSqlQuery query("SELECT TAXINCOME, REBATE FROM snaptax", db);
        ASSERT_TRUE(query.next());
        written = query.value(0).toDouble();
        EXPECT_EQ(query.value(1).toDouble(), 28422);
    }
    QSqlDatabase::removeDatabase("cli-pdf-check");
    EXPECT_EQ(written, 226001);
    EXPECT_TRUE(pdfText(pdf).contains("226 001"));
}

TEST(CliPdf, AnnualCheckPrintsInAfrikaans) {
    TestProgramFolder folder;
    const QString pdf = folder.file("jaar.pdf");
    const auto result =
        run({"paye", "--period", "annual", "--salary", "500000", "--age", "40", "--pdf",
             pdf.toStdString(), "--language", "af", "--name", "Thandi Mokoena"},
            fs(folder.path()));
    ASSERT_EQ(result.status, 0) << result.err;
    // Dense tables come back from the PDF text extraction in pieces: compare without blanks.
    QString text = pdfText(pdf);
    text.remove(QRegularExpression("\\s"));
    for (const char* expected :
         {"JaarlikseInkomste", "Mei", "Okt", "(B.&F.W.)", "Vir:ThandiMokoena", "103405.00"})
        EXPECT_TRUE(text.contains(expected)) << expected << " not in:\n" << text.toStdString();
}

TEST(CliPdf, MissingDatabaseOrReportSaysWhich) {
    TestProgramFolder folder(false);
    const QString pdf = folder.file("out.pdf");
    const auto noDatabase =
        run({"tax", "--income", "1000", "--pdf", pdf.toStdString()}, fs(folder.path()));
    EXPECT_EQ(noDatabase.status, 1);
    EXPECT_NE(noDatabase.err.find("Crysprin.db"), std::string::npos) << noDatabase.err;
    EXPECT_FALSE(QFile::exists(folder.reportDatabase())) << "no database is created";
    EXPECT_FALSE(QFile::exists(pdf));

    TestProgramFolder withDatabases;
    QFile::remove(withDatabases.file("snaptep.rpt"));
    const auto noReport =
        run({"tax", "--income", "1000", "--pdf", pdf.toStdString()}, fs(withDatabases.path()));
    EXPECT_EQ(noReport.status, 1);
    EXPECT_NE(noReport.err.find("snaptep.rpt"), std::string::npos) << noReport.err;
}

TEST(CliPdf, ReportDatabaseGoesOnlyWithPdf) {
    const auto result = run({"tax", "--income", "1000", "--report-db", "x.db"});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("--report-db goes with --pdf"), std::string::npos) << result.err;
}

// A run that fails at any of its outputs, or refuses its print, leaves every output as it was and
// writes nothing to the standard output: the targets are opened before anything is worked out,
// and no file is replaced until every one is written.
TEST(CliPdf, AFailedPrintLeavesEveryOutputAsItWasAndWritesNoResults) {
    TestProgramFolder folder;
    CliTestSupport::TempFolder scratch;
    const std::string csv = scratch.write("am.csv", "old\n").string();
    const std::string damaged = scratch.write("damaged.db", "not a database at all").string();
    const std::vector<std::string> amortise{
        "amortise", "--principal", "100000", "--period", "24", "--rate", "10", "--csv-out", csv};
    struct Case {
        std::vector<std::string> arguments;
        int status;
    };
    const auto with = [&amortise](std::vector<std::string> more) {
        std::vector<std::string> arguments = amortise;
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    };
    for (const Case& c :
         {Case{with({"--pdf", scratch.file("missing/x.pdf").string()}), 1},
          Case{with({"--pdf", "/dev/full"}), 1},
          Case{with({"--pdf", scratch.file("x.pdf").string(), "--report-db", damaged}), 1},
          Case{{"tax", "--income", "1000", "--pdf", scratch.file("x.pdf").string(), "--report-db",
                damaged},
               1},
          Case{{"package", "--direction", "forward", "--period", "monthly", "--pdf",
                scratch.file("x.pdf").string()},
               2}}) {
        const auto result = run(c.arguments, fs(folder.path()));
        EXPECT_EQ(result.status, c.status) << c.arguments.back() << ": " << result.err;
        EXPECT_TRUE(result.out.empty()) << c.arguments.back() << ": " << result.out.substr(0, 80);
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_EQ(CliTestSupport::readFile(csv), "old\n") << c.arguments.back();
        if (c.arguments.back() == "/dev/full") {
            EXPECT_NE(result.err.find("No space left on device"), std::string::npos) << result.err;
        }
        EXPECT_FALSE(std::filesystem::exists(scratch.file("x.pdf")));
    }

    const std::string pdf = scratch.file("loan.pdf").string();
    const auto done = run(with({"--pdf", pdf}), fs(folder.path()));
    ASSERT_EQ(done.status, 0) << done.err;
    EXPECT_NE(done.out.find("\"rows\""), std::string::npos) << done.out.substr(0, 200);
    EXPECT_EQ(CliTestSupport::readFile(csv).rfind("row,", 0), 0u);
    EXPECT_TRUE(pdfText(QString::fromStdString(pdf)).contains("Page 1"));
}

// The printouts that name a person without a choice of language: ZovorAzi and the company cars.
TEST(CliPdf, TaxAndCompanyCarPrintsNameTheirPerson) {
    TestProgramFolder folder;
    const QString taxPdf = folder.file("tax.pdf");
    const auto tax = run({"tax", "--income", "500000", "--age", "40", "--pdf", taxPdf.toStdString(),
                          "--name", "Thandi Mokoena"},
                         fs(folder.path()));
    ASSERT_EQ(tax.status, 0) << tax.err;
    EXPECT_TRUE(pdfText(taxPdf).contains("For: Thandi Mokoena")) << pdfText(taxPdf).toStdString();

    const QString cars = folder.file("cars.csv");
    QFile csv(cars);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("CCRegNumber,CCPrice\nCA 1,300000\n");
    csv.close();
    const QString carPdf = folder.file("cars.pdf");
    const auto car = run({"compcar", "--cars", cars.toStdString(), "--actual-3802", "0", "--pdf",
                          carPdf.toStdString(), "--name", "Thandi Mokoena"},
                         fs(folder.path()));
    ASSERT_EQ(car.status, 0) << car.err;
    EXPECT_TRUE(pdfText(carPdf).contains("For: Thandi Mokoena")) << pdfText(carPdf).toStdString();
}

/// A folder or a FIFO where a database is named: said to be one, before SQLite could wait on it.
struct NotADatabaseFile {
    const char* name;
    const char* option;
    bool fifo;
    int status;
    const char* said;
};

class CliDatabaseFileTest : public ::testing::TestWithParam<NotADatabaseFile> {};

TEST_P(CliDatabaseFileTest, IsSaidToBeWhatItIs) {
    TestProgramFolder folder;
    const NotADatabaseFile& c = GetParam();
    const std::string named = folder.file("named.db").toStdString();
    if (c.fifo)
        ASSERT_EQ(::mkfifo(named.c_str(), 0600), 0);
    else
        ASSERT_TRUE(std::filesystem::create_directory(named));
    const auto result = run({"paye", "--period", "monthly", "--salary", "30000", "--pdf",
                             folder.file("x.pdf").toStdString(), c.option, named},
                            fs(folder.path()));
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("does not exist"), std::string::npos) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

INSTANTIATE_TEST_SUITE_P(CliPdf, CliDatabaseFileTest,
                         ::testing::Values(NotADatabaseFile{"ReportDbFolder", "--report-db", false,
                                                            1, "is a folder, not a database file"},
                                           NotADatabaseFile{"ReportDbFifo", "--report-db", true, 1,
                                                            "is not a regular file"},
                                           NotADatabaseFile{"SettingsFolder", "--settings", false,
                                                            2,
                                                            "is a folder, not a settings database"},
                                           NotADatabaseFile{"SettingsFifo", "--settings", true, 2,
                                                            "is not a regular file"}),
                         [](const auto& info) { return std::string(info.param.name); });
