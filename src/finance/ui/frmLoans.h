#pragma once

#include "finance/LoanCalculation.h"
#include "finance/ui/FinanceWindow.h"

#include <array>

class ChartPanel;
class LoanGridFrame;
class LoanPrintOptions;
class NumericEntry;
class QLabel;
class QRadioButton;

/// The loan calculator "Loans": given three of principal, period, rate and monthly repayment it
/// solves the fourth (the calculate mode), shows the totals on request, lays out the monthly
/// and annual amortisation in its grid frame and prints the loan. Its values live in the shared
/// state, so the window shows on reopening what it showed before.
class frmLoans : public FinanceWindow {
    Q_OBJECT
public:
    explicit frmLoans(CalculatorContext& context, QWidget* parent = nullptr);

    /// Solves the loan for the mode's quantity ("&Calculate"); messages only when `tell`.
    LoanResult LoanCalc(bool tell = true);

protected:
    void activated() override;
    void calculateCommand() override;
    void printCommand() override;
    /// Prints the loan as it solves now; with nothing to print the frame stays open.
    void sendPrint(short destination) override;

private:
    void buildFields();
    void buildButtons();
    void chooseMode(LoanMode mode);
    LoanMode mode() const;
    LoanFigures figures() const;
    void showFigures();
    void showTotals(bool shown);
    void toggleTotals();
    void showMonthlyGrid();
    void showAnnualGrid();
    void refreshCharts();

    std::array<QRadioButton*, 4> m_modes{};
    NumericEntry* m_principal = nullptr;
    NumericEntry* m_period = nullptr;
    NumericEntry* m_rate = nullptr;
    NumericEntry* m_repayment = nullptr;
    NumericEntry* m_totalInterest = nullptr;
    NumericEntry* m_totalRepayments = nullptr;
    QList<QWidget*> m_totalsRow;
    QLabel* m_modeText = nullptr;
    QLabel* m_error = nullptr;
    LoanGridFrame* m_gridFrame = nullptr;
    ChartPanel* m_charts = nullptr;
    LoanPrintOptions* m_printOptions = nullptr;
};
