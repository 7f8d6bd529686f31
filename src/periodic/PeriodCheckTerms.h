#pragma once

#include "common/Working.h"
#include "taxcore/PayPeriod.h"
#include "taxcore/PayrollRules.h"

#include <functional>

/// What sets one pay period's check apart from the others' once its own inputs have been
/// checked: the period (and through it the annualising factors, the fund deduction cap and the
/// UIF ceiling of the payroll rules), its day counts, whether the taxes are cut to whole rand,
/// whether UIF and the skills levy exist, and the period's own step for the medical scheme fees
/// tax credit. The order of operations is the same for every period: PeriodCheckFigures::of.
struct PeriodCheckTerms {
    PayPeriod period = PayPeriod::Month;
    /// Annual: end date - start date + 1; Month: days worked; Fortnight and Week: this period's
    /// days. Not used for Day.
    int days = 0;
    /// Month: normal days of the month; Fortnight and Week: normal days of the period.
    int normalDays = 0;
    /// Annual only: both taxes are cut down to whole rand before they are floored.
    bool wholeRandTaxes = false;
    /// The annual check has neither UIF nor the skills levy.
    bool withUifAndLevy = true;
    /// The fees tax credit of the period's beneficiaries: asked only when the employer's or the
    /// employee's medical contribution is above 0 (otherwise the credit is 0).
    std::function<double()> feesTaxCredit;

    /// Where the check writes its working; none (the default) when only the results are wanted.
    Working* working = nullptr;
    /// For the working only: the beneficiaries of a period within one month, or, for the annual
    /// check, the count of each month of the tax year and the months the period covers.
    short beneficiaries = 0;
    const PayrollRules::MonthCounts* beneficiariesByMonth = nullptr;
    const PayrollRules::MonthFlags* monthsCovered = nullptr;
};
