#include "finance/ui/frmLoanBuster.h"

#include "calcstate/SharedCalcState.h"
#include "common/PrintJob.h"
#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "controls/WaitCursor.h"
#include "finance/FinancePrint.h"
#include "finance/LoanCalculation.h"
#include "finance/LoanMode.h"
#include "finance/PeriodSearch.h"
#include "finance/ui/FinanceJobs.h"
#include "finance/ui/PrintFrameRoom.h"
#include "report/PrintFrame.h"
#include "report/ReportRunner.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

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

void frmLoanBuster::buildWindow() {
    auto field = [this](const char* name, DisplayMask mask, bool result) {
        auto* f = new NumericEntry(this);
        f->setObjectName(name);
        f->setMask(mask);
        f->setResultField(result);
        f->setMinimumWidth(120);
        return f;
    };
    m_principal = field("numPrinAmount", DisplayMask::TwoDecimals, false);
    m_period = new NumericEntry(NumericEntry::Kind::Long, this);
    m_period->setObjectName("numPeriod");
    m_period->setMinimum(0);
    m_period->setMaximum(LoanSearch::kMaxPeriodMonths);
    m_rate = field("numIntRate", DisplayMask::ThreeDecimals, false);
    m_rate->setMinimum(0);
    m_rate->setMaximum(kLoanRateLimit);
    m_extra = field("numXtraPay", DisplayMask::TwoDecimals, false);
    m_repayment = field("numMonRep", DisplayMask::TwoDecimals, true);
    m_totalInterest = field("numTotInt", DisplayMask::TwoDecimals, true);
    m_totalRepayments = field("numTotRep", DisplayMask::TwoDecimals, true);
    m_newPrincipal = field("numXPrinAmount", DisplayMask::TwoDecimals, true);
    m_newPeriod = field("numXPeriod", DisplayMask::Whole, true);
    m_newRate = field("numXIntRate", DisplayMask::ThreeDecimals, true);
    m_newRepayment = field("numXMonRep", DisplayMask::TwoDecimals, true);
    m_newTotalInterest = field("numXTotInt", DisplayMask::TwoDecimals, true);
    m_newTotalRepayments = field("numXTotRep", DisplayMask::TwoDecimals, true);
    m_saving = field("numTotSaving", DisplayMask::TwoDecimals, true);

    SharedCalcState::LoanBuster& buster = m_context.state.loanBuster;
    connect(m_principal, &NumericEntry::valueChanged, this,
            [&buster](double value) { buster.principal = value; });
    connect(m_rate, &NumericEntry::valueChanged, this,
            [&buster](double value) { buster.rate = value; });
    connect(m_extra, &NumericEntry::valueChanged, this,
            [&buster](double value) { buster.extraPayment = value; });
    connect(m_period, &NumericEntry::valueChanged, this,
            [this](double value) { m_windowPeriod = static_cast<short>(value); });
    answerRange(m_rate, "Incorrect Interest Rate!", "The maximum interest rate allowed is 50%");
    answerRange(m_period, "Incorrect Period!", "The maximum period  allowed is 600 months");

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);
    auto* without = plainLabel("Without extra payments");
    auto* with = plainLabel("With extra payments");
    without->setStyleSheet("font-weight: bold;");
    with->setStyleSheet("font-weight: bold;");
    grid->addWidget(without, 0, 2);
    grid->addWidget(with, 0, 4);
    int row = 1;
    auto addRow = [&](const QString& text, const QString& unit, QWidget* left, QWidget* right,
                      const QString& after = QString()) {
        grid->addWidget(plainLabel(text), row, 0);
        grid->addWidget(plainLabel(unit), row, 1);
        if (left)
            grid->addWidget(left, row, 2);
        if (right)
            grid->addWidget(right, row, 4);
        if (!after.isEmpty())
            grid->addWidget(plainLabel(after), row, 5);
        ++row;
    };
    addRow("Principal amount", ": R", m_principal, m_newPrincipal);
    addRow("Period", ":", m_period, m_newPeriod, "months");
    addRow("Interest rate", ":", m_rate, m_newRate, "% p.a.");
    addRow("Monthly repayment", ": R", m_repayment, m_newRepayment);
    addRow("Total interest", ": R", m_totalInterest, m_newTotalInterest);
    addRow("Total repayments", ": R", m_totalRepayments, m_newTotalRepayments);
    addRow("Extra voluntary payments", ": R", m_extra, nullptr);
    grid->addWidget(rule(1, this), row++, 2);
    addRow("Total saving", ": R", m_saving, nullptr);
    grid->addWidget(rule(3, this), row++, 2);
    grid->setColumnMinimumWidth(3, 16);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(makeFinanceCommandRow(true));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    buildPrintFrame();
    PrintFrameRoom::reserve(layout, printFrame());

    addToRows({m_principal, m_period, m_rate, m_extra});
    applyRowOrder();
    declareResults({m_repayment, m_totalInterest, m_totalRepayments, m_newPrincipal, m_newPeriod,
                    m_newRate, m_newRepayment, m_newTotalInterest, m_newTotalRepayments, m_saving});
}

void frmLoanBuster::calculateCommand() {
    WaitCursor hourglass;
    calculate();
}

LoanBusterInput frmLoanBuster::input() const {
    const SharedCalcState::LoanBuster& buster = m_context.state.loanBuster;
    LoanBusterInput in;
    in.principal = buster.principal;
    in.rate = static_cast<float>(buster.rate);
    in.extraPayment = buster.extraPayment;
    in.period = m_windowPeriod;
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

void frmLoanBuster::calculate() {
    SharedCalcState& state = m_context.state;
    const LoanBusterResult result = calculateLoanBuster(input(), startWorking());
    m_last = result;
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
        clearResults();
        showLoan(result);
    } else {
        showLoan(result);
        showWithExtraPayments(result.withExtra);
    }
    showWorking();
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

void frmLoanBuster::showWithExtraPayments(const LoanWithExtraPayments& extra) {
    const SharedCalcState::LoanBuster& buster = m_context.state.loanBuster;
    showQuietly(m_newPrincipal, buster.principal);
    showQuietly(m_newPeriod, extra.newPeriod);
    showQuietly(m_newRate, static_cast<float>(buster.rate));
    showQuietly(m_newRepayment, extra.newRepayment);
    showQuietly(m_newTotalInterest, extra.newTotalInterest);
    showQuietly(m_newTotalRepayments, extra.newTotalRepayments);
    showQuietly(m_saving, extra.totalSaving);
}

void frmLoanBuster::printCommand() {
    // The record holds the inputs as they stand beside the last calculation's results.
    std::optional<PrintRecord> record = FinancePrint::loanBusterRecord(input(), m_last);
    if (!record) {
        okButton()->setFocus();
        return;
    }
    m_job = std::make_unique<PrintJob>(FinanceJobs::record(
        FinancePrint::kLoanBusterTable, std::move(*record), FinancePrint::kLoanBusterReport));
    presentPrintFrameOver(width());
}
