#pragma once

#include "finance/DailyBalance.h"
#include "finance/ui/FinanceWindow.h"

#include <memory>

class DateEntry;
class NumericEntry;
struct PrintJob;

/// "Daily Balance": the simple interest a capital amount earns between two dates at a yearly
/// rate, on actual days and a 365-day year. Capital, rate and the two dates live in the shared
/// state; a spin control moves the end date a day, another steps the rate.
class frmDayBal : public FinanceWindow {
    Q_OBJECT
public:
    explicit frmDayBal(CalculatorContext& context, QWidget* parent = nullptr);
    ~frmDayBal() override;

    /// "&Calculate": works out days and interest when both dates are set.
    void calculate();

protected:
    void activated() override;
    void calculateCommand() override { calculate(); }
    void printCommand() override;

private:
    void buildWindow();
    void answerDates();
    void spinDate(int days);
    void spinRate(double sign);

    NumericEntry* m_capital = nullptr;
    DateEntry* m_start = nullptr;
    DateEntry* m_end = nullptr;
    NumericEntry* m_rate = nullptr;
    NumericEntry* m_interest = nullptr;
    NumericEntry* m_days = nullptr;
    DailyBalanceResult m_last;
};
