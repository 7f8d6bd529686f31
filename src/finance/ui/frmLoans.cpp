#include "finance/ui/frmLoans.h"

#include "calcstate/SharedCalcState.h"
#include "charts/FinanceCharts.h"
#include "charts/FinanceJobs.h"
#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "controls/WaitCursor.h"
#include "finance/AmortisationSchedule.h"
#include "finance/PeriodSearch.h"
#include "finance/RateSearch.h"
#include "finance/ui/ChartPanel.h"
#include "finance/ui/LoanGridFrame.h"
#include "finance/ui/LoanPrintOptions.h"
#include "kit/RowGrid.h"
#include "report/PrintFrame.h"
#include "report/ReportRunner.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QColor kSolvedColour(Qt::yellow);
const QColor kInputColour(Qt::white);
constexpr int kFieldWidth = 130;

} // namespace

frmLoans::frmLoans(CalculatorContext& context, QWidget* parent)
    : FinanceWindow(context, QStringLiteral("frmLoans"), QStringLiteral("Loans"), parent) {
    buildFields();
    buildButtons();
}

void frmLoans::buildFields() {
    using Row = CalculatorRow;
    SharedCalcState::Loan& loan = m_context.state.loan;
    m_error = new QLabel(QStringLiteral("   Error"), this);
    m_error->setObjectName("lblError");
    m_error->setStyleSheet("color: red; font-weight: bold;");
    m_error->hide();
    m_modeText = plainLabel(QString());
    m_modeText->setObjectName("lblCalcMode");
    m_modeText->setStyleSheet("font-weight: bold;");

    auto* heading = plainLabel(QStringLiteral("Loans :"));
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    heading->setFont(big);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    RowGrid rows(*this, grid, kFieldWidth, {0, 1, 2, 3, {}});
    rows.letFieldsWiden();
    grid->addWidget(heading, rows.takeRow(), 0, 1, 2);
    const int modeRow = rows.takeRow();
    grid->addWidget(plainLabel(QStringLiteral("Calculate mode")), modeRow, 0);
    grid->addWidget(m_modeText, modeRow, 1, 1, 3);
    const QString amount = QStringLiteral(": R");
    rows.add({Row::randAndCents("Principal amount", "numPrinAmount", loan.principal)
                  .between(amount, {})
                  .keyed("principal"),
              Row::count("Period", "numPeriod", loan.period)
                  .within(0, LoanSearch::kMaxPeriodMonths)
                  .between(":", "months.")
                  .keyed("period"),
              loanRateRow(loan.rate)});
    // A solved rate beyond the field's limit is shown with the word beside it.
    grid->addWidget(m_error, rows.lastRow(), 4);
    rows.add(
        {Row::randAndCents("Monthly repayment", "numMonRePay", loan.repayment)
             .between(amount, {})
             .keyed("repayment"),
         Row::result("Total Interest", "numAns1", DisplayMask::TwoDecimals).between(amount, {}),
         Row::result("Total Repayments", "numAns2", DisplayMask::TwoDecimals).between(amount, {})});
    m_principal = rows.number("numPrinAmount");
    m_period = rows.number("numPeriod");
    m_rate = rows.number("numIntRate");
    m_repayment = rows.number("numMonRePay");
    m_totalInterest = rows.number("numAns1");
    m_totalRepayments = rows.number("numAns2");
    answerLoanRanges(m_rate, m_period);

    // The totals' rows, label and all, show only after "&Fin. charges".
    for (const int row : {rows.lastRow() - 1, rows.lastRow()})
        for (int column = 0; column <= 3; ++column)
            if (QLayoutItem* item = grid->itemAtPosition(row, column))
                m_totalsRow << item->widget();
    for (QWidget* widget : m_totalsRow) {
        QSizePolicy keep = widget->sizePolicy();
        keep.setRetainSizeWhenHidden(true); // the window keeps its size as totals come and go
        widget->setSizePolicy(keep);
        widget->hide();
    }

    auto* modeFrame = new QGroupBox(QStringLiteral("Calculate Mode"), this);
    modeFrame->setObjectName("fraCalcMode");
    auto* modeLayout = new QVBoxLayout(modeFrame);
    for (int i = 0; i < 4; ++i) {
        const auto mode = static_cast<LoanMode>(i);
        auto* option = new QRadioButton(QString::fromUtf8(LoanModes::text(mode)), modeFrame);
        option->setObjectName(QStringLiteral("optLoanCalc(%1)").arg(i));
        modeLayout->addWidget(option);
        connect(option, &QRadioButton::clicked, this, [this, mode] { chooseMode(mode); });
        m_modes[static_cast<std::size_t>(i)] = option;
    }
    m_modes[0]->setChecked(true);

    auto* top = new QHBoxLayout;
    top->addLayout(grid);
    top->addSpacing(16);
    top->addWidget(modeFrame, 0, Qt::AlignTop);
    auto* form = new QVBoxLayout;
    form->addLayout(top);
    form->setObjectName("formLayout");
    auto* outer = new QHBoxLayout(this);
    outer->addLayout(form);
    m_charts = new ChartPanel(this);
    outer->addWidget(m_charts);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    m_gridFrame = new LoanGridFrame(this);
}

