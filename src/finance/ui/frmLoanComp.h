#pragma once

#include "finance/LoanComparison.h"
#include "finance/ui/FinanceWindow.h"

#include <memory>

class ChartPanel;
class GridTextModel;
class NumericEntry;
class QTableView;
struct PrintJob;

/// "Loan Comparison": one bond amount at one rate over 5, 10, 15, 20, 25 and 30 years, with
/// each term's monthly repayment, total interest and total paid in the grid `grdPayments`, and
/// the total interest of the terms in a chart beside it.
class frmLoanComp : public FinanceWindow {
    Q_OBJECT
public:
    explicit frmLoanComp(CalculatorContext& context, QWidget* parent = nullptr);
    ~frmLoanComp() override;

    /// "&Calculate": works out the six terms and fills the grid.
    void calculate();

protected:
    void activated() override;
    void calculateCommand() override { calculate(); }
    void printCommand() override;

private:
    void buildWindow();
    void sizeGrid();

    NumericEntry* m_bond = nullptr;
    NumericEntry* m_rate = nullptr;
    QTableView* m_grid = nullptr;
    GridTextModel* m_model = nullptr;
    ChartPanel* m_charts = nullptr;
    LoanComparison m_last;
};
