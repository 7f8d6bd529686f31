#pragma once

#include "taxcore/PeriodTaxResult.h"

/// Everything the fortnightly, weekly or daily check works out, at full precision.
struct ShortPeriodCheckResult {
    double allowableFundDeduction = 0;          ///< unrounded; it enters the tax
    double allowableFundDeductionWholeRand = 0; ///< as shown: nearest rand, halves to even
    PeriodTaxResult periodTax;
    double taxLiability = 0;
    double uifBase = 0;
    double uifCeiling = 0; ///< the monthly limit brought to the period
    double employeeUif = 0;
    double employerUif = 0;
    double skillsLevy = 0;
    double feesTaxCredit = 0;
    double additionalCredit = 0;
    double totalTaxDeduction = 0; ///< tax liability - credits, never below 0
};
