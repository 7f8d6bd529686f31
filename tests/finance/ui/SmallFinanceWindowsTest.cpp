// Loan buster, loan comparison, inflation and daily balance as a clerk works them: their
// figures, spin controls, refusals to print and printouts read back from the PDF.
#include "common/DaySerial.h"
#include "controls/DateEntry.h"
#include "controls/GridCopy.h"
#include "controls/SpinControl.h"
#include "finance/ui/ChartPanel.h"
#include "finance/ui/FinanceWindowFixture.h"
#include "finance/ui/frmDayBal.h"
#include "finance/ui/frmInflation.h"
#include "finance/ui/frmLoanBuster.h"
#include "finance/ui/frmLoanComp.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableView>

namespace {

using LoanBusterWindow = FinanceWindowFixture<frmLoanBuster>;
using LoanCompWindow = FinanceWindowFixture<frmLoanComp>;
using InflationWindow = FinanceWindowFixture<frmInflation>;
using DayBalWindow = FinanceWindowFixture<frmDayBal>;

// Emits the control's signal directly, so this tests how the window reacts to a spin, not the
// drawing or clicking of the arrows. A failed ASSERT leaves only this helper: the calling test
// goes on.
template <typename Fixture> void spin(Fixture& t, const char* name, bool up) {
    auto* control = t.window->template findChild<SpinControl*>(name);
    ASSERT_NE(control, nullptr) << name;
    emit(up ? control->spinUp() : control->spinDown());
}

} // namespace

TEST_F(LoanBusterWindow, ExtraPaymentShortensTheLoan) {
    type("numPrinAmount", "100000");
    type("numPeriod", "240");
    type("numIntRate", "10");
    type("numXtraPay", "500");
    click("cmdCalculate");
    EXPECT_EQ(field("numMonRep")->text(), " 965.02");
    // At 965.02 + 500 = 1465.02 a month the loan is repaid in a little over 101 months instead of
    // 240.
    EXPECT_LT(field("numXPeriod")->value(), 240);
    EXPECT_GT(field("numTotSaving")->value(), 0);
    // Shown as the raised work repayment less the repayment: a little above the amount typed.
    EXPECT_GE(field("numXtraPay")->value(), 499.99);
    EXPECT_LT(field("numXtraPay")->value(), 510);
    EXPECT_NEAR(state.loanBuster.extraPayment, field("numXtraPay")->value(), 1e-9);
    // The buster also writes to the loan's part of the shared state: its principal is kept there.
    EXPECT_EQ(state.loan.savedPrincipal, 100000);
}

TEST_F(LoanBusterWindow, WorkRepaymentNeverMisleadsTheLoanWindow) {
    // In this mode the loan window takes the repayment as an input, so the buster must leave
    // 1234.56 alone although it calculates a repayment of its own.
    state.loan.mode = "Principal amount";
    state.loan.repayment = 1234.56;
    type("numPrinAmount", "100000");
    type("numPeriod", "240");
    type("numIntRate", "10");
    type("numXtraPay", "500");
    click("cmdCalculate");
    EXPECT_EQ(state.loan.repayment, 1234.56) << "the loan window solves from this repayment";
    // Here the repayment is the loan window's result, so the buster may store its raised one. Only
    // the state changes and the window is not reopened: the mode has to be read at each
    // calculation.
    state.loan.mode = "Monthly repayment";
    click("cmdCalculate");
    EXPECT_NEAR(state.loan.repayment, field("numXMonRep")->value(), 1e-9);
}

TEST_F(LoanBusterWindow, AnExtraAboveTenRepaymentsSaysItWasNotUsed) {
    messages.expectMessages();
    type("numPrinAmount", "100000");
    type("numPeriod", "60");
    type("numIntRate", "10");
    // The repayment on this loan is 2124.70, which puts the limit at 21 247. The 22 000 typed lies
    // just above it.
    type("numXtraPay", "22000");
    click("cmdCalculate");
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages.last().title, "Incorrect Extra Payment!");
    EXPECT_EQ(messages.messages.last().text, "The maximum extra payment allowed is ten times the "
                                             "monthly repayment; the extra payment was not used");
    EXPECT_EQ(field("numXPeriod")->value(), 0) << "the right column is not recalculated";
}

