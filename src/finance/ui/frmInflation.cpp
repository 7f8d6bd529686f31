/*
 * Carries a present cost forward over a number of years at a yearly rate and shows the future cost
 * and the buying power. The inputs live in the shared state: activation copies them into the
 * entries, the spin handlers change them there, and the calculation reads them from there, not
 * from the entries. Results go back to the shared state and are also kept in the window for
 * printing. A handler must therefore store its new value before it calculates.
 */
#include "finance/ui/frmInflation.h"

#include "calcstate/SharedCalcState.h"
#include "charts/FinanceJobs.h"
#include "common/PrintJob.h"
#include "controls/NumericEntry.h"
#include "controls/SpinControl.h"
#include "controls/WaitCursor.h"
#include "finance/FinancePrint.h"
#include "finance/ui/PrintFrameRoom.h"
#include "kit/RowGrid.h"
#include "report/PrintFrame.h"
#include "report/ReportRunner.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMostYears = 40;
// Serves both as the lower limit for typing and as the point where the rate spin control wraps.
constexpr double kLowestRate = -5;
constexpr double kHighestRate = 40;
/// The rate spin control wraps from above this to the lowest rate, and back.
constexpr double kHighestSpunRate = 30;
// A quarter is exact in binary, so stepping through quarters lands on exactly 0, which the test in
// spinRate() relies on.
constexpr double kRateStep = 0.25;
constexpr int kFieldWidth = 130;

} // namespace

frmInflation::frmInflation(CalculatorContext& context, QWidget* parent)
    : FinanceWindow(context, QStringLiteral("frmInflation"), QStringLiteral("Inflation"), parent) {
    buildWindow();
}

frmInflation::~frmInflation() = default;

// Builds from the top down. The rows must be added before their entries are looked up by name, and
// the print frame built before room is reserved for it.
void frmInflation::buildWindow() {
    using Row = CalculatorRow;
    SharedCalcState::Inflation& inflation = m_context.state.inflation;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);
    RowGrid rows(*this, grid, kFieldWidth);
    rows.letFieldsWiden();
    rows.add({Row::wholeRand("Present cost", "numPresCost", inflation.presentCost),
              Row::count("Period", "numPeriod", inflation.period)
                  .within(0, kMostYears)
                  .between({}, "year/s."),
              Row::percentage("Inflation rate", "numInflaRate", inflation.rate, kLowestRate,
                              kHighestRate)
                  .between({}, "% p.a."),
              Row::result("Future value/cost", "numFutCost", DisplayMask::Whole),
              Row::result("Buying power", "numBuyPower", DisplayMask::Whole)});
    m_cost = rows.number("numPresCost");
    m_period = rows.number("numPeriod");
    m_rate = rows.number("numInflaRate");
    m_futureCost = rows.number("numFutCost");
    m_buyingPower = rows.number("numBuyPower");
    // The limits are written out in these two messages, so they must be changed together with the
    // constants above.
    answerRange(m_rate, "Incorrect Inflation Rate!",
                "The range of the Inflation Rate is between -5% and 40%");
    answerRange(m_period, "Incorrect Period!", "The maximum period allowed 40 years");

    // In place of the future cost where it is too large to show.
    m_tooLarge = plainLabel(QString::fromUtf8(Inflation::kTooLargeText));
    m_tooLarge->setObjectName("lblTooLarge");
    m_tooLarge->setStyleSheet("color: red; font-weight: bold;");
    m_tooLarge->hide();
    // Grid row 3, counted from 0, is that of the future cost, after present cost, period and rate.
    // A row inserted above it means changing this number.
    grid->addWidget(m_tooLarge, 3, 2, 1, 2);

    auto* periodSpin = new SpinControl(this);
    periodSpin->setObjectName("spPeriod");
    auto* rateSpin = new SpinControl(this);
    rateSpin->setObjectName("spInflation");
    connect(periodSpin, &SpinControl::spinUp, this, [this] { spinPeriod(1); });
    connect(periodSpin, &SpinControl::spinDown, this, [this] { spinPeriod(-1); });
    connect(rateSpin, &SpinControl::spinUp, this, [this] { spinRate(kRateStep); });
    connect(rateSpin, &SpinControl::spinDown, this, [this] { spinRate(-kRateStep); });
    auto* spins = new QHBoxLayout;
    spins->addWidget(plainLabel("Period"));
    spins->addWidget(periodSpin);
    spins->addSpacing(20);
    spins->addWidget(plainLabel("Inflation rate"));
    spins->addWidget(rateSpin);
    spins->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(spins);
    layout->addSpacing(6);
    layout->addLayout(makeFinanceCommandRow(true));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    buildPrintFrame();
    PrintFrameRoom::reserve(layout, printFrame());

    // The spin controls are not made by the row grid, so they are added by hand before the order
    // is applied.
    addToRows({periodSpin, rateSpin});
    applyRowOrder();
}

