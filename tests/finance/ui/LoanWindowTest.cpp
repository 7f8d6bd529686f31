// The loan window as a clerk works it: the four modes, the totals, activation, the grids and
// their refusals, copying a grid, and printing with and without amortisation.
#include "controls/GridCopy.h"
#include "finance/ui/ChartPanel.h"
#include "finance/ui/FinanceWindowFixture.h"
#include "finance/ui/frmLoans.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>

namespace {

using LoanWindow = FinanceWindowFixture<frmLoans>;

// The mode buttons carry their index in the object name, from "optLoanCalc(0)" to
// "optLoanCalc(3)". findChild gives null for a name that does not exist, and the callers use the
// result unchecked, so pass only 0 to 3.
QRadioButton* modeButton(frmLoans& window, int index) {
    return window.findChild<QRadioButton*>(QStringLiteral("optLoanCalc(%1)").arg(index));
}

// Fits only the mode that solves the repayment: in each other mode one of these three fields is
// the read-only result. The figures go in as key strokes, so the fields' own handling of typing
// runs too.
void fillLoan(LoanWindow& t, const QString& principal, const QString& period, const QString& rate) {
    t.type("numPrinAmount", principal);
    t.type("numPeriod", period);
    t.type("numIntRate", rate);
    t.click("cmdCalculate");
}

} // namespace

TEST_F(LoanWindow, EachModeSolvesItsFieldYellowReadOnlyAndOutOfTheTabOrder) {
    // Both arrays are indexed by mode: solved[mode] is the field that becomes the result,
    // first[mode] the input that gets the focus. Mode 1 solves the principal, so its focus goes to
    // the period instead.
    const char* solved[4] = {"numMonRePay", "numPrinAmount", "numPeriod", "numIntRate"};
    const char* first[4] = {"numPrinAmount", "numPeriod", "numPrinAmount", "numPrinAmount"};
    for (int mode = 0; mode < 4; ++mode) {
        modeButton(*window, mode)->click();
        SCOPED_TRACE(mode);
        for (const char* name : solved) {
            NumericEntry* f = field(name);
            // Compares addresses, not characters. That works because name is copied from this same
            // array; a name from elsewhere would need a string comparison.
            const bool isSolved = name == solved[mode];
            EXPECT_EQ(f->isReadOnly(), isSolved) << name;
            EXPECT_EQ(f->focusPolicy() == Qt::StrongFocus, !isSolved) << name;
            EXPECT_EQ(f->highlight(), isSolved ? QColor(Qt::yellow) : QColor(Qt::white)) << name;
        }
        EXPECT_EQ(window->focusWidget(), field(first[mode]));
        EXPECT_EQ(window->findChild<QLabel*>("lblCalcMode")->text(),
                  modeButton(*window, mode)->text());
        // The shared state keeps the mode as the button's caption, not its index, so a changed
        // caption also changes what a reopened window has to recognise.
        EXPECT_EQ(state.loan.mode, modeButton(*window, mode)->text().toStdString());
    }
}

TEST_F(LoanWindow, RepaymentOf100000Over240MonthsAt10) {
    fillLoan(*this, "100000", "240", "10");
    // The field shows two decimals after a leading blank, while the state keeps the unrounded
    // 965.0216.
    EXPECT_EQ(field("numMonRePay")->text(), " 965.02");
    EXPECT_NEAR(state.loan.repayment, 965.0216, 1e-4);
}

TEST_F(LoanWindow, FinChargesShowsAndHidesTheTotals) {
    fillLoan(*this, "100000", "240", "10");
    EXPECT_FALSE(field("numAns1")->isVisible());
    click("cmdFinCharges");
    EXPECT_TRUE(field("numAns1")->isVisible());
    EXPECT_EQ(state.loan.totalsShown, "DOWN");
    // numAns2 is everything paid, about 231 605 here (965.0216 x 240), and numAns1 is what remains
    // after the principal, about 131 605. Both come from the unrounded repayment: 965.02 x 240
    // would be some 40 cents lower and miss the tolerance.
    EXPECT_NEAR(field("numAns2")->value(), state.loan.repayment * 240, 1e-6);
    EXPECT_NEAR(field("numAns1")->value(), state.loan.repayment * 240 - 100000, 1e-6);
    click("cmdFinCharges");
    EXPECT_FALSE(field("numAns1")->isVisible());
    EXPECT_EQ(state.loan.totalsShown, "UP");
}