TEST_F(LoanBusterWindow, ReopeningKeepsTheSharedInputsButNotThePeriod) {
    type("numPrinAmount", "100000");
    type("numPeriod", "240");
    type("numIntRate", "10");
    click("cmdCalculate");
    // The old window is destroyed, so whatever shows now can come only from the shared state.
    // Principal and rate are kept there for the new window; the period starts again at 0.
    open();
    EXPECT_EQ(field("numPrinAmount")->value(), 100000);
    EXPECT_EQ(field("numIntRate")->value(), 10);
    EXPECT_EQ(field("numPeriod")->value(), 0);
    EXPECT_EQ(field("numXPeriod")->value(), 0);
}

TEST_F(LoanBusterWindow, PrintsOrRefuses) {
    // Without figures the print frame is not even raised, and the focus goes to cmdOK. The loan
    // window differs: it raises the frame and refuses at the preview.
    click("cmdPrint");
    EXPECT_FALSE(printFrame()->isVisible());
    EXPECT_EQ(window->focusWidget(), button("cmdOK"));
    type("numPrinAmount", "100000");
    type("numPeriod", "240");
    type("numIntRate", "10");
    type("numXtraPay", "500");
    click("cmdCalculate");
    click("cmdPrint");
    ASSERT_TRUE(printFrame()->isVisible());
    const QString text = previewAndExport();
    EXPECT_EQ(runner.lastPreviewWindow()->windowTitle(), "Loan Buster");
    for (const char* expected : {"LoanBuster", "100000.00", "965.02", "Totalsaving"})
        EXPECT_TRUE(text.contains(expected)) << expected << " not in " << text.toStdString();
}

TEST_F(LoanCompWindow, SixTermsInTheGridAndTheChart) {
    type("numBAmt", "1000000");
    type("numIntRate", "10");
    click("cmdCalculate");
    auto* grid = window->findChild<QTableView*>("grdPayments");
    // Six rows, from 5 years in row 0 to 30 years in row 5.
    ASSERT_EQ(grid->model()->rowCount(), 6);
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "5 yrs.");
    // 1 000 000 over 60 months at 10 %. The cell's text has a blank between the thousands and
    // another at its end; the copied text below keeps the first and drops the second.
    EXPECT_EQ(grid->model()->index(0, 1).data().toString(), "21 247.04 ");
    EXPECT_EQ(grid->model()->index(5, 0).data().toString(), "30 yrs.");
    EXPECT_EQ(window->findChild<ChartPanel*>("chartPanel")->chartCount(), 1);
    const QString copied = GridCopy::text(grid);
    EXPECT_TRUE(copied.startsWith(
        "Period\tMonthly repayment\tTotal Interest\tTotal Paid\n5 yrs.\t21 247.04\t"))
        << copied.toStdString();
}

TEST_F(LoanCompWindow, EveryRowOfTheGridShowsWhole) {
    type("numBAmt", "1000000");
    type("numIntRate", "10");
    click("cmdCalculate");
    auto* grid = window->findChild<QTableView*>("grdPayments");
    const QRect viewport = grid->viewport()->rect();
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        // visualRect() answers in the viewport's coordinates, so the two rectangles can be
        // compared directly. Only the first column is looked at, as this is about the height of
        // the rows.
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        EXPECT_TRUE(viewport.contains(cell)) << "row " << row << " reaches " << cell.bottom()
                                             << ", the grid shows down to " << viewport.bottom();
    }
}

TEST_F(LoanCompWindow, EveryHeadingOfTheGridShowsWhole) {
    auto* grid = window->findChild<QTableView*>("grdPayments");
    QHeaderView* header = grid->horizontalHeader();
    const QFontMetrics metrics(header->font());
    // The style keeps this margin clear on each side of a heading's text.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
        // Trimmed, because blanks that pad a heading may be cut off without losing any of its
        // text.
        const QString heading =
            grid->model()->headerData(column, Qt::Horizontal).toString().trimmed();
        // A heading 60 wide with a margin of 4 needs a column of at least 68. No loan is
        // calculated first: the headings must fit in a fresh window too.
        EXPECT_LE(metrics.horizontalAdvance(heading) + 2 * margin, header->sectionSize(column))
            << '"' << heading.toStdString() << "\" is cut off";
    }
}

