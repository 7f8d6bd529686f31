#pragma once

#include "taxcore/IncomeTaxScale.h"

/// ZovorAzi's answer for one annual taxable income and age: the scale's make-up of the tax,
/// the rebate, the tax after it and the average rates, each at full precision.
struct ZovorAziResult {
    double taxableIncome = 0;
    short age = 0;
    double rebate = 0;
    TaxOnIncome tax;                     ///< rate, floor, ceiling, baseTax, portionTax, totalTax
    double totalTax = 0;                 ///< tax before rebates
    double taxCommitment = 0;            ///< total tax - rebate, never below 0
    double averageRateBeforeRebates = 0; ///< percent
    double averageRateAfterRebates = 0;  ///< percent
};
