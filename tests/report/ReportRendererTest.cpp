// Filling in report layouts from the report data database and laying them out as PDF.
#include "report/ReportRenderer.h"
#include "report/ReportStore.h"
#include "report/ReportTestSupport.h"
#include "support/TestProgramFolder.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ReportTestSupport;

namespace {

// Checks how layout tags are replaced by values from the report database and how the result is
// laid out on pages. A test puts records or rows in through store, then has ReportRenderer work on
// a layout, either a short one written as test.rpt or the snaptep.rpt of the program folder. fill
// expects success and returns the HTML, while errorOf returns the message for a layout meant to
// fail; two parameterised suites run tables of tags and of faults through them. The PDF tests read
// the text back from the written file, and the path test at the end needs no database.
class ReportRendererTest : public ::testing::Test {
protected:
    /// Fills in a layout written for the test; fails the test on an error.
    QString fill(const QString& layout) {
        const QString file = folder.file("test.rpt");
        writeFile(file, layout);
        QString error;
        const QString html = ReportRenderer::fillIn(file, folder.reportDatabase(), error);
        EXPECT_EQ(error, QString());
        return html;
    }
    // Returns the message alone and drops the HTML; an empty result means that the layout was
    // accepted.
    QString errorOf(const QString& layout) {
        const QString file = folder.file("test.rpt");
        writeFile(file, layout);
        QString error;
        ReportRenderer::fillIn(file, folder.reportDatabase(), error);
        return error;
    }