TEST_F(LoanCompWindow, PrintRefusedWithoutRateThenPrintedWithItsChart) {
    type("numBAmt", "1000000");
    // The amount alone is not enough: while the rate is 0 there is nothing to compare and the
    // print frame stays hidden.
    click("cmdCalculate");
    click("cmdPrint");
    EXPECT_FALSE(printFrame()->isVisible());
    type("numIntRate", "10");
    click("cmdCalculate");
    click("cmdPrint");
    const QString text = previewAndExport();
    // The blank between the thousands goes with the others, so the grid's "21 247.04" is looked
    // for as "21247.04".
    for (const char* expected : {"LoanComparison", "5yrs.", "21247.04", "30yrs."})
        EXPECT_TRUE(text.contains(expected)) << expected << " not in " << text.toStdString();
    // The single chart of the comparison is printed without ticking anything on the frame.
    EXPECT_EQ(picturesIn(folder.file("export.pdf")), 1);
}

TEST_F(InflationWindow, TooLargeToDisplayAndRefusedToPrint) {
    // 1.4 to the power of 40 is about 700 000, so the future cost would be some 700 000 million.
    // The label takes the place of the field, and printing is refused while it shows.
    type("numPresCost", "1000000");
    type("numPeriod", "40");
    type("numInflaRate", "40");
    click("cmdCalculate");
    EXPECT_TRUE(window->findChild<QLabel*>("lblTooLarge")->isVisible());
    EXPECT_FALSE(field("numFutCost")->isVisible());
    click("cmdPrint");
    EXPECT_FALSE(printFrame()->isVisible());
    type("numPeriod", "10");
    // Prices that fall 5 % a year for ten years leave 0.95^10 = 0.599 of the cost. The future cost
    // drops to about 599 000 and the buying power rises to about 1 670 000, the reverse of
    // ordinary inflation.
    type("numInflaRate", "-5");
    click("cmdCalculate");
    EXPECT_FALSE(window->findChild<QLabel*>("lblTooLarge")->isVisible());
    EXPECT_LT(field("numFutCost")->value(), 1000000);
    EXPECT_GT(field("numBuyPower")->value(), 1000000);
}

TEST_F(InflationWindow, SpinControlsWrap) {
    struct Case {
        const char* spinner;
        bool up;
        double before;
        double after;
    };
    // The period runs from 1 to 40 and the rate from -5 to 30, each going round to its other end.
    // The middle cases are plain steps: 1 for the period, 0.25 for the rate, and -0.25 goes to
    // exactly 0.
    const Case cases[] = {
        {"spPeriod", true, 40, 1},      {"spPeriod", false, 1, 40},
        {"spPeriod", true, 5, 6},       {"spInflation", true, 30, -5},
        {"spInflation", false, -5, 30}, {"spInflation", true, -0.25, 0},
    };
    for (const Case& c : cases) {
        // A reference into the shared state, so the value set below is what the spin starts from,
        // without typing or reopening. The name is made a std::string because two char pointers
        // would compare by address.
        double& value =
            std::string(c.spinner) == "spPeriod" ? state.inflation.period : state.inflation.rate;
        value = c.before;
        spin(*this, c.spinner, c.up);
        // An exact comparison is right here: quarters and whole numbers have no rounding error in
        // a double.
        EXPECT_EQ(value, c.after) << c.spinner << " from " << c.before;
        EXPECT_EQ(window->focusWidget(), button("cmdOK"));
    }
    // A period of 0 means none was entered, so it must not step up to 1 as though it were a value
    // in the range.
    state.inflation.period = 0;
    spin(*this, "spPeriod", true);
    EXPECT_EQ(state.inflation.period, 0) << "a period of 0 does not spin";
}

TEST_F(InflationWindow, PrintsTheProjection) {
    type("numPresCost", "1000");
    type("numPeriod", "10");
    type("numInflaRate", "5");
    click("cmdCalculate");
    click("cmdPrint");
    const QString text = previewAndExport();
    EXPECT_EQ(runner.lastPreviewWindow()->windowTitle(),
              "Inflation - To export printout click on the suitcase button or goto Help");
    // 1000 x 1.05^10 = 1628.89 and 1000 / 1.05^10 = 613.91, printed here as whole numbers.
    for (const char* expected : {"Inflationprojection", "1629", "614"})
        EXPECT_TRUE(text.contains(expected)) << expected << " not in " << text.toStdString();
}