TEST_F(LoanWindow, ReopeningSolvesFromTheSharedState) {
    // SetUp() has already opened a window on the default state, so these values count only once
    // open() builds a new one. No click on Calculate follows: the window has to solve while it
    // opens.
    state.loan.mode = "Principal amount";
    state.loan.period = 240;
    state.loan.rate = 10;
    state.loan.repayment = 965.02;
    state.loan.totalsShown = "DOWN";
    open();
    EXPECT_TRUE(modeButton(*window, 1)->isChecked());
    // The repayment given is the rounded 965.02, about 0.0016 below the exact figure, so the
    // principal comes back 17 cents short of 100 000.
    EXPECT_EQ(field("numPrinAmount")->text(), " 99999.83");
    EXPECT_TRUE(field("numPrinAmount")->isReadOnly());
    EXPECT_TRUE(field("numAns1")->isVisible());
}

TEST_F(LoanWindow, RateAbove50ShowsError) {
    // Repaying 1000 a month for 12 months on a loan of 1000 means nearly 100 % interest a month,
    // about 1200 % a year, far beyond the limit of 50.
    modeButton(*window, 3)->click();
    type("numPrinAmount", "1000");
    type("numPeriod", "12");
    type("numMonRePay", "1000");
    click("cmdCalculate");
    EXPECT_GT(state.loan.rate, 50);
    EXPECT_TRUE(window->findChild<QLabel*>("lblError")->isVisible());
    // The rate shows as found, not cut to the field's limit of 50 for typing.
    EXPECT_EQ(field("numIntRate")->value(), state.loan.rate);
    EXPECT_EQ(field("numIntRate")->text().toStdString(),
              DisplayFormat::format(state.loan.rate, DisplayMask::ThreeDecimals));
    // 12 x 90 is 1080 for the 1000 borrowed, about 14.5 % a year, so the same window must take its
    // error away again.
    type("numMonRePay", "90");
    click("cmdCalculate");
    EXPECT_FALSE(window->findChild<QLabel*>("lblError")->isVisible());
}

// A solved rate above the limit for typing cannot stay as an input of another mode: it is
// cleared, with its "Error", rather than cut to 50 % unseen and used as such.
TEST_F(LoanWindow, ARateAbove50IsClearedWhenAnotherModeIsChosen) {
    modeButton(*window, 3)->click();
    type("numPrinAmount", "1000");
    type("numPeriod", "12");
    type("numMonRePay", "1000");
    click("cmdCalculate");
    ASSERT_GT(field("numIntRate")->value(), 50);
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        // Each pass has to find the high rate again, since the pass before left mode 3 and cleared
        // it. The other three figures are still there because no other mode was calculated in
        // between.
        modeButton(*window, 3)->click();
        click("cmdCalculate");
        ASSERT_GT(field("numIntRate")->value(), 50);
        modeButton(*window, mode)->click();
        EXPECT_EQ(field("numIntRate")->value(), 0);
        EXPECT_EQ(state.loan.rate, 0);
        EXPECT_FALSE(window->findChild<QLabel*>("lblError")->isVisible());
    }
    // A rate within the limit stays when the mode changes.
    type("numIntRate", "12.5");
    // The loop ended in mode 2, where the rate is an input and can be typed. Mode 1 takes it as an
    // input as well, so 12.5 has to survive the change.
    modeButton(*window, 1)->click();
    EXPECT_EQ(field("numIntRate")->value(), 12.5);
}

TEST_F(LoanWindow, RangeMessagesPutTheFocusBack) {
    messages.expectMessages();
    // Both figures are one above their limit. Nothing is clicked and no field is left after 601,
    // so the second message must come from the typing itself.
    type("numIntRate", "51");
    type("numPeriod", "601");
    ASSERT_EQ(messages.messages.size(), 2);
    EXPECT_EQ(messages.messages[0].title, "Incorrect Interest Rate!");
    EXPECT_EQ(messages.messages[0].text, "The maximum interest rate allowed is 50%");
    EXPECT_EQ(messages.messages[1].title, "Incorrect Period!");
    // The comparison is exact, the two blanks before "allowed" included.
    EXPECT_EQ(messages.messages[1].text, "The maximum period  allowed is 600 months");
    EXPECT_EQ(window->focusWidget(), field("numPeriod"));
}

TEST_F(LoanWindow, PeriodSearchWithNoAnswerSaysSo) {
    messages.expectMessages();
    modeButton(*window, 2)->click();
    type("numPrinAmount", "1000");
    type("numIntRate", "10");
    // 5000 is more than the whole loan of 1000 with its first month's interest of 8.33, so no
    // number of whole months fits. The period stays 0 and the message points to the repayment.
    type("numMonRePay", "5000");
    click("cmdCalculate");
    EXPECT_EQ(state.loan.period, 0);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].title, "Incorrect Monthly Repayment!");
}

