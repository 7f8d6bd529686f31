#pragma once

#include "finance/LoanFigures.h"

#include <optional>
#include <vector>

/// One row of an amortisation schedule: a month or a year of the loan.
struct AmortisationRow {
    int row = 0;        ///< month number or year number, from 1
    double capital = 0; ///< capital repaid in the month or year
    double interest = 0;
    double balance = 0; ///< principal outstanding at its end
};

/// The monthly schedule: one row for each month of the loan.
struct MonthlySchedule {
    std::vector<AmortisationRow> rows;
};

/// The annual schedule: a row for each full year and, when the period is not a whole number of
/// years, a final part year with balance 0.
struct AnnualSchedule {
    std::vector<AmortisationRow> rows;
    int fullYears = 0;
    /// 1 when the period is a whole number of years, 2 when a part year follows.
    int status = 0;
};

/// The amortisation schedules of the loan calculator. Each month's capital and interest come
/// from the exact annuity A = i x principal / (1 - (1 + i)^(-period)) with i = rate / 1200,
/// recomputed here: the loan's stored repayment is not used for them.
namespace Amortisation {

/// The most months a schedule holds (the size of the window's schedule arrays).
inline constexpr int kMostMonths = 1000;

/// Months 1 to the period (rounded half to even to whole months): capital(k) = A x
/// (1 + i)^(-(period + 1 - k)), interest(k) = A - capital(k), balance(k) = |balance(k - 1) -
/// capital(k)| from balance(0) = principal. Refused (no value) unless principal, period, rate
/// and repayment are all non-zero, or beyond kMostMonths.
std::optional<MonthlySchedule> monthly(const LoanFigures& loan);

/// The full years summed from the monthly schedule, then the part year: its capital is the
/// principal less the full years' capital, its interest (repayment x period - principal) less
/// the full years' interest (the stored repayment here), its balance 0. Refused unless
/// principal, rate and repayment are non-zero and the period is at least 13 months.
std::optional<AnnualSchedule> annual(const LoanFigures& loan);

/// The annual schedule as the print writes it: whatever the period, so a loan of 12 months or
/// less gives one row. Refused only where the monthly schedule is.
std::optional<AnnualSchedule> annualForPrint(const LoanFigures& loan);

} // namespace Amortisation
