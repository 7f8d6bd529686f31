#pragma once

#include "finance/LoanBuster.h"
#include "finance/ui/FinanceWindow.h"

#include <memory>
#include <optional>

class NumericEntry;
struct PrintJob;

/// "Loan Buster": what an extra voluntary payment every month saves on a loan. The left column
/// is the loan as it stands, the right column the loan with the extra payments and the total
/// saving. Principal, rate and extra payment live in the shared state; the period lives in the
/// window and starts at 0.
class frmLoanBuster : public FinanceWindow {
    Q_OBJECT
public:
    explicit frmLoanBuster(CalculatorContext& context, QWidget* parent = nullptr);
    ~frmLoanBuster() override;

    /// "&Calculate": works out both columns and shows them.
    void calculate();

protected:
    void activated() override;
    void calculateCommand() override;
    void printCommand() override;

private:
    void buildWindow();
    LoanBusterInput input() const;
    /// The loan without extra payments, and the extra payment as used.
    void showLoan(const LoanBusterResult& result);
    void showWithExtraPayments(const LoanWithExtraPayments& extra);

    NumericEntry* m_principal = nullptr;
    NumericEntry* m_period = nullptr;
    NumericEntry* m_rate = nullptr;
    NumericEntry* m_extra = nullptr;
    NumericEntry* m_repayment = nullptr;
    NumericEntry* m_totalInterest = nullptr;
    NumericEntry* m_totalRepayments = nullptr;
    NumericEntry* m_newPrincipal = nullptr;
    NumericEntry* m_newPeriod = nullptr;
    NumericEntry* m_newRate = nullptr;
    NumericEntry* m_newRepayment = nullptr;
    NumericEntry* m_newTotalInterest = nullptr;
    NumericEntry* m_newTotalRepayments = nullptr;
    NumericEntry* m_saving = nullptr;

    short m_windowPeriod = 0;
    LoanBusterResult m_last; ///< the last calculation: the right column and the print's figures
};
