#pragma once

#include "finance/InflationProjection.h"
#include "finance/ui/FinanceWindow.h"

#include <memory>

class NumericEntry;
class QLabel;
struct PrintJob;

/// "Inflation": today's cost carried forward over whole years at a constant yearly rate, as the
/// future cost of the same thing and the future buying power of today's amount. All five values
/// live in the shared state. Spin controls step the period (a year) and the rate (0.25 %).
class frmInflation : public FinanceWindow {
    Q_OBJECT
public:
    explicit frmInflation(CalculatorContext& context, QWidget* parent = nullptr);
    ~frmInflation() override;

    /// "&Calculate": projects the cost and shows the results.
    void calculate();

protected:
    void activated() override;
    void calculateCommand() override { calculate(); }
    void printCommand() override;

private:
    void buildWindow();
    void spinPeriod(int step);
    void spinRate(double step);

    NumericEntry* m_cost = nullptr;
    NumericEntry* m_period = nullptr;
    NumericEntry* m_rate = nullptr;
    NumericEntry* m_futureCost = nullptr;
    QLabel* m_tooLarge = nullptr;
    NumericEntry* m_buyingPower = nullptr;
    InflationProjection m_last;
};
