// How a long report falls on its pages: a table's headings on every page it runs over, and no
// table starting at a page's foot. Read back from the PDF, page by page.
#include "common/PrintJob.h"
#include "report/ReportRenderer.h"
#include "report/ReportTestSupport.h"
#include "support/TestProgramFolder.h"

#include <QDate>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace ReportTestSupport;

namespace {

/// The pages of a PDF, each without blanks.
QStringList pagesOf(const QString& pdf) {
    return squeezed(pdfText(pdf).replace(QChar('\f'), QChar('|'))).split('|');
}

/// A 600-month loan of R 1 500 000 at 11.75 %: its record and monthly schedule, as the loan
/// window prints them (the balance of the last month is a rounding away from nothing).
PrintJob longLoan() {
    PrintJob job;
    job.reportFile = "LonrepaA.rpt";
    job.title = "Loan";
    job.table = "Loans";
    job.record = {{"Heading", std::string("Monthly repayment")},
                  {"Num1", 1500000.0},
                  {"Num2", 600.0},
                  {"Num3", 11.75},
                  {"Num4", 14781.38},
                  {"YearMon", std::string("Month")}};
    job.rowTable = "Amort";
    double balance = 1500000.0;
    for (short month = 1; month <= 600; ++month) {
        const double capital = month == 600 ? balance : 14781.38 - balance * 11.75 / 1200;
        balance = month == 600 ? 1e-9 : balance - capital;
        job.rows.push_back({{"Year", month},
                            {"Capital", capital},
                            {"Interest", 14781.38 - capital},
                            {"Required", balance}});
    }
    return job;
}

} // namespace

TEST(ReportPages, TheLoanScheduleRepeatsItsHeadingsOnEveryPageItRunsOver) {
    TestProgramFolder folder;
    const QString pdf = folder.file("loan.pdf");
    ASSERT_EQ(
        ReportRenderer::renderPrintPdf(longLoan(), folder.path(), folder.reportDatabase(), pdf),
        QString());
    const QStringList pages = pagesOf(pdf);
    ASSERT_GT(pages.size(), 3);
    // The loan and its charts fill page 1; the schedule starts on page 2 with its heading,
    // never as the last lines of a page.
    EXPECT_FALSE(pages[0].contains("Amortisationschedule")) << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains("AmortisationscheduleMonthCapitalpaymentInterestpaymentBalance1"))
        << pages[1].toStdString();
    for (int page = 2; page < pages.size(); ++page)
        EXPECT_TRUE(pages[page].contains("MonthCapitalpaymentInterestpaymentBalance"))
            << "page " << page + 1 << ": " << pages[page].toStdString();
    // The last balance, a rounding away from nothing, reads 0.00, not .00.
    const QString lastPage = pdfText(pdf).split(QChar('\f')).last();
    EXPECT_TRUE(lastPage.contains(QRegularExpression(QStringLiteral("(^|\\s)0\\.00\\s"))))
        << lastPage.toStdString();
}

namespace {

/// A layout of `lines` lines of text, then a heading and the Amort rows under their headings:
/// as a table, or as a row list (a paragraph a row, its cells at tab stops).
using ScheduleLayout = QString (*)(int lines);

QString tableAfterLines(int lines) {
    return QStringLiteral("<p>Line</p>").repeated(lines) +
           "<p>Schedule heading</p><table><thead><tr><td>Month</td><td>Capital</td></tr></thead>"
           "{{#Amort}}<tr><td>Row{{Year}}</td><td>{{Capital}}</td></tr>{{/Amort}}</table>";
}

QString rowListAfterLines(int lines) {
    return QStringLiteral("<p>Line</p>").repeated(lines) +
           "<p>Schedule heading</p>"
           "<p style=\"-qt-user-state: 1; -trelvan-tabs: left 200; white-space: pre\">"
           "Month&#9;Capital</p>{{#Amort}}"
           "<p style=\"-qt-user-state: 2; -trelvan-tabs: right 300; white-space: pre\">"
           "Row{{Year}}&#9;{{Capital}}</p>{{/Amort}}";
}

PrintJob scheduleJob(const char* reportFile) {
    PrintJob job;
    job.reportFile = reportFile;
    job.rowTable = "Amort";
    for (short month = 1; month <= 40; ++month)
        job.rows.push_back({{"Year", month}, {"Capital", 100.0 * month}});
    return job;
}

class ScheduleStart : public ::testing::TestWithParam<ScheduleLayout> {};

INSTANTIATE_TEST_SUITE_P(TableOrRowList, ScheduleStart,
                         ::testing::Values(&tableAfterLines, &rowListAfterLines),
                         [](const auto& info) {
                             return std::string(info.index == 0 ? "Table" : "RowList");
                         });

} // namespace

