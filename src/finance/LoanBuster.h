#pragma once

#include "common/Refusal.h"
#include "common/Working.h"

#include <optional>

/// The message of an extra payment the calculation does not use.
inline constexpr const char* kExtraPaymentTooLargeTitle = "Incorrect Extra Payment!";
inline constexpr const char* kExtraPaymentTooLargeText =
    "The maximum extra payment allowed is ten times the monthly repayment; the extra payment "
    "was not used";

/// The right column of the Loan buster window: the loan with extra payments every month.
struct LoanWithExtraPayments {
    short newPeriod = 0; ///< months
    double newRepayment = 0;
    double newTotalInterest = 0;
    double newTotalRepayments = 0;
    double totalSaving = 0;
};

/// The Loan buster's inputs, and the right column as the previous calculation in the window
/// left it (kept when the extra payment is more than ten times the repayment).
struct LoanBusterInput {
    double principal = 0;
    float rate = 0; ///< percent a year, single precision as the state keeps it
    double extraPayment = 0;
    short period = 0; ///< months
    LoanWithExtraPayments previous;
};

/// The Loan buster's answer.
struct LoanBusterResult {
    double repayment = 0;
    double totalInterest = 0;
    double totalRepayments = 0;
    /// The extra payment as shown afterwards: the raised work repayment less the repayment, which
    /// can differ from the typed amount by a cent; as typed when the right column was kept.
    double extraPayment = 0;
    LoanWithExtraPayments withExtra;
    /// False when the extra payment was more than ten times the repayment: withExtra is the
    /// previous column.
    bool withExtraRecalculated = false;
    /// The period search's work values, which the loan calculator's state shares: the work
    /// repayment whenever the right column was recalculated, the saved principal when the
    /// search had all its inputs.
    double workRepayment = 0;
    std::optional<double> savedPrincipal;
    /// What the window says after the calculation: the period search found no whole number of
    /// months for the work repayment, or the extra payment is more than ten times the repayment
    /// of a loan that has one (the extra payment was not used).
    std::optional<Refusal> message;
};

/// Works out the loan without extra payments, then the shorter period the repayment plus the
/// extra payment (lowered by a cent, then raised cent by cent by the period search) gives, the
/// new totals and the total saving. With a `working`, the steps are written there, the total
/// saving last.
LoanBusterResult calculateLoanBuster(const LoanBusterInput& input, Working* working = nullptr);
