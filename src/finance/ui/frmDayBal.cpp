/*
 * Works out the interest accrued on a capital amount between two dates and prints it. The shared
 * dailyBalance state is the source of truth: the fields and spin controls write to it, activated()
 * refills the fields from it, and calculate() reads its inputs there. The last result stays in
 * m_last, from which printCommand builds the print record. Code that sets a field itself does so
 * quietly, so it must update the state and call calculate() on its own.
 */
#include "finance/ui/frmDayBal.h"

#include "calcstate/SharedCalcState.h"
#include "charts/FinanceJobs.h"
#include "common/DaySerial.h"
#include "common/PrintJob.h"
#include "controls/DateEntry.h"
#include "controls/Messages.h"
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

constexpr double kHighestRate = 40;
constexpr int kFieldWidth = 120;
/// The rate spin control wraps at this rate; the field takes no more than kHighestRate, so a
/// spun rate is capped there.
constexpr double kHighestSpunRate = 50;
/// The end date lies at most this many days after the start date (about 30 years).
constexpr int kMostDays = 10960;
/// A stored date from this day number on is a real date (1 January 1800 marks none).
constexpr int kFirstRealDate = -36520;

} // namespace

frmDayBal::frmDayBal(CalculatorContext& context, QWidget* parent)
    : FinanceWindow(context, QStringLiteral("frmDayBal"), QStringLiteral("Daily Balance"), parent) {
    buildWindow();
}

frmDayBal::~frmDayBal() = default;

void frmDayBal::buildWindow() {
    using Row = CalculatorRow;
    SharedCalcState::DailyBalance& balance = m_context.state.dailyBalance;
    // The capital and the rate are kept in single precision, as the calculation takes them.
    Row capital = Row::randAndCents("Capital amount", "numCapAmount", balance.capital);
    // Replaces the row's usual store so that the state holds the rounded value: a rate of 10.1
    // typed in the next such row is kept as about 10.1000004. The lambda holds a reference, so the
    // shared state must outlive the window.
    capital.store = [&balance](double value) { balance.capital = static_cast<float>(value); };
    Row rate = Row::percentage("Interest rate", "numIntRate", balance.rate, 0, kHighestRate)
                   .between({}, "% p.a.");
    rate.store = [&balance](double value) { balance.rate = static_cast<float>(value); };
    Row days = Row::result("Number of days", "numDays", DisplayMask::Whole).withoutRand();

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);
    RowGrid rows(*this, grid, kFieldWidth);
    rows.letFieldsWiden();
    rows.add({capital, Row::date("Start date", "dtStartDate", balance.startDate),
              Row::date("End date", "dtEndDate", balance.endDate), rate,
              Row::result("Interest accrued", "numIntAccrued", DisplayMask::TwoDecimals), days});
    // The fields are looked up by the names given to the rows, so this must come after rows.add.
    m_capital = rows.number("numCapAmount");
    m_rate = rows.number("numIntRate");
    m_interest = rows.number("numIntAccrued");
    m_days = rows.number("numDays");
    m_days->setKind(NumericEntry::Kind::Long); // a count of days
    m_start = rows.date("dtStartDate");
    m_end = rows.date("dtEndDate");
    // Either date may be left empty: the calculation then waits for it.
    for (DateEntry* date : {m_start, m_end})
        date->setAllowEmpty(true);
    // Clearing a field also marks the date as not set in the shared state, which would otherwise
    // keep the old date and bring it back on the next activation.
    connect(m_start, &DateEntry::dateCleared, this,
            [&balance] { balance.startDate = DaySerial::kDateNotSet; });
    connect(m_end, &DateEntry::dateCleared, this,
            [&balance] { balance.endDate = DaySerial::kDateNotSet; });
    answerRange(m_rate, "Incorrect Interest Rate!", "The maximum Interest Rate allowed is 40%");
    answerDates();

    auto* rateSpin = new SpinControl(this);
    rateSpin->setObjectName("spRate");
    auto* dateSpin = new SpinControl(this);
    dateSpin->setObjectName("spDate");
    connect(rateSpin, &SpinControl::spinUp, this, [this] { spinRate(1); });
    connect(rateSpin, &SpinControl::spinDown, this, [this] { spinRate(-1); });
    connect(dateSpin, &SpinControl::spinUp, this, [this] { spinDate(1); });
    connect(dateSpin, &SpinControl::spinDown, this, [this] { spinDate(-1); });
    auto* spins = new QHBoxLayout;
    spins->addWidget(plainLabel("Interest rate"));
    spins->addWidget(rateSpin);
    spins->addSpacing(20);
    spins->addWidget(plainLabel("Date"));
    spins->addWidget(dateSpin);
    spins->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(spins);
    layout->addSpacing(6);
    layout->addLayout(makeFinanceCommandRow(true));
    // The window follows its layout's size hint, which is how the spacer added by
    // PrintFrameRoom::reserve makes the window itself wider.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The frame has to exist before room is reserved, because its size hint sets the width.
    buildPrintFrame();
    PrintFrameRoom::reserve(layout, printFrame());

    addToRows({rateSpin, dateSpin});
    applyRowOrder();
}

