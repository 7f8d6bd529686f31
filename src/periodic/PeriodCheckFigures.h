#pragma once

#include "periodic/PayItems.h"
#include "periodic/PeriodCheckTerms.h"
#include "periodic/UifAndLevy.h"
#include "taxcore/PayrollRules.h"
#include "taxcore/PeriodTaxResult.h"
#include "taxcore/PeriodicSetup.h"

/// The figures every pay-period check works out, at full precision, and the one order of
/// operations that works them out: the fees tax credit, the income measures and the fund
/// deduction, the tax of the period, the amounts shown in whole rand, UIF and the skills levy,
/// the additional medical credit and the tax deduction after the credits.
struct PeriodCheckFigures {
    double feesTaxCredit = 0;
    double taxableTravelAllowance = 0; ///< travel allowance x inclusion rate
    double allowableFundDeduction = 0; ///< unrounded; it enters the tax
    PeriodTaxResult periodTax;
    double taxLiability = 0;                    ///< tax of the period before the medical credits
    double allowableFundDeductionWholeRand = 0; ///< as shown: nearest rand, halves to even
    double taxableTravelAllowanceWholeRand = 0; ///< as shown
    double uifCeiling = 0;                      ///< 0 without UIF
    UifAndLevy uifAndLevy;                      ///< all 0 without UIF and the levy
    double additionalCredit = 0;
    double totalTaxDeduction = 0; ///< tax liability - credits, never below 0

    /// Runs the checks' order of operations on one period's pay items.
    static PeriodCheckFigures of(const PayrollRules& rules, const PeriodCheckTerms& terms,
                                 const PayItems& pay, const PeriodicSetup& setup);

    /// Copies the figures into a check's result: those every result has, and of the others
    /// the ones this result type has (the annual result has no UIF, only the monthly one the
    /// taxable travel allowance, only the shorter periods' the UIF ceiling).
    template <typename Result> void copyInto(Result& result) const {
        result.feesTaxCredit = feesTaxCredit;
        result.allowableFundDeduction = allowableFundDeduction;
        result.allowableFundDeductionWholeRand = allowableFundDeductionWholeRand;
        result.periodTax = periodTax;
        result.taxLiability = taxLiability;
        result.additionalCredit = additionalCredit;
        result.totalTaxDeduction = totalTaxDeduction;
        if constexpr (requires { result.taxableTravelAllowance; }) {
            result.taxableTravelAllowance = taxableTravelAllowance;
            result.taxableTravelAllowanceWholeRand = taxableTravelAllowanceWholeRand;
        }
        if constexpr (requires { result.uifCeiling; })
            result.uifCeiling = uifCeiling;
        if constexpr (requires { result.uifBase; }) {
            result.uifBase = uifAndLevy.uifBase;
            result.employeeUif = uifAndLevy.employeeUif;
            result.employerUif = uifAndLevy.employerUif;
            result.skillsLevy = uifAndLevy.skillsLevy;
        }
    }
};
