/*
 * Compares a loan as it stands with the same loan under an extra monthly payment, in two columns
 * with the total saving. Principal, rate and extra payment come from the shared state, the period
 * from the window itself. Each calculation is given the previous right-hand column as part of its
 * input, and replaces it in the window's last result. That result also feeds the printout. Some
 * work values are passed on to the loan calculator's shared state, so a calculation here can
 * change what that calculator holds.
 */
#include "finance/ui/frmLoanBuster.h"

#include "calcstate/SharedCalcState.h"
#include "charts/FinanceJobs.h"
#include "common/PrintJob.h"
#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "controls/WaitCursor.h"
#include "finance/FinancePrint.h"
#include "finance/LoanCalculation.h"
#include "finance/LoanMode.h"
#include "finance/PeriodSearch.h"
#include "finance/ui/PrintFrameRoom.h"
#include "kit/RowGrid.h"
#include "report/PrintFrame.h"
#include "report/ReportRunner.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kFieldWidth = 120;

// A horizontal line drawn as a frame of fixed height with a black background. The parent owns it.
QFrame* rule(int thickness, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFixedHeight(thickness);
    line->setStyleSheet("background-color: black;");
    return line;
}

} // namespace

frmLoanBuster::frmLoanBuster(CalculatorContext& context, QWidget* parent)
    : FinanceWindow(context, QStringLiteral("frmLoanBuster"), QStringLiteral("Loan Buster"),
                    parent) {
    buildWindow();
}

frmLoanBuster::~frmLoanBuster() = default;

// Rows are laid in reading order, and a right-hand figure is added straight after the left-hand
// row it belongs to. Entries are looked up by name once the rows exist.
void frmLoanBuster::buildWindow() {
    using Row = CalculatorRow;
    SharedCalcState::LoanBuster& buster = m_context.state.loanBuster;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);
    auto* without = plainLabel("Without extra payments");
    auto* with = plainLabel("With extra payments");
    without->setStyleSheet("font-weight: bold;");
    with->setStyleSheet("font-weight: bold;");
    // Without the extra payments on the left, with them on the right, the unit after both.
    RowGrid rows(*this, grid, kFieldWidth, {0, 1, 2, 5, {}});
    rows.letFieldsWiden();
    // Takes the first row for the two headings, so that the rows added later fall below them.
    const int headings = rows.takeRow();
    grid->addWidget(without, headings, 2);
    grid->addWidget(with, headings, 4);
    const QString amount = QStringLiteral(": R");
    auto result = [&amount](const char* label, const char* name, DisplayMask mask) {
        return Row::result(label, name, mask).between(amount, {});
    };
    // Puts a result in column 4, under the right-hand heading, beside the row added last. A call
    // moved away from its rows.add() would land beside another row.
    auto withExtra = [&rows](const char* name, DisplayMask mask) {
        rows.addBeside(Row::result({}, name, mask).withoutRand(), {-1, -1, 4, 5, {}});
    };
    rows.add(Row::randAndCents("Principal amount", "numPrinAmount", buster.principal)
                 .between(amount, {}));
    withExtra("numXPrinAmount", DisplayMask::TwoDecimals);
    // Unlike the other inputs, the period is tied to a member of the window, so it is not shared
    // with other calculators.
    rows.add(Row::count("Period", "numPeriod", m_windowPeriod)
                 .within(0, LoanSearch::kMaxPeriodMonths)
                 .between(":", "months"));
    withExtra("numXPeriod", DisplayMask::Whole);
    rows.add(loanRateRow(buster.rate));
    withExtra("numXIntRate", DisplayMask::ThreeDecimals);
    rows.add(result("Monthly repayment", "numMonRep", DisplayMask::TwoDecimals));
    withExtra("numXMonRep", DisplayMask::TwoDecimals);
    rows.add(result("Total interest", "numTotInt", DisplayMask::TwoDecimals));
    withExtra("numXTotInt", DisplayMask::TwoDecimals);
    rows.add(result("Total repayments", "numTotRep", DisplayMask::TwoDecimals));
    withExtra("numXTotRep", DisplayMask::TwoDecimals);
    rows.add(Row::randAndCents("Extra voluntary payments", "numXtraPay", buster.extraPayment)
                 .between(amount, {}));
    // A thin line above the total saving and a thick one below it set it off as a final sum. Each
    // takes a grid row of its own.
    grid->addWidget(rule(1, this), rows.takeRow(), 2);
    rows.add(result("Total saving", "numTotSaving", DisplayMask::TwoDecimals));
    grid->addWidget(rule(3, this), rows.takeRow(), 2);
    // Column 3 holds nothing and serves as the gap between the two columns of figures.
    grid->setColumnMinimumWidth(3, 16);

    m_principal = rows.number("numPrinAmount");
    m_period = rows.number("numPeriod");
    m_rate = rows.number("numIntRate");
    m_extra = rows.number("numXtraPay");
    m_repayment = rows.number("numMonRep");
    m_totalInterest = rows.number("numTotInt");
    m_totalRepayments = rows.number("numTotRep");
    m_newPrincipal = rows.number("numXPrinAmount");
    m_newPeriod = rows.number("numXPeriod");
    m_newRate = rows.number("numXIntRate");
    m_newRepayment = rows.number("numXMonRep");
    m_newTotalInterest = rows.number("numXTotInt");
    m_newTotalRepayments = rows.number("numXTotRep");
    m_saving = rows.number("numTotSaving");
    answerLoanRanges(m_rate, m_period);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(makeFinanceCommandRow(true));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    buildPrintFrame();
    PrintFrameRoom::reserve(layout, printFrame());

    applyRowOrder();
}

