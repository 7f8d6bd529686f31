#pragma once

#include "taxcore/TaxYear2023.h"
#include "taxcore/ZovorAziResult.h"

/// The income tax of an annual taxable income for an age: the scale lookup, the rebate, the
/// tax commitment and the average rates before and after rebates. The average rate before
/// rebates of an income without tax is the marginal rate.
ZovorAziResult ZovorAziCalculation(double taxableIncome, short age,
                                   const TaxYear2023& year = TaxYear2023::standard());