void frmLoans::buildButtons() {
    auto button = [this](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        return b;
    };
    auto* finCharges = button("&Fin. charges", "cmdFinCharges");
    auto* monthly = button("Mo&nthly Amort.", "cmdMonAmort");
    auto* annual = button("&Annual Amort.", "cmdAnnAmort");
    connect(finCharges, &QPushButton::clicked, this, &frmLoans::toggleTotals);
    connect(monthly, &QPushButton::clicked, this, &frmLoans::showMonthlyGrid);
    connect(annual, &QPushButton::clicked, this, &frmLoans::showAnnualGrid);
    const QList<QPushButton*> own{finCharges, monthly, annual};
    QHBoxLayout* row = makeFinanceCommandRow(false, own);
    connect(m_gridFrame, &LoanGridFrame::closed, this, [this] { okButton()->setFocus(); });
    auto* form = findChild<QVBoxLayout*>("formLayout");
    form->addSpacing(8);
    form->addLayout(row);
    // Where the charts make the window taller than the form, the room goes below the rows.
    form->addStretch(1);

    m_printOptions = new LoanPrintOptions;
    buildPrintFrame(m_printOptions);

    // The fields in the order they are typed (a solved field drops out of it), then the modes.
    for (QRadioButton* option : m_modes)
        addToRows({option});
    applyRowOrder({okButton(), commandButton(Command::Calculate), finCharges, monthly, annual,
                   commandButton(Command::Print)});
}

void frmLoans::calculateCommand() {
    WaitCursor hourglass;
    LoanCalc(true);
}

LoanMode frmLoans::mode() const {
    return LoanModes::fromText(m_context.state.loan.mode).value_or(LoanMode::MonthlyRepayment);
}

LoanFigures frmLoans::figures() const {
    const SharedCalcState::Loan& loan = m_context.state.loan;
    return {loan.principal, loan.period, loan.rate, loan.repayment};
}

void frmLoans::chooseMode(LoanMode chosen) {
    m_context.state.loan.mode = std::string(LoanModes::text(chosen));
    m_modes[static_cast<std::size_t>(chosen)]->setChecked(true);
    m_modeText->setText(QString::fromUtf8(LoanModes::text(chosen)));
    // A solved rate shows as the search found it, above the typed limit too (then with
    // "   Error" beside it); a typed rate keeps the limit. A solved rate above the limit is no
    // rate the user could type, so another mode clears it rather than cutting it to the limit
    // unseen: the loan is never worked out from a rate that is not the one shown.
    if (chosen != LoanMode::InterestRate && m_rate->value() > kLoanRateLimit) {
        m_context.state.loan.rate = 0;
        showQuietly(m_rate, 0);
        m_error->hide();
    }
    m_rate->setMaximum(chosen == LoanMode::InterestRate ? LoanSearch::kRateSearchCeiling
                                                        : kLoanRateLimit);
    const std::array<NumericEntry*, 4> fields = {m_repayment, m_principal, m_period, m_rate};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const bool solved = i == static_cast<std::size_t>(chosen);
        fields[i]->setResultField(solved);
        fields[i]->setHighlight(solved ? kSolvedColour : kInputColour);
    }
    focusToType(chosen == LoanMode::PrincipalAmount ? m_period : m_principal);
}