// Shows the wait cursor for a calculation asked for by command. activated() calls calculate()
// directly and goes without it.
void frmLoanBuster::calculateCommand() {
    WaitCursor hourglass;
    calculate();
}

// Gathers what a calculation needs; printCommand() uses it too, so both take the inputs in the
// same form. The rate is narrowed to float here.
LoanBusterInput frmLoanBuster::input() const {
    const SharedCalcState::LoanBuster& buster = m_context.state.loanBuster;
    LoanBusterInput in;
    in.principal = buster.principal;
    in.rate = static_cast<float>(buster.rate);
    in.extraPayment = buster.extraPayment;
    in.period = m_windowPeriod;
    // The right-hand column of the last calculation, or zeros if that one ended with a message,
    // since calculate() then clears it.
    in.previous = m_last.withExtra;
    return in;
}

void frmLoanBuster::activated() {
    const SharedCalcState::LoanBuster& buster = m_context.state.loanBuster;
    showQuietly(m_principal, buster.principal);
    showQuietly(m_period, m_windowPeriod);
    showQuietly(m_rate, buster.rate);
    showQuietly(m_extra, buster.extraPayment);
    calculate();
}

// Runs the calculation, stores what it hands back, then fills the columns. If the result carries a
// message, only the loan without extra payments is shown and the right-hand column is cleared.
void frmLoanBuster::calculate() {
    SharedCalcState& state = m_context.state;
    const LoanBusterResult result = calculateLoanBuster(input(), startWorking());
    // Must come after input() has been read, as that takes its previous column from m_last.
    m_last = result;
    // The calculation may return a different extra payment from the one entered. The shared state
    // takes the one used, and showLoan() puts the same figure in the entry.
    state.loanBuster.extraPayment = result.extraPayment;
    // The search's work values are the loan calculator's. Its saved principal is only ever a
    // work value; its repayment is one of the loan's own figures, so the work repayment goes
    // there only where the loan window solves the repayment afresh and cannot be misled by it.
    if (result.savedPrincipal)
        state.loan.savedPrincipal = *result.savedPrincipal;
    if (result.withExtraRecalculated &&
        LoanModes::fromText(state.loan.mode) == LoanMode::MonthlyRepayment)
        state.loan.repayment = result.workRepayment;
    if (result.message) {
        // The column with extra payments was not worked out for these inputs: it shows 0, on
        // screen and on paper, never the figures of an earlier calculation.
        m_last.withExtra = {};
        // Clearing comes before showLoan(), so that it cannot wipe the loan's own figures.
        clearResults();
        showLoan(result);
    } else {
        showLoan(result);
        showWithExtraPayments(result.withExtra);
    }
    showWorking();
    // The message comes last, when both columns and the working are already up to date.
    if (result.message)
        Messages::show(this, MessageIcon::Error, QString::fromStdString(result.message->title),
                       QString::fromStdString(result.message->text));
}

void frmLoanBuster::showLoan(const LoanBusterResult& result) {
    showQuietly(m_repayment, result.repayment);
    showQuietly(m_totalInterest, result.totalInterest);
    showQuietly(m_totalRepayments, result.totalRepayments);
    showQuietly(m_extra, result.extraPayment);
}

// Principal and rate are the same with or without extra payments, so they are repeated from the
// shared state. The other figures come from the calculation. calculate() skips this when there is
// a message.
void frmLoanBuster::showWithExtraPayments(const LoanWithExtraPayments& extra) {
    const SharedCalcState::LoanBuster& buster = m_context.state.loanBuster;
    showQuietly(m_newPrincipal, buster.principal);
    showQuietly(m_newPeriod, extra.newPeriod);
    // Narrowed to float as in input(), so this column shows the rate that was calculated with.
    showQuietly(m_newRate, static_cast<float>(buster.rate));
    showQuietly(m_newRepayment, extra.newRepayment);
    showQuietly(m_newTotalInterest, extra.newTotalInterest);
    showQuietly(m_newTotalRepayments, extra.newTotalRepayments);
    showQuietly(m_saving, extra.totalSaving);
}

void frmLoanBuster::printCommand() {
    // The record holds the inputs as they stand beside the last calculation's results.
    std::optional<PrintRecord> record = FinancePrint::loanBusterRecord(input(), m_last);
    // Without a record nothing is printed, and focus returns to the calculate button.
    if (!record) {
        okButton()->setFocus();
        return;
    }
    // The job is stored in the window before the frame is presented, as that call is given only a
    // width.
    m_job = std::make_unique<PrintJob>(FinanceJobs::record(
        FinancePrint::kLoanBusterTable, std::move(*record), FinancePrint::kLoanBusterReport));
    presentPrintFrameOver(width());
}