TEST_F(LoanWindow, ALoanWithoutInterestRepaysItsPrincipalOverItsMonths) {
    // The usual annuity formula divides by zero at a rate of 0, so this case needs its own sum: 1
    // 000 000 / 240 = 4166.67.
    fillLoan(*this, "1000000", "240", "0");
    EXPECT_EQ(field("numMonRePay")->text(), " 4166.67");
    EXPECT_TRUE(messages.messages.isEmpty());
    click("cmdMonAmort");
    auto* grid = window->findChild<QTableView*>("grdPayments");
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->model()->rowCount(), 240);

    // The period it takes at 0 %: the same 240 months.
    modeButton(*window, 2)->click();
    // The rounded repayment gives 1 000 000 / 4166.67 = 239.9998 months, which must show as
    // exactly 240 and not be cut to 239.
    type("numMonRePay", "4166.67");
    click("cmdCalculate");
    EXPECT_EQ(field("numPeriod")->value(), 240);
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(LoanWindow, FiguresThatAreNoLoanAreToldWithTheFocusInTheField) {
    struct Case {
        int mode;
        const char* principal;
        const char* period; ///< none in "Repayment period" mode
        const char* repayment;
        const char* title;
        const char* text;
        const char* field;
    };
    const Case cases[] = {
        {0, "1000000", "0", nullptr, "Incorrect Period!", "The period must be at least 1 month",
         "numPeriod"},
        // A month's interest on R100 000 at 10 % is R833.33.
        {2, "100000", nullptr, "800", "Incorrect Monthly Repayment!",
         "The monthly repayment is not more than one month's interest: the loan is never repaid",
         "numMonRePay"},
    };
    messages.expectMessages();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The message list gathers over the whole test; emptied here, the count of 1 below belongs
        // to this case alone.
        messages.messages.clear();
        modeButton(*window, c.mode)->click();
        type("numPrinAmount", c.principal);
        // A null figure stands for the field that the mode solves, which is read-only and cannot
        // be typed into.
        if (c.period)
            type("numPeriod", c.period);
        type("numIntRate", "10");
        if (c.repayment)
            type("numMonRePay", c.repayment);
        click("cmdCalculate");
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_EQ(messages.messages[0].title, c.title);
        EXPECT_EQ(messages.messages[0].text, c.text);
        // In the first case the rate was typed last, so the window itself must have moved the
        // focus back to the period. click() on a button does not move the focus.
        EXPECT_EQ(window->focusWidget(), field(c.field));
    }
}

