#pragma once

#include "common/Refusal.h"
#include "common/Working.h"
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
    /// The loan was not solved: an input is no figure of a loan (a negative amount, a period of
    /// 0 months), the repayment never repays the principal (or not within 600 months), or
    /// "Repayment period" mode found no whole number of months. The refusal names the input to
    /// type again by its key ("principal", "period", "repayment"); the figures stay as typed.
    std::optional<Refusal> message;
};

/// The rate above which the loan calculator marks a solved rate as an error.
inline constexpr double kLoanRateLimit = 50;

/// The titles and texts of the loan calculator's refusals.
inline constexpr const char* kIncorrectPrincipalTitle = "Incorrect Principal Amount!";
inline constexpr const char* kIncorrectPeriodTitle = "Incorrect Period!";
inline constexpr const char* kNoMonthsText = "The period must be at least 1 month";
inline constexpr const char* kNeverRepaidText =
    "The monthly repayment is not more than one month's interest: the loan is never repaid";

/// Solves the loan for the quantity the mode names, as "&Calculate" and activating the loan
/// window do:
/// - "Monthly repayment": RPAYMENT;
/// - "Principal amount": PAMOUNT;
/// - "Repayment period": the period is cleared, the repayment lowered by a cent and the period
///   search run on it;
/// - "Interest rate": the rate is cleared and the rate search run.
/// A rate of 0 is a loan without interest: its repayment is the principal over the months.
/// An input of the mode that is no figure of a loan (a negative principal or repayment; a
/// period of 0 months where there is a principal or a repayment to spread over it) is refused
/// with its message, as is a repayment that never repays the principal.
/// With a `working`, the steps are written there, the solved figure last.
LoanResult LoanCalc(const LoanInput& input, Working* working = nullptr);
