// How a long report falls on its pages: a table's headings on every page it runs over, and no
// table starting at a page's foot. Read back from the PDF, page by page.
#include "common/PrintJob.h"
#include "report/ReportRenderer.h"
#include "report/ReportTestSupport.h"
#include "support/TestProgramFolder.h"

#include <QDate>
#include <QRegularExpression>
#include <gtest/gtest.h>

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

TEST(ReportPages, ATableThatWouldStartAtAPageFootMovesToTheNextPageWithItsHeading) {
    TestProgramFolder folder;
    PrintJob job;
    job.reportFile = "foot.rpt";
    job.rowTable = "Amort";
    for (short month = 1; month <= 40; ++month)
        job.rows.push_back({{"Year", month}, {"Capital", 100.0 * month}});
    // Filler that leaves room for the heading and about one row at the foot of page 1.
    for (const int filler : {900, 925, 945}) {
        SCOPED_TRACE(filler);
        writeFile(folder.file("foot.rpt"),
                  QStringLiteral("<p style=\"margin-top: %1px;\">Filler</p>"
                                 "<p>Schedule heading</p><table><thead><tr><td>Month</td>"
                                 "<td>Capital</td></tr></thead>{{#Amort}}<tr><td>Row{{Year}}</td>"
                                 "<td>{{Capital}}</td></tr>{{/Amort}}</table>")
                      .arg(filler));
        const QString pdf = folder.file("foot.pdf");
        ASSERT_EQ(ReportRenderer::renderPrintPdf(job, folder.path(), folder.reportDatabase(), pdf),
                  QString());
        const QStringList pages = pagesOf(pdf);
        ASSERT_EQ(pages.size(), 2) << pages.join("|").toStdString();
        EXPECT_FALSE(pages[0].contains("Row1")) << pages[0].toStdString();
        EXPECT_FALSE(pages[0].contains("Scheduleheading")) << pages[0].toStdString();
        EXPECT_TRUE(pages[1].contains("ScheduleheadingMonthCapitalRow1100.00Row2200.00Row3"))
            << pages[1].toStdString();
    }
}

TEST(ReportPages, ATableWithRoomForItsFirstRowsStaysWhereItIs) {
    TestProgramFolder folder;
    PrintJob job;
    job.reportFile = "room.rpt";
    job.rowTable = "Amort";
    for (short month = 1; month <= 60; ++month)
        job.rows.push_back({{"Year", month}, {"Capital", 100.0 * month}});
    writeFile(folder.file("room.rpt"),
              "<p style=\"margin-top: 700px;\">Filler</p><p>Schedule heading</p><table><thead>"
              "<tr><td>Month</td></tr></thead>{{#Amort}}<tr><td>Row{{Year}}</td></tr>{{/Amort}}"
              "</table>");
    const QString pdf = folder.file("room.pdf");
    ASSERT_EQ(ReportRenderer::renderPrintPdf(job, folder.path(), folder.reportDatabase(), pdf),
              QString());
    const QStringList pages = pagesOf(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("ScheduleheadingMonthRow1Row2Row3Row4"));
    EXPECT_TRUE(pages[1].startsWith("MonthRow")) << "the headings again on page 2";
}
