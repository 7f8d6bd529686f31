#include "finance/ui/frmInflation.h"

#include "calcstate/SharedCalcState.h"
#include "common/FieldLimits.h"
#include "common/PrintJob.h"
#include "controls/NumericEntry.h"
#include "controls/SpinControl.h"
#include "controls/WaitCursor.h"
#include "finance/FinancePrint.h"
#include "finance/ui/FinanceJobs.h"
#include "finance/ui/PrintFrameRoom.h"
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
constexpr double kLowestRate = -5;
constexpr double kHighestRate = 40;
/// The rate spin control wraps from above this to the lowest rate, and back.
constexpr double kHighestSpunRate = 30;
constexpr double kRateStep = 0.25;

} // namespace

frmInflation::frmInflation(CalculatorContext& context, QWidget* parent)
    : FinanceWindow(context, QStringLiteral("frmInflation"), QStringLiteral("Inflation"), parent) {
    buildWindow();
}

frmInflation::~frmInflation() = default;

void frmInflation::buildWindow() {
    auto field = [this](const char* name, NumericEntry::Kind kind, DisplayMask mask, bool result) {
        auto* f = new NumericEntry(kind, this);
        f->setObjectName(name);
        f->setMask(mask);
        f->setResultField(result);
        f->setMinimumWidth(130);
        return f;
    };
    m_cost = field("numPresCost", NumericEntry::Kind::Long, DisplayMask::Whole, false);
    m_cost->setMinimum(-FieldLimits::kLargestAmount);
    m_period = field("numPeriod", NumericEntry::Kind::Long, DisplayMask::Whole, false);
    m_period->setMinimum(0);
    m_period->setMaximum(kMostYears);
    m_rate = field("numInflaRate", NumericEntry::Kind::Double, DisplayMask::ThreeDecimals, false);
    m_rate->setMinimum(kLowestRate);
    m_rate->setMaximum(kHighestRate);
    m_futureCost = field("numFutCost", NumericEntry::Kind::Double, DisplayMask::Whole, true);
    m_buyingPower = field("numBuyPower", NumericEntry::Kind::Double, DisplayMask::Whole, true);
    m_tooLarge = plainLabel(QString::fromUtf8(Inflation::kTooLargeText));
    m_tooLarge->setObjectName("lblTooLarge");
    m_tooLarge->setStyleSheet("color: red; font-weight: bold;");
    m_tooLarge->hide();

    SharedCalcState::Inflation& inflation = m_context.state.inflation;
    connect(m_cost, &NumericEntry::valueChanged, this,
            [&inflation](double value) { inflation.presentCost = value; });
    connect(m_period, &NumericEntry::valueChanged, this,
            [&inflation](double value) { inflation.period = value; });
    connect(m_rate, &NumericEntry::valueChanged, this,
            [&inflation](double value) { inflation.rate = value; });
    answerRange(m_rate, "Incorrect Inflation Rate!",
                "The range of the Inflation Rate is between -5% and 40%");
    answerRange(m_period, "Incorrect Period!", "The maximum period allowed 40 years");

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);
    auto addRow = [&](int row, const QString& text, const QString& unit, QWidget* field,
                      const QString& after = QString()) {
        grid->addWidget(plainLabel(text), row, 0);
        grid->addWidget(plainLabel(unit), row, 1, Qt::AlignRight);
        grid->addWidget(field, row, 2);
        if (!after.isEmpty())
            grid->addWidget(plainLabel(after), row, 3);
    };
    addRow(0, "Present cost", "R", m_cost);
    addRow(1, "Period", "", m_period, "year/s.");
    addRow(2, "Inflation rate", "", m_rate, "% p.a.");
    addRow(3, "Future value/cost", "R", m_futureCost);
    grid->addWidget(m_tooLarge, 3, 2, 1, 2);
    addRow(4, "Buying power", "R", m_buyingPower);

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

    addToRows({m_cost, m_period, m_rate, periodSpin, rateSpin});
    applyRowOrder();
    declareResults({m_futureCost, m_buyingPower});
}

void frmInflation::activated() {
    const SharedCalcState::Inflation& inflation = m_context.state.inflation;
    showQuietly(m_cost, inflation.presentCost);
    showQuietly(m_period, inflation.period);
    showQuietly(m_rate, inflation.rate);
    calculate();
}

void frmInflation::calculate() {
    WaitCursor hourglass;
    SharedCalcState::Inflation& inflation = m_context.state.inflation;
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
    showQuietly(m_buyingPower, m_last.buyingPower);
    showWorking();
}

void frmInflation::spinPeriod(int step) {
    SharedCalcState::Inflation& inflation = m_context.state.inflation;
    if (inflation.period == 0) {
        okButton()->setFocus();
        return;
    }
    double period = inflation.period + step;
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