TEST_F(LoanWindow, GridsOfA25MonthLoan) {
    fillLoan(*this, "10000", "25", "12");
    auto* grid = window->findChild<QTableView*>("grdPayments");
    click("cmdMonAmort");
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->model()->rowCount(), 25);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), " Month   ");
    EXPECT_EQ(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(state.amortisation.monthlyGridFlag, 1);
    const QString copied = GridCopy::text(grid);
    // One line of headings and 25 rows, each ended by a line break.
    EXPECT_EQ(copied.count('\n'), 26);
    EXPECT_TRUE(copied.startsWith("Month\tCapital payment\tInterest payment\tBalance\n1\t"));

    click("cmdAnnAmort");
    // 25 months are two full years and one month over. The part year gets a row of its own, in
    // which the balance reaches 0.00, while fullYears counts only 2.
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(grid->model()->index(2, 0).data().toString(), "3");
    EXPECT_EQ(grid->model()->index(2, 3).data().toString().trimmed(), "0.00");
    EXPECT_EQ(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(state.amortisation.annualStatus, 2);
    EXPECT_EQ(state.amortisation.fullYears, 2);

    grid->selectionModel()->select(grid->model()->index(0, 1), QItemSelectionModel::Select);
    // Qt gives the keyboard focus only within the active window, so the test waits for that before
    // it sends Ctrl+C to the grid.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    // With a single cell selected the copy holds that cell alone, trimmed and without headings,
    // unlike GridCopy::text() above, which took the whole grid.
    EXPECT_EQ(QApplication::clipboard()->text(),
              grid->model()->index(0, 1).data().toString().trimmed() + "\n");

    window->findChild<QPushButton*>("cmdGridClose")->click();
    EXPECT_FALSE(grid->isVisible());
    EXPECT_EQ(window->focusWidget(), button("cmdOK"));
}

// A grid of ten years or fewer shrinks to its rows: every row shows whole, the last one too.
TEST_F(LoanWindow, EveryRowOfAShortAnnualGridShowsWhole) {
    // 114 months are nine years and six months, which makes ten rows; the last has index 9.
    fillLoan(*this, "10000", "114", "12");
    click("cmdAnnAmort");
    auto* grid = window->findChild<QTableView*>("grdPayments");
    ASSERT_TRUE(grid->isVisible());
    ASSERT_EQ(grid->model()->rowCount(), 10);
    // With the scroll bar off, a row that did not fit could not be reached by it.
    ASSERT_EQ(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const QRect last = grid->visualRect(grid->model()->index(9, 0));
    EXPECT_TRUE(grid->viewport()->rect().contains(last))
        << "the last year reaches " << last.bottom() << ", the grid shows down to "
        << grid->viewport()->rect().bottom();
}

TEST_F(LoanWindow, GridsRefuseIncompleteOrShortLoans) {
    fillLoan(*this, "10000", "12", "12");
    auto* grid = window->findChild<QTableView*>("grdPayments");
    // Twelve months make a single year, still too short for the annual grid. The refusal leaves
    // the flag at 0 and puts the focus in the principal.
    click("cmdAnnAmort");
    EXPECT_FALSE(grid->isVisible());
    EXPECT_EQ(state.amortisation.annualGridFlag, 0);
    EXPECT_EQ(window->focusWidget(), field("numPrinAmount"));
    // Without a principal the figures are incomplete, so now the monthly grid is refused as well.
    type("numPrinAmount", "0");
    click("cmdCalculate");
    click("cmdMonAmort");
    EXPECT_FALSE(grid->isVisible());
    EXPECT_EQ(state.amortisation.monthlyGridFlag, 0);
}

TEST_F(LoanWindow, ChartsFollowTheLoanInACollapsedPanel) {
    auto* panel = window->findChild<ChartPanel*>("chartPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isExpanded());
    fillLoan(*this, "10000", "25", "12");
    // The charts exist while the panel is still folded; opening it only shows them.
    EXPECT_EQ(panel->chartCount(), 2);
    const int narrow = window->width();
    panel->setExpanded(true);
    // Compares the room the window asks for with its folded width, measured after the calculation
    // and before the panel opened.
    EXPECT_GT(window->sizeHint().width(), narrow);
}

TEST_F(LoanWindow, PrintIsRefusedWithoutAllFourFigures) {
    click("cmdPrint");
    // An empty loan still raises the print frame; the refusal comes only at its preview button.
    // Pending events run first, so that a preview opened late would be noticed.
    printFrame()->findChild<QPushButton*>("cmdVR")->click();
    QApplication::processEvents();
    EXPECT_EQ(runner.lastPreviewWindow(), nullptr);
    EXPECT_TRUE(printFrame()->isVisible()) << "the print frame stays open";
}

TEST_F(LoanWindow, PrintsTheLoanWithMonthlyAmortisationAndCharts) {
    fillLoan(*this, "10000", "25", "12");
    click("cmdPrint");
    // Both choices must be made before previewAndExport(), which presses the preview button on
    // this same frame.
    printFrame()->findChild<QCheckBox*>("Check1")->setChecked(true);
    printFrame()->findChild<QRadioButton*>("optMonthly")->setChecked(true);
    const QString text = previewAndExport();
    // previewAndExport() returns an empty text when no preview opened, so this stops the test
    // before the null window is used.
    ASSERT_NE(runner.lastPreviewWindow(), nullptr);
    EXPECT_EQ(runner.lastPreviewWindow()->windowTitle(),
              "Annual repayment of Loan with Monthly Amortisation - To export printout click on "
              "the suitcase button or goto Help");
    // The words are run together because the PDF's text comes back without blanks.
    for (const char* expected :
         {"Monthlyrepayment", "10000.00", "25", "12.000", "Month", "Amortisationschedule"})
        EXPECT_TRUE(text.contains(expected)) << expected << " not in " << text.toStdString();
    EXPECT_EQ(picturesIn(folder.file("export.pdf")), 2);
}

TEST_F(LoanWindow, PrintsThePlainLoanWithoutCharts) {
    fillLoan(*this, "100000", "240", "10");
    click("cmdPrint");
    const QString text = previewAndExport();
    EXPECT_TRUE(text.contains("965.02")) << text.toStdString();
    EXPECT_FALSE(text.contains("Amortisationschedule"));
    // picturesIn() gives -1 for a file it cannot open, so 0 also shows that the PDF was written.
    EXPECT_EQ(picturesIn(folder.file("export.pdf")), 0);
}