void frmInflation::activated() {
    const SharedCalcState::Inflation& inflation = m_context.state.inflation;
    showQuietly(m_cost, inflation.presentCost);
    showQuietly(m_period, inflation.period);
    showQuietly(m_rate, inflation.rate);
    calculate();
}

// Works from the shared state, so callers store a changed input there first. The result is also
// kept in m_last, which printCommand() passes on.
void frmInflation::calculate() {
    WaitCursor hourglass;
    SharedCalcState::Inflation& inflation = m_context.state.inflation;
    // Undoes the swap a previous result may have made, so that an ordinary figure is visible again
    // after one that was too large.
    m_tooLarge->hide();
    m_futureCost->show();
    m_last =
        Inflation::project(inflation.presentCost, inflation.period, inflation.rate, startWorking());
    inflation.futureCost = m_last.futureCost;
    inflation.buyingPower = m_last.buyingPower;
    if (m_last.futureCostTooLarge) {
        showQuietly(m_futureCost, 0); // hidden, and holding no earlier figure
        m_futureCost->hide();
        m_tooLarge->show();
    } else {
        showQuietly(m_futureCost, m_last.futureCost);
    }
    // Buying power is shown in both cases, as only the future cost can be replaced by the label.
    showQuietly(m_buyingPower, m_last.buyingPower);
    showWorking();
}

// Steps the period within 1 to 40 and wraps at both ends: 40 up gives 41 and so 1, while 1 down
// gives 0 and so 40, with a beep. A period of 0 is left alone and nothing is recalculated.
void frmInflation::spinPeriod(int step) {
    SharedCalcState::Inflation& inflation = m_context.state.inflation;
    if (inflation.period == 0) {
        okButton()->setFocus();
        return;
    }
    double period = inflation.period + step;
    // Wraps to 1 and not to 0, because at 0 the early return above would stop further spinning.
    if (period > kMostYears)
        period = 1;
    if (period == 0) {
        QApplication::beep();
        period = kMostYears;
    }
    inflation.period = period;
    showQuietly(m_period, period);
    calculate();
    okButton()->setFocus();
}

void frmInflation::spinRate(double step) {
    SharedCalcState::Inflation& inflation = m_context.state.inflation;
    double rate = inflation.rate + step;
    if (step > 0) {
        if (rate == 0)
            QApplication::beep();
        if (rate > kHighestSpunRate)
            rate = kLowestRate;
    } else if (rate < kLowestRate) {
        rate = kHighestSpunRate;
    }
    inflation.rate = rate;
    showQuietly(m_rate, rate);
    calculate();
    okButton()->setFocus();
}

// Combines the inputs now in the shared state with the results in m_last. Without a record there
// is no job, and focus goes back to the calculate button.
void frmInflation::printCommand() {
    const SharedCalcState::Inflation& inflation = m_context.state.inflation;
    std::optional<PrintRecord> record = FinancePrint::inflationRecord(
        inflation.presentCost, inflation.period, inflation.rate, m_last);
    if (!record) {
        okButton()->setFocus();
        return;
    }
    m_job = std::make_unique<PrintJob>(FinanceJobs::record(
        FinancePrint::kInflationTable, std::move(*record), FinancePrint::kInflationReport));
    presentPrintFrameOver(width());
}
