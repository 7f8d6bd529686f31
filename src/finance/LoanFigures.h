#pragma once

/// The four figures of a fixed-rate loan repaid monthly in arrears.
struct LoanFigures {
    double principal = 0; ///< rand borrowed
    double period = 0;    ///< whole months
    double rate = 0;      ///< nominal annual rate, percent, compounded monthly
    double repayment = 0; ///< rand a month

    /// Repayment x period - principal.
    double totalInterest() const { return repayment * period - principal; }
    /// Repayment x period.
    double totalRepayments() const { return repayment * period; }
};
