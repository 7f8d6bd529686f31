// Every report shows its amounts (and the company car and car allowance reports their
// kilometres) with the thousands spaced, as the windows' grids do: "R 1 000 000.00".
#include "report/ReportRenderer.h"
#include "report/ReportStore.h"
#include "support/TestProgramFolder.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct GroupedCase {
    const char* report;
    const char* table;
    const char* field;
    double value;
    const char* shown; ///< in the filled-in layout, blanks between tags and text squeezed
};

class ReportAmountsTest : public ::testing::TestWithParam<GroupedCase> {};

TEST_P(ReportAmountsTest, ShowsTheThousandsSpaced) {
    const GroupedCase& c = GetParam();
    TestProgramFolder folder;
    ReportStore store(folder.reportDatabase());
    const PrintRecord record{{c.field, c.value}};
    const bool rows = QString::fromUtf8(c.table) == "compcar";
    ASSERT_EQ(rows ? store.replaceRows(c.table, {record}) : store.writeRecord(c.table, record),
              QString());
    QString error;
    QString html = ReportRenderer::fillIn(folder.file(c.report), folder.reportDatabase(), error);
    ASSERT_EQ(error, QString());
    html.replace(QRegularExpression(QStringLiteral(">\\s+")), QStringLiteral(">"));
    EXPECT_TRUE(html.contains(QString::fromUtf8(c.shown)))
        << c.report << " " << c.field << " should show " << c.shown;
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ReportAmountsTest,
    ::testing::Values(
        GroupedCase{"Lonrepa.rpt", "Loans", "Num1", 1000000, ">1 000 000.00 <"},
        GroupedCase{"LonInRtA.rpt", "Loans", "Num4", 14781.38, ">14 781.38 <"},
        GroupedCase{"LoanComparison.rpt", "BondComp", "PAmt", 1000000, "R 1 000 000.00 "},
        GroupedCase{"loanbuster.rpt", "BondBust", "XTotSavings", 1056530.27, "R 1 056 530.27 "},
        GroupedCase{"Inflatin.rpt", "Inflation", "Ans1", 2500000.4, ">2 500 000<"},
        GroupedCase{"DayBal.rpt", "DailyBal", "CapAmount", 100000, ">100 000.00 <"},
        GroupedCase{"snaptep.rpt", "snaptax", "TAXINCOME", 1226001.5, ">1 226 002<"},
        GroupedCase{"compcar.rpt", "compcar", "EndMileage", 125000, "&#9;125 000 km&#9;"},
        GroupedCase{"caeprk.rpt", "traveldeduction", "mta05", 40000, ">40 000<"}),
    [](const auto& info) {
        return QString::fromUtf8(info.param.report).section('.', 0, 0).toStdString() + "_" +
               info.param.field;
    });

} // namespace
