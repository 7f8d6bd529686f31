#pragma once

#include "common/Working.h"
#include "finance/FinanceMessage.h"
#include "finance/LoanFigures.h"
#include "finance/LoanMode.h"

#include <optional>

/// What the loan calculator solves from: the mode and the four figures as they stand (the
/// solved one is overwritten), with the period search's work value.
struct LoanInput {
    LoanMode mode = LoanMode::MonthlyRepayment;
    LoanFigures loan;
    double savedPrincipal = 0;
};

/// The loan after solving. In "Repayment period" mode the repayment is the one the period
/// search ends with (lowered a cent, then raised cent by cent).
struct LoanResult {
    LoanMode mode = LoanMode::MonthlyRepayment;
    LoanFigures loan;
    double savedPrincipal = 0;
    /// "Interest rate" mode found a rate above 50 %: the window shows "   Error" beside it.
    bool rateAboveLimit = false;
    /// "Repayment period" mode found no whole number of months; the window shows this message.
    std::optional<FinanceMessage> message;
};

/// The rate above which the loan calculator marks a solved rate as an error.
inline constexpr double kLoanRateLimit = 50;

/// Solves the loan for the quantity the mode names, as "&Calculate" and activating the loan
/// window do:
/// - "Monthly repayment": RPAYMENT;
/// - "Principal amount": PAMOUNT;
/// - "Repayment period": the period is cleared, the repayment lowered by a cent and the period
///   search run on it;
/// - "Interest rate": the rate is cleared and the rate search run.
/// With a `working`, the steps are written there, the solved figure last.
LoanResult LoanCalc(const LoanInput& input, Working* working = nullptr);