TEST_P(ScheduleStart, NeverAtAPageFoot) {
    TestProgramFolder folder;
    const PrintJob job = scheduleJob("foot.rpt");
    // Whatever the text above it, the heading, the schedule's headings and its first three rows
    // stand together on one page: the lines move the schedule across the foot of page 1.
    for (int lines = 24; lines <= 40; ++lines) {
        SCOPED_TRACE(lines);
        writeFile(folder.file("foot.rpt"), GetParam()(lines));
        const QString pdf = folder.file("foot.pdf");
        ASSERT_EQ(ReportRenderer::renderPrintPdf(job, folder.path(), folder.reportDatabase(), pdf),
                  QString());
        const QStringList pages = pagesOf(pdf);
        const auto withHeading = std::find_if(pages.begin(), pages.end(), [](const QString& page) {
            return page.contains("Scheduleheading");
        });
        ASSERT_NE(withHeading, pages.end());
        EXPECT_TRUE(withHeading->contains("ScheduleheadingMonthCapitalRow1100.00Row2200.00Row3"))
            << pages.join("|").toStdString();
        // Every page the rows run onto starts with their headings.
        for (auto page = withHeading + 1; page != pages.end(); ++page)
            EXPECT_TRUE(page->startsWith("MonthCapitalRow")) << pages.join("|").toStdString();
    }
}

TEST_P(ScheduleStart, WithRoomForItsFirstRowsStaysWhereItIs) {
    TestProgramFolder folder;
    writeFile(folder.file("room.rpt"), GetParam()(20));
    const QString pdf = folder.file("room.pdf");
    ASSERT_EQ(ReportRenderer::renderPrintPdf(scheduleJob("room.rpt"), folder.path(),
                                             folder.reportDatabase(), pdf),
              QString());
    const QStringList pages = pagesOf(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("ScheduleheadingMonthCapitalRow1100.00Row2200.00Row3"));
    EXPECT_TRUE(pages[1].startsWith("MonthCapitalRow")) << "the headings again on page 2";
}

namespace {

/// A fleet of company cars as the company car window prints it: a block of lines a car.
PrintJob fleet(short cars) {
    PrintJob job;
    job.reportFile = "compcar.rpt";
    job.title = "Company cars";
    job.table = "compcartotals";
    job.record = {{"CarCount", cars}};
    job.rowTable = "compcar";
    for (short car = 1; car <= cars; ++car)
        job.rows.push_back({{"CarNum", car},
                            {"CMVMaxNum", cars},
                            {"CCRegNumber", "CA " + std::to_string(car)},
                            {"CCPrice", 200000.0 + car}});
    return job;
}

} // namespace

// The blocks of a long report are all moved in one edit, each where the moves above it take it:
// on every page of a fleet each car's block (its heading, its figures) stands whole.
TEST(ReportPages, EveryTableOfALongFleetStandsWholeOnItsPage) {
    TestProgramFolder folder;
    const QString pdf = folder.file("fleet.pdf");
    ASSERT_EQ(
        ReportRenderer::renderPrintPdf(fleet(60), folder.path(), folder.reportDatabase(), pdf),
        QString());
    const QStringList pages = pagesOf(pdf);
    ASSERT_GT(pages.size(), 10);
    int cars = 0;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        const QString& text = pages.at(page);
        const auto count = [&text](const char* words) { return text.count(QLatin1String(words)); };
        // The heading's first and last lines, the figures' first and last.
        EXPECT_EQ(count("Vehicle"), count("Price(inclVAT)")) << "page " << page + 1;
        EXPECT_EQ(count("Endmileage"), count("Weekly")) << "page " << page + 1;
        if (count("Weekly") > 0) {
            EXPECT_LT(text.indexOf(QLatin1String("Endmileage")),
                      text.indexOf(QLatin1String("Weekly")))
                << "page " << page + 1 << " starts with the figures of a car of the page before";
        }
        cars += int(count("Vehicle"));
    }
    EXPECT_EQ(cars, 60);
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Totalsover60vehicle(s)")))
        << pages.last().toStdString();
}

// A block kept whole (its first paragraph marked 3, the rest 4) that would run across a page's
// foot starts the next page, whatever the text above it; the blocks that fit stay where they are.
TEST(ReportPages, ABlockKeptWholeNeverRunsAcrossAPageFoot) {
    TestProgramFolder folder;
    const PrintJob job = scheduleJob("blocks.rpt");
    const QString line = QStringLiteral(
        "<p style=\"-qt-user-state: %1; -trelvan-tabs: right 300; white-space: pre-wrap\">"
        "%2{{Year}}&#9;{{Capital}}</p>");
    const QString block =
        line.arg(3).arg("Start") + line.arg(4).arg("Mid").repeated(3) + line.arg(4).arg("End");
    for (int lines = 0; lines < 5; ++lines) {
        SCOPED_TRACE(lines);
        writeFile(folder.file("blocks.rpt"), QStringLiteral("<p>Line</p>").repeated(lines) +
                                                 "{{#Amort}}" + block + "{{/Amort}}");
        const QString pdf = folder.file("blocks.pdf");
        ASSERT_EQ(ReportRenderer::renderPrintPdf(job, folder.path(), folder.reportDatabase(), pdf),
                  QString());
        const QStringList pages = pagesOf(pdf);
        ASSERT_GT(pages.size(), 3);
        int blocks = 0;
        for (qsizetype page = 0; page < pages.size(); ++page) {
            const QString& text = pages.at(page);
            EXPECT_EQ(text.count("Start"), text.count("End")) << "page " << page + 1;
            EXPECT_TRUE(text.indexOf("Mid") < 0 || text.indexOf("Start") < text.indexOf("Mid"))
                << "page " << page + 1 << " starts inside a block";
            blocks += int(text.count("Start"));
        }
        EXPECT_EQ(blocks, 40);
    }
}
