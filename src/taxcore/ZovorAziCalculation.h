#pragma once

#include "common/Working.h"
#include "taxcore/TaxYear2023.h"
#include "taxcore/ZovorAziResult.h"

/// The income tax of an annual taxable income for an age: the scale lookup, the rebate, the
/// tax commitment and the average rates before and after rebates. The average rate before
/// rebates of an income without tax is the marginal rate. With a `working`, its lines are
/// written there as they are worked out, the tax commitment last.
ZovorAziResult ZovorAziCalculation(double taxableIncome, short age, Working* working = nullptr,
                                   const TaxYear2023& year = TaxYear2023::standard());
