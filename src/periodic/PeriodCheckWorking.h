#pragma once

#include "common/Working.h"
#include "periodic/PayItems.h"
#include "periodic/PeriodCheckTerms.h"
#include "taxcore/PayrollRules.h"
#include "taxcore/PeriodicSetup.h"

struct PeriodCheckFigures;

/// The working of the pay-period checks, in English and Afrikaans (the checks print in both),
/// written by PeriodCheckFigures::of from the figures it works with, step by step: the pay
/// items, the fund deduction and its limit, the taxable income, (the tax of the period, which
/// the payroll rules write), the whole-rand amounts, UIF and the skills levy, the medical
/// credits by beneficiary-months, and the tax deduction last.
namespace PeriodCheckWorking {

void payItems(Working& working, const PayItems& pay, const PeriodicSetup& setup,
              double taxableTravel);
void fundDeduction(Working& working, const PayrollRules& rules, PayPeriod period,
                   const PayItems& pay, double remuneration, double deduction);
void regularTaxableIncome(Working& working, double regularIncome, double fundDeduction);
void wholeRand(Working& working, const PeriodCheckFigures& figures);
void uifAndLevy(Working& working, const PeriodCheckFigures& figures, const PeriodicSetup& setup,
                const PayItems& pay);
void credits(Working& working, const PayrollRules& rules, const PeriodCheckTerms& terms,
             const PayItems& pay, const PeriodCheckFigures& figures);
void totalTaxDeduction(Working& working, const PeriodCheckFigures& figures);

} // namespace PeriodCheckWorking