    TestProgramFolder folder;
    // Built from the folder's database path, so it must stay declared after folder: members are
    // constructed in the order of their declaration.
    ReportStore store{folder.reportDatabase()};
};

TEST_F(ReportRendererTest, ZovorAziPdfHoldsTheWorkedSum) {
    ASSERT_EQ(store.writeRecord("snaptax", zovorAziRecord()), QString());
    const QString pdf = folder.file("zovorazi.pdf");
    ASSERT_EQ(ReportRenderer::renderPdf(folder.file("snaptep.rpt"), folder.reportDatabase(), pdf,
                                        "ZovorAzi"),
              QString());

    // The figures hang together: 40 680 less the rebates of 16 425 leaves 24 255, and these two
    // over the income of 226 001.50 give the average rates of 18.0 % and 10.7 %. The income itself
    // is shown rounded, as 226 002.
    const QString text = pdfText(pdf);
    for (const char* expected : {"Trelvan 2023",
                                 "ZovorAzi",
                                 "Taxable Income",
                                 "226 002",
                                 "Age",
                                 "40",
                                 "Tax on taxable income",
                                 "40 680",
                                 "+ Portion @ M/Rate ( 26.0%) R",
                                 "Total tax",
                                 "Less rebates",
                                 "16 425",
                                 "Tax commitment",
                                 "24 255",
                                 "Average rate before rebates",
                                 "18.0 %",
                                 "Average rate after rebates",
                                 "10.7 %",
                                 "2 021",
                                 "Page 1 of 1"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n"
                                                            << text.toStdString();
    // No date was passed to renderPdf, so the page carries today's.
    EXPECT_TRUE(text.contains(QDate::currentDate().toString("dd/MM/yyyy")));
}

// A tag as it stands between the double braces, and the exact text it must turn into, blanks
// included.
struct FieldCase {
    const char* tag;
    const char* shows;
};

class ReportFieldConventionTest : public ReportRendererTest,
                                  public ::testing::WithParamInterface<FieldCase> {};

TEST_P(ReportFieldConventionTest, EachTagShowsItsFormat) {
    ASSERT_EQ(store.writeRecord("snaptax", zovorAziRecord()), QString());
    // StartDate is a count of days: 44621 days after 30 December 1899 is 1 March 2022, which the
    // _date suffix shows as 01/03/2022.
    ASSERT_EQ(store.writeRecord("DailyBal", {{"StartDate", 44621}, {"CapAmount", 0.5}}), QString());
    ASSERT_EQ(store.writeRecord("Loans", {{"Heading", std::string("Monthly repayment")}}),
              QString());
    // The square brackets make blanks at either end part of the comparison: TAXINCOME_0 must give
    // "[ 226002]", with its leading blank.
    EXPECT_EQ(fill(QStringLiteral("[{{%1}}]").arg(GetParam().tag)),
              QStringLiteral("[%1]").arg(QString::fromUtf8(GetParam().shows)));
}

// One stored income, 226001.5, shows the effect of the suffixes: none groups the thousands and
// ends in a blank, _0 rounds to a whole number after a leading blank, _g0 rounds and groups, and
// _raw leaves the value as it is. The slash in TAXCOM4/2 belongs to the field name. The last two
// entries close the braces and open them again, so the test's own pair completes a whole section;
// FinText1 was not written, so its inverted section shows.
INSTANTIATE_TEST_SUITE_P(
    Tags, ReportFieldConventionTest,
    ::testing::Values(
        FieldCase{"snaptax.TAXINCOME", "226 001.50 "}, FieldCase{"snaptax.TAXINCOME_0", " 226002"},
        FieldCase{"snaptax.TAXINCOME_2", " 226001.50"},
        FieldCase{"snaptax.TAXINCOME_raw", "226001.5"}, FieldCase{"snaptax.MARGRATE_1", " 26.0"},
        FieldCase{"snaptax.AVRATEAFT_3", " 10.732"}, FieldCase{"snaptax.TAXCOM4/2_0", " 2021"},
        FieldCase{"snaptax.AGE", "40"}, FieldCase{"DailyBal.CapAmount_grid", "0.50"},
        FieldCase{"snaptax.TAXINCOME_g0", "226 002"},
        FieldCase{"DailyBal.StartDate_date", "01/03/2022"},
        FieldCase{"Loans.Heading", "Monthly repayment"},
        FieldCase{"#snaptax.REBATE_has}}yes{{/snaptax.REBATE_has", "yes"},
        FieldCase{"^Loans.FinText1_has}}no total{{/Loans.FinText1_has", "no total"}));

TEST_F(ReportRendererTest, RowTablesRepeatOncePerRow) {
    // The table starts empty, so the plain section gives nothing and the inverted one gives its
    // text.
    EXPECT_EQ(fill("{{#Amort}}x{{/Amort}}{{^Amort}}no rows{{/Amort}}"), "no rows");
    ASSERT_EQ(store.replaceRows("Amort", {{{"Year", short(1)}, {"Capital", 1000.0}},
                                          {{"Year", short(2)}, {"Capital", 2500.5}}}),
              QString());
    EXPECT_EQ(fill("{{#Amort}}{{Year}}:{{Capital_2}};{{/Amort}}"), "1: 1000.00;2: 2500.50;");
}

TEST_F(ReportRendererTest, TextTypedByTheUserIsEscaped) {
    ASSERT_EQ(
        store.writeRecord("traveldeduction", {{"TPName", std::string("<b>Smith & Sons</b>")}}),
        QString());
    // Stored text goes in as text, not as markup: without the escaping, the name would turn bold
    // in the report.
    EXPECT_EQ(fill("{{traveldeduction.TPName}}"), "&lt;b&gt;Smith &amp; Sons&lt;/b&gt;");
}

// A faulty layout, the name its message must hold, and a label that becomes part of the test's
// name.
struct Missing {
    const char* what;
    const char* layout;
    const char* named;
};

class ReportMissingNameTest : public ReportRendererTest,
                              public ::testing::WithParamInterface<Missing> {};

TEST_P(ReportMissingNameTest, StopsWithAMessageNamingIt) {
    const QString error = errorOf(QString::fromUtf8(GetParam().layout));
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().named))) << error.toStdString();
    EXPECT_TRUE(error.contains(folder.file("test.rpt"))) << error.toStdString();
}

