#pragma once

#include "periodic/PayItems.h"

/// The income measures of the period tax checks, the same for every period: what the fund
/// limit, the tax, UIF and the skills levy are worked on. The employer's medical and fund
/// contributions are fringe benefits and enter every measure; commissions stay outside the UIF
/// base and come into the levy's base. All amounts are of the check's own period.
namespace IncomeMeasures {

/// Remuneration for the retirement fund limit: salary + employer's medical + commissions +
/// bonus + taxable travel allowance + employer's fund contributions.
double fundRemuneration(const PayItems& pay, double taxableTravel);

/// Regular taxable income (the bonus is taxed apart): salary + commissions + taxable travel
/// allowance - fund deduction + employer's medical + employer's fund contributions.
double regularTaxableIncome(const PayItems& pay, double taxableTravel, double fundDeduction);

/// UIF base: salary + employer's medical + bonus + taxable travel allowance + employer's fund
/// contributions.
double uifBase(const PayItems& pay, double taxableTravel);

/// Skills levy base: the UIF base - fund deduction + commissions.
double skillsLevyBase(const PayItems& pay, double uifBase, double fundDeduction);

} // namespace IncomeMeasures
