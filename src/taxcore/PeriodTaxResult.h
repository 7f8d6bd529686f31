#pragma once

/// The steps of the tax of a pay period, each kept at full precision.
struct PeriodTaxResult {
    double annualEquivalent = 0; ///< regular income annualised, plus the bonus
    double taxWithBonus = 0;     ///< Annual, Month: after the rebate (floored); else scale total
    double taxWithoutBonus = 0;  ///< the same for the annual equivalent less the bonus
    double bonusTax = 0;         ///< tax with bonus - tax without bonus
    double regularTax = 0;       ///< the tax without bonus brought back to the period
    double taxLiability = 0;     ///< regular tax + bonus tax, never below 0
};