// Names are checked even where no row would show them: Amort is empty in these tests, yet Capitol
// inside its section is reported. Year is a field of Amort, but in the inverted section there is
// no row to take it from. An unknown suffix is reported with the whole name, as AGE_9. The labels
// must be unique and hold only letters, digits or underscores, as GoogleTest requires of test
// names.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ReportMissingNameTest,
    ::testing::Values(
        Missing{"Table", "{{snaptaks.AGE}}", "\"snaptaks\""},
        Missing{"Field", "<p>{{snaptax.AGES}}</p>", "\"AGES\" of the table snaptax"},
        Missing{"Suffix", "{{snaptax.AGE_9}}", "\"AGE_9\""},
        Missing{"FieldInRows", "{{#Amort}}{{Capitol}}{{/Amort}}", "\"Capitol\" of the table Amort"},
        Missing{"FieldOfNoRows", "{{^Amort}}{{Year}}{{/Amort}}", "\"Year\""},
        Missing{"TableSection", "{{#Amortisation}}{{/Amortisation}}", "\"Amortisation\""},
        Missing{"OpenSection", "{{#Amort}}{{Year}}", "Amort"},
        Missing{"Partial", "{{> header}}", "header"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ReportRendererTest, AMissingReportFileOrDatabaseIsNamed) {
    QString error;
    ReportRenderer::fillIn(folder.file("nothere.rpt"), folder.reportDatabase(), error);
    EXPECT_TRUE(error.contains(folder.file("nothere.rpt"))) << error.toStdString();

    const QString database = folder.file("nothere.db");
    ReportRenderer::fillIn(folder.file("snaptep.rpt"), database, error);
    EXPECT_TRUE(error.contains(database)) << error.toStdString();
    // Opening a missing database must not leave a new, empty one behind.
    EXPECT_FALSE(QFile::exists(database));
}

TEST_F(ReportRendererTest, AMissingTableInTheDatabaseIsNamed) {
    execSql(folder.reportDatabase(), {"DROP TABLE snaptax"});
    QString error;
    ReportRenderer::fillIn(folder.file("snaptep.rpt"), folder.reportDatabase(), error);
    EXPECT_TRUE(error.contains("\"snaptax\"")) << error.toStdString();
    EXPECT_TRUE(error.contains(folder.reportDatabase())) << error.toStdString();
}

TEST_F(ReportRendererTest, LongReportsRunOverPagesWithAFooterOnEach) {
    std::vector<PrintRecord> rows;
    for (short month = 1; month <= 240; ++month)
        rows.push_back({{"Year", month}, {"Capital", 1000.0 + month}});
    ASSERT_EQ(store.replaceRows("Amort", rows), QString());
    const QString file = folder.file("schedule.rpt");
    writeFile(file, "<table>{{#Amort}}<tr><td>Month {{Year}}</td><td>{{Capital}}</td></tr>"
                    "{{/Amort}}</table>");

    QString error;
    // A fixed date makes the footer predictable: 01/03/2022 on each page.
    const auto document =
        ReportRenderer::build(file, folder.reportDatabase(), "Schedule", error, QDate(2022, 3, 1));
    ASSERT_TRUE(document) << error.toStdString();
    const int pages = document->pageCount();
    ASSERT_GT(pages, 2);

    const QString pdf = folder.file("schedule.pdf");
    ASSERT_EQ(document->writePdf(pdf), QString());
    // Page breaks arrive as form feeds, which are white space themselves, so they become bars
    // before the text is squeezed. The parts between the bars are then the pages, and their number
    // must match pageCount.
    const QStringList pageTexts =
        squeezed(pdfText(pdf).replace(QChar('\f'), QChar('|'))).split('|');
    ASSERT_EQ(pageTexts.size(), pages);
    for (int page = 0; page < pages; ++page) {
        EXPECT_TRUE(
            pageTexts[page].contains(QStringLiteral("Page%1of%2").arg(page + 1).arg(pages)));
        EXPECT_TRUE(pageTexts[page].contains("01/03/2022"));
    }
    // Squeezing joins the cells of a row: "Month 1" and 1 001.00 become Month11001.00, and the
    // last row, 240 with 1 240.00, becomes Month2401240.00.
    EXPECT_TRUE(pageTexts.first().contains("Month11001.00"));
    EXPECT_FALSE(pageTexts.first().contains("Month240"));
    EXPECT_TRUE(pageTexts.last().contains("Month2401240.00"));
}

TEST_F(ReportRendererTest, APdfThatCannotBeWrittenIsNamedAndLeavesNoFile) {
    const QString pdf = folder.file("no/such/folder/out.pdf");
    const QString error =
        ReportRenderer::renderPdf(folder.file("snaptep.rpt"), folder.reportDatabase(), pdf, "X");
    EXPECT_TRUE(error.contains(pdf)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace

namespace {

// The annual and monthly forward packages ask for the one layout by names that differ in case;
// a folder on a case-sensitive disk holds it once.
TEST(ReportPath, FindsALayoutByItsNameInAnyCase) {
    QTemporaryDir folder;
    const QString layout = folder.filePath("FrwrdTax.rpt");
    writeFile(layout, "<p>{{NAME}}</p>");
    // The result carries the spelling found on the disk, not the one asked for, and the leading
    // backslash is dropped.
    EXPECT_EQ(ReportRenderer::reportPath(folder.path(), "\\Frwrdtax.rpt"), layout);
    EXPECT_EQ(ReportRenderer::reportPath(folder.path(), "FrwrdTax.rpt"), layout);
    EXPECT_EQ(ReportRenderer::reportPath(folder.path(), "frwrdtax.RPT"), layout);
    // A layout that is not there keeps its name, so that the message names what was asked for.
    EXPECT_EQ(ReportRenderer::reportPath(folder.path(), "Nothere.rpt"),
              folder.filePath("Nothere.rpt"));
}

} // namespace