// Connects the date fields' limits and error messages. The lambdas read the state when the signal
// arrives, so they see the current dates and not those at connection time.
void frmDayBal::answerDates() {
    const SharedCalcState::DailyBalance& balance = m_context.state.dailyBalance;
    // Each date field's allowed range follows the other date as the field gets the focus.
    connect(m_end, &DateEntry::focusEntered, this, [this, &balance] {
        // The end date may equal the start date: a start of day 40000 allows 40000 to 50960.
        if (balance.startDate > 0) {
            m_end->setEarliest(balance.startDate);
            m_end->setLatest(balance.startDate + kMostDays);
        }
    });
    connect(m_start, &DateEntry::focusEntered, this, [this, &balance] {
        // The start date must lie at least a day before the end date: an end of day 50960 allows
        // 40000 to 50959.
        if (balance.endDate > 0) {
            m_start->setEarliest(balance.endDate - kMostDays);
            m_start->setLatest(balance.endDate - 1);
        }
    });
    for (DateEntry* date : {m_start, m_end})
        connect(date, &DateEntry::invalidDate, this, [this, date](const QString& text) {
            // An empty field is a permitted state here, so it brings no message and the focus is
            // left alone.
            if (text.trimmed().isEmpty())
                return;
            Messages::show(this, MessageIcon::Error, "INVALID DATE",
                           "The date entered is invalid please enter a valid date.");
            focusToType(date);
        });
    connect(m_end, &DateEntry::outOfRange, this, [this] {
        Messages::show(this, MessageIcon::Error, "DATE OUT OF RANGE",
                       "The date entered is more than 30 years(360 months) after " +
                           m_start->text() + ".");
        focusToType(m_end);
    });
    connect(m_start, &DateEntry::outOfRange, this, [this] {
        Messages::show(this, MessageIcon::Error, "DATE OUT OF RANGE",
                       "The date entered is more than 30 years(360 months) before " +
                           m_end->text() + ".");
        focusToType(m_start);
    });
}

// Refills the fields from the shared state, then calculates, so the results match what is shown.
void frmDayBal::activated() {
    const SharedCalcState::DailyBalance& balance = m_context.state.dailyBalance;
    showQuietly(m_capital, balance.capital);
    showQuietly(m_rate, balance.rate);
    for (auto [field, serial] :
         {std::pair{m_start, balance.startDate}, std::pair{m_end, balance.endDate}}) {
        // With signals blocked, clear() cannot set off dateCleared and write to the state that is
        // being read.
        const QSignalBlocker quiet(field);
        if (serial >= kFirstRealDate)
            field->setDate(serial);
        else
            field->clear();
    }
    calculate();
}

void frmDayBal::calculate() {
    // Without both dates there is nothing to calculate. Resetting m_last along with the shown
    // results keeps a later print from being given the earlier figures.
    if (!m_start->date() || !m_end->date()) {
        m_last = {};
        clearResults();
        return;
    }
    WaitCursor hourglass;
    const SharedCalcState::DailyBalance& balance = m_context.state.dailyBalance;
    // startWorking() is passed into the calculation to take down its steps, so showWorking() comes
    // after the calculation has finished.
    m_last =
        calculateDailyBalance(static_cast<float>(balance.capital), static_cast<float>(balance.rate),
                              balance.startDate, balance.endDate, startWorking());
    showQuietly(m_interest, m_last.interest);
    showQuietly(m_days, m_last.days);
    showWorking();
}

// Moves the end date by the given days; the start date stays put, and without one the spin does
// nothing.
void frmDayBal::spinDate(int days) {
    SharedCalcState::DailyBalance& balance = m_context.state.dailyBalance;
    if (!m_start->date())
        return;
    // An end date not set yet starts from the start date; it never falls before it.
    int end = (m_end->date() ? balance.endDate : balance.startDate) + days;
    // With a start of day 40000 and no end date, a spin up gives 40001; a spin down gives 39999,
    // which is raised to 40000.
    if (end < balance.startDate)
        end = balance.startDate;
    // The state is written here because the field's signals are blocked below and calculate()
    // reads the end date from the state.
    balance.endDate = end;
    {
        const QSignalBlocker quiet(m_end);
        m_end->setDate(end);
    }
    calculate();
}

// Moves the rate one step up or down, applies the limits, then stores, shows and recalculates. A
// zero rate is left as it is, so spinning works from a rate already entered.
void frmDayBal::spinRate(double sign) {
    SharedCalcState::DailyBalance& balance = m_context.state.dailyBalance;
    if (balance.rate == 0)
        return;
    double rate = balance.rate + sign * balance.rateStep;
    if (sign > 0) {
        if (rate == 0)
            QApplication::beep();
        if (rate > kHighestSpunRate)
            rate = balance.rateStep;
    } else if (rate == 0) {
        // With a step of 0.5, a spin down from 0.5 reaches 0 and wraps to 50, which the field's
        // limit below then brings to 40.
        QApplication::beep();
        rate = kHighestSpunRate;
    }
    // The field takes no rate above its limit: a spin past it stops there, with a beep.
    if (rate > kHighestRate) {
        // With the same step, 39.5 goes up to 40 without a beep, and a further spin gives 40.5,
        // which beeps and stays at 40.
        QApplication::beep();
        rate = kHighestRate;
    }
    // The state is updated first, since both the field and calculate() take the rate from it.
    balance.rate = static_cast<float>(rate);
    showQuietly(m_rate, balance.rate);
    calculate();
    okButton()->setFocus();
}

void frmDayBal::printCommand() {
    const SharedCalcState::DailyBalance& balance = m_context.state.dailyBalance;
    // The record comes from the current inputs and the last result; when none can be made, the
    // focus goes to OK and no print frame appears.
    std::optional<PrintRecord> record = FinancePrint::dailyBalanceRecord(
        static_cast<float>(balance.capital), static_cast<float>(balance.rate), balance.startDate,
        balance.endDate, m_last);
    if (!record) {
        okButton()->setFocus();
        return;
    }
    // The job must be in place before the frame is shown, as sendPrint does nothing without one.
    // The record is moved into it and must not be used afterwards.
    m_job = std::make_unique<PrintJob>(FinanceJobs::record(
        FinancePrint::kDailyBalanceTable, std::move(*record), FinancePrint::kDailyBalanceReport));
    presentPrintFrameOver(width());
}
