#pragma once

#include "taxcore/PayrollRules.h"
#include "taxcore/PeriodTaxResult.h"

/// Everything the annual check works out, at full precision.
struct AnnualCheckResult {
    /// The months the period covers (March first).
    PayrollRules::MonthFlags monthsCovered{};
    /// The beneficiary counts after the check: when a medical contribution was typed, the
    /// months outside the period are set to 0 (the window shows and keeps these counts).
    PayrollRules::MonthCounts beneficiariesByMonth{};
    int days = 0; ///< end date - start date + 1

    double allowableFundDeduction = 0;          ///< unrounded; it enters the tax
    double allowableFundDeductionWholeRand = 0; ///< as shown: nearest rand, halves to even
    PeriodTaxResult periodTax;
    double taxLiability = 0;      ///< tax of the period before the medical credits
    double siteAmount = 0;        ///< always 0
    double payeAmount = 0;        ///< equal to the tax liability
    double feesTaxCredit = 0;     ///< medical scheme fees tax credit of the covered months
    double additionalCredit = 0;  ///< additional medical expenses tax credit
    double totalTaxDeduction = 0; ///< tax liability - credits, never below 0
    double paye = 0;              ///< PAYE amount - credits, never below 0
};