TEST_F(DayBalWindow, InterestOverTheTaxYear) {
    state.dailyBalance.capital = 100000;
    state.dailyBalance.rate = 10;
    state.dailyBalance.startDate = DaySerial::fromYmd(2022, 3, 1);
    state.dailyBalance.endDate = DaySerial::fromYmd(2023, 2, 28);
    open();
    // The days are the end date less the start date, so 1 March to 28 February gives 364, not 365.
    // The interest is 100 000 x 10 % x 364 / 365 = 9972.60, worked out on opening, without a click
    // on Calculate.
    EXPECT_EQ(field("numDays")->value(), 364);
    EXPECT_EQ(field("numIntAccrued")->text(), " 9972.60");
    click("cmdPrint");
    const QString text = previewAndExport();
    for (const char* expected :
         {"DailyBalanceCalculation", "01/03/2022", "28/02/2023", "364", "9972.60"})
        EXPECT_TRUE(text.contains(expected)) << expected << " not in " << text.toStdString();
}

TEST_F(DayBalWindow, AfterInitialiseAllTheDatesAreEmptyAndPrintingRefused) {
    // Nothing was put in the state, and a date not set shows as an empty text rather than as some
    // first day of the calendar.
    EXPECT_TRUE(window->findChild<DateEntry*>("dtStartDate")->text().isEmpty());
    EXPECT_TRUE(window->findChild<DateEntry*>("dtEndDate")->text().isEmpty());
    EXPECT_EQ(field("numDays")->value(), 0);
    click("cmdPrint");
    EXPECT_FALSE(printFrame()->isVisible());
}

TEST_F(DayBalWindow, SpinControls) {
    state.dailyBalance.capital = 1000;
    state.dailyBalance.startDate = DaySerial::fromYmd(2022, 3, 1);
    state.dailyBalance.endDate = DaySerial::fromYmd(2022, 3, 2);
    state.dailyBalance.rate = 0.25;
    open();
    // The end starts one day after the start, so the first step down makes them equal and the
    // second has to be held there.
    spin(*this, "spDate", false);
    spin(*this, "spDate", false);
    EXPECT_EQ(state.dailyBalance.endDate, state.dailyBalance.startDate) << "never before the start";
    spin(*this, "spDate", true);
    EXPECT_EQ(field("numDays")->value(), 1);
    // The rate stands at 0.25, one step from the bottom, so going down takes it round to the top.
    // Going up from 40 does not come round to the bottom as the inflation rate does.
    spin(*this, "spRate", false);
    EXPECT_EQ(state.dailyBalance.rate, 40) << "wraps to 50, capped at the field's 40";
    spin(*this, "spRate", true);
    EXPECT_EQ(state.dailyBalance.rate, 40) << "no spin past the field's limit";
    spin(*this, "spRate", false);
    EXPECT_EQ(state.dailyBalance.rate, 39.75);
    EXPECT_EQ(field("numIntRate")->value(), 39.75);
}

TEST_F(DayBalWindow, DateMessages) {
    messages.expectMessages();
    auto* start = window->findChild<DateEntry*>("dtStartDate");
    auto* end = window->findChild<DateEntry*>("dtEndDate");
    // Focus and the Return key matter here: each date is typed in full and then confirmed, so the
    // window must be active before the first key.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    start->setFocus();
    QTest::keyClicks(start, "01/03/2022");
    QTest::keyClick(start, Qt::Key_Return);
    end->setFocus();
    // Forty years after the start, well past the 30 allowed. The message names the start date,
    // which must therefore have been accepted first.
    QTest::keyClicks(end, "01/03/2062");
    QTest::keyClick(end, Qt::Key_Return);
    ASSERT_FALSE(messages.messages.isEmpty());
    EXPECT_EQ(messages.messages.last().title, "DATE OUT OF RANGE");
    EXPECT_EQ(messages.messages.last().text,
              "The date entered is more than 30 years(360 months) after 01/03/2022.");
    // Selecting everything makes the new text replace the refused date instead of being added to
    // it.
    end->selectAll();
    // February has no 31st. The year lies within the 30 years, so the range check cannot be what
    // objects to this date.
    QTest::keyClicks(end, "31/02/2023");
    QTest::keyClick(end, Qt::Key_Return);
    EXPECT_EQ(messages.messages.last().title, "INVALID DATE");
}