void frmLoans::activated() {
    chooseMode(mode());
    const SharedCalcState::Loan& loan = m_context.state.loan;
    showQuietly(m_principal, loan.principal);
    showQuietly(m_period, loan.period);
    showQuietly(m_rate, loan.rate);
    showQuietly(m_repayment, loan.repayment);
    // Activation solves quietly: a message here would come back with every return to the
    // window; "&Calculate" tells.
    LoanCalc(false);
    showTotals(loan.totalsShown == "DOWN");
}

LoanResult frmLoans::LoanCalc(bool tell) {
    SharedCalcState::Loan& loan = m_context.state.loan;
    m_error->hide();
    const LoanResult result = ::LoanCalc({mode(), figures(), loan.savedPrincipal}, startWorking());
    loan.principal = result.loan.principal;
    loan.period = result.loan.period;
    loan.rate = result.loan.rate;
    loan.repayment = result.loan.repayment;
    loan.savedPrincipal = result.savedPrincipal;
    m_error->setVisible(result.rateAboveLimit);
    showFigures();
    if (result.message)
        clearResults(); // not solved: no totals of a loan that was not worked out
    showWorking();
    refreshCharts();
    if (tell && result.message)
        showRefusal(*result.message);
    return result;
}

void frmLoans::showFigures() {
    const SharedCalcState::Loan& loan = m_context.state.loan;
    showQuietly(m_principal, loan.principal);
    showQuietly(m_period, loan.period);
    showQuietly(m_rate, loan.rate);
    showQuietly(m_repayment, loan.repayment);
    if (loan.totalsShown == "DOWN") {
        showQuietly(m_totalInterest, figures().totalInterest());
        showQuietly(m_totalRepayments, figures().totalRepayments());
    }
}

void frmLoans::showTotals(bool shown) {
    m_context.state.loan.totalsShown = shown ? "DOWN" : "UP";
    for (QWidget* widget : m_totalsRow)
        widget->setVisible(shown);
    showFigures();
}

void frmLoans::toggleTotals() {
    showTotals(m_context.state.loan.totalsShown != "DOWN");
}

void frmLoans::showMonthlyGrid() {
    SharedCalcState::Amortisation& amortisation = m_context.state.amortisation;
    const auto months = Amortisation::monthly(figures());
    amortisation.monthlyGridFlag = months ? 1 : 0;
    if (!months) {
        focusToType(m_principal);
        return;
    }
    m_gridFrame->showMonthly(*months);
    m_gridFrame->move((width() - m_charts->width() - m_gridFrame->width()) / 2, 4);
    m_gridFrame->grid()->setFocus();
}

void frmLoans::showAnnualGrid() {
    SharedCalcState::Amortisation& amortisation = m_context.state.amortisation;
    const auto years = Amortisation::annual(figures());
    amortisation.annualGridFlag = years ? 1 : 0;
    if (!years) {
        focusToType(m_principal);
        return;
    }
    amortisation.fullYears = static_cast<short>(years->fullYears);
    amortisation.fullYearsCopy = amortisation.fullYears;
    amortisation.annualStatus = static_cast<short>(years->status);
    amortisation.rowCount = static_cast<short>(years->rows.size());
    m_gridFrame->showAnnual(*years);
    m_gridFrame->move((width() - m_charts->width() - m_gridFrame->width()) / 2, 4);
    m_gridFrame->grid()->setFocus();
}

void frmLoans::refreshCharts() {
    const LoanFigures loan = figures();
    const auto months = Amortisation::monthly(loan);
    const auto years = Amortisation::annualForPrint(loan);
    if (!months || !years) {
        m_charts->clearCharts();
        return;
    }
    m_charts->setCharts(
        {FinanceCharts::balanceChart(*months), FinanceCharts::yearlyChart(years->rows)});
}

void frmLoans::printCommand() {
    presentPrintFrameOver(width() - m_charts->width());
}

void frmLoans::sendPrint(short destination) {
    WaitCursor hourglass;
    LoanCalc(false);
    const std::optional<PrintJob> job =
        FinanceJobs::loan(mode(), figures(), m_context.state.loan.totalsShown == "DOWN",
                          m_printOptions->amortisation());
    if (!job) {
        // Nothing to print: the print frame stays open.
        QTimer::singleShot(0, printFrame(), &PrintFrame::present);
        return;
    }
    m_context.reportRunner.setDestination(destination);
    printWithWorking(*job);
}
